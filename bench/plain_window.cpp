// The anchor the table program's costs are weighed against: a plain Qt window of the table's size
// holding 300 labels, each showing a pixmap. By default it ends as soon as it is shown and prints its
// peak resident memory ("VmHWM: N kB"); with --timer it stays, running an empty 50 ms timer.

#include <QApplication>
#include <QFile>
#include <QGridLayout>
#include <QLabel>
#include <QPixmap>
#include <QTimer>
#include <QWidget>
#include <cstdio>

namespace {

constexpr int kLabels = 300;
constexpr int kColumns = 20;
constexpr int kSide = 36;

void PrintPeakMemory() {
  QFile status(QStringLiteral("/proc/self/status"));
  if (!status.open(QIODevice::ReadOnly)) return;
  for (QByteArray line = status.readLine(); !line.isEmpty(); line = status.readLine()) {
    if (line.startsWith("VmHWM:")) std::fputs(line.constData(), stdout);
  }
}

}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  const bool stay = app.arguments().contains(QStringLiteral("--timer"));
  QWidget window;
  window.resize(1024, 768);
  auto* grid = new QGridLayout(&window);
  for (int i = 0; i < kLabels; ++i) {
    QPixmap pixmap(kSide, kSide);
    pixmap.fill(QColor::fromHsv(i % 360, 160, 200));
    auto* label = new QLabel(&window);
    label->setPixmap(pixmap);
    grid->addWidget(label, i / kColumns, i % kColumns);
  }
  window.show();
  QTimer idle;
  if (stay) {
    QObject::connect(&idle, &QTimer::timeout, [] {});
    idle.start(50);
  } else {
    QTimer::singleShot(0, &app, &QCoreApplication::quit);
  }
  const int status = app.exec();
  if (!stay) PrintPeakMemory();
  return status;
}
