// The anchor the table program's costs are weighed against: a plain Qt window of the table's size
// with 300 labels placed by hand, every third showing a card-sized white pixmap of its own (the
// table's pictures are many and distinct, none shared) and the others a Chinese player name, so it
// loads a font and draws text as the table does from its first frame.
// It ends from the turn of the event loop that paints it first, once that paint is done; with --timer
// it stays, running an empty 50 ms timer.

#include <QApplication>
#include <QLabel>
#include <QPixmap>
#include <QTimer>
#include <QWidget>

namespace {

constexpr int kLabels = 300;
constexpr int kColumns = 20;
constexpr int kCellWidth = 51;
constexpr int kCellHeight = 51;
constexpr int kNameHeight = 20;
constexpr QSize kCard{71, 96};

class PlainWindow : public QWidget {
 public:
  explicit PlainWindow(bool stay) : stay_(stay) {}

 protected:
  // The labels paint after their window, and the paint's results reach the screen before the
  // event loop takes the next event: the end is posted as that next event.
  void paintEvent(QPaintEvent*) override {
    if (!stay_) QTimer::singleShot(0, qApp, &QCoreApplication::quit);
  }

 private:
  bool stay_;
};

}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  const bool stay = app.arguments().contains(QStringLiteral("--timer"));
  PlainWindow window(stay);
  window.resize(1024, 768);
  for (int i = 0; i < kLabels; ++i) {
    auto* label = new QLabel(&window);
    const QPoint cell((i % kColumns) * kCellWidth, (i / kColumns) * kCellHeight);
    if (i % 3 == 0) {
      QPixmap card(kCard);
      card.fill(Qt::white);
      label->setPixmap(card);
      label->setGeometry(QRect(cell, kCard));
    } else {
      label->setText(QStringLiteral("玩家%1").arg(i));
      label->setGeometry(cell.x(), cell.y(), kCellWidth, kNameHeight);
    }
  }
  window.show();
  QTimer idle;
  QObject::connect(&idle, &QTimer::timeout, [] {});
  if (stay) idle.start(50);
  return app.exec();
}
