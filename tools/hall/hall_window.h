#pragma once

#include <QWidget>
#include <cstdint>
#include <functional>
#include <string>

#include "hall/hall_lines.h"
#include "platform/hall/hall_link.h"

class QPlainTextEdit;

namespace hall {

// The hall window: owns its title on the hall link, shows every line the hall prints, and offers a
// button per hall message. A restore or minimise sent to it is carried out on the window, then
// answered with 0; every message it receives is reported first.
class HallWindow : public QWidget {
 public:
  using PostRequest = std::function<void(std::uint32_t message)>;

  HallWindow(platform::HallLink& link, const QString& title, Report report, PostRequest post);

  // Takes the title; false when another live window holds it.
  bool Listen();

  // The window procedure.
  std::int32_t Receive(const platform::WindowMessage& message);

  void ShowLine(const std::string& line);

 private:
  platform::HallLink& link_;
  Report report_;
  QPlainTextEdit* log_;
};

// Posts one of the hall's messages to the table window and reports whether it arrived.
void PostToTable(platform::HallLink& link, const std::string& tableCaption, std::uint32_t message,
                 const Report& report);

}  // namespace hall
