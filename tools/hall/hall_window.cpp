/*
 * Shows the hall as a window with a log and one button per postable message, and answers messages
 * arriving over the link. Incoming messages are reported before they are acted on, while button
 * clicks go out through the callback given at construction.
 */
#include "hall/hall_window.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace hall {

HallWindow::HallWindow(platform::HallLink& link, const QString& title, Report report, PostRequest post)
    : link_(link), report_(std::move(report)), log_(new QPlainTextEdit(this)) {
  // Listen takes its name from the window title, so this must be set first.
  setWindowTitle(title);
  auto* layout = new QVBoxLayout(this);
  auto* heading = new QLabel(title, this);
  // Plain text keeps a title containing markup from being rendered as rich text.
  heading->setTextFormat(Qt::PlainText);
  layout->addWidget(heading);
  auto* buttons = new QHBoxLayout;
  for (const std::uint32_t message : kPostableMessages) {
    auto* button = new QPushButton(QString::fromStdString(PostCommandText(message)), this);
    // post is captured by copy because the constructor's parameter is gone when a click comes.
    connect(button, &QPushButton::clicked, this, [post, message] { post(message); });
    buttons->addWidget(button);
  }
  layout->addLayout(buttons);
  log_->setReadOnly(true);
  layout->addWidget(log_);
  resize(480, 320);
}

bool HallWindow::Listen() {
  return link_.Listen(windowTitle().toStdString(),
                      [this](const platform::WindowMessage& message) { return Receive(message); });
}

std::int32_t HallWindow::Receive(const platform::WindowMessage& message) {
  report_(ReceivedLine(message));
  if (message.message == platform::kWmSysCommand && message.wParam == platform::kScRestore) showNormal();
  if (message.message == platform::kWmSysCommand && message.wParam == platform::kScMinimize) showMinimized();
  return 0;
}

void HallWindow::ShowLine(const std::string& line) {
  log_->appendPlainText(QString::fromStdString(line));
}

void PostToTable(platform::HallLink& link, const std::string& tableCaption, std::uint32_t message,
                 const Report& report) {
  report(PostedLine(message, link.PostMessage(tableCaption, {message, 0, 0}), tableCaption));
}

}  // namespace hall
