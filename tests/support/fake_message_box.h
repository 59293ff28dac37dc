#pragma once

#include <QString>
#include <ostream>
#include <vector>

#include "platform/message_box.h"
#include "support/qt_printers.h"

// A message box that returns at once and keeps every box it was asked to show.
class FakeMessageBox final : public platform::MessageBox {
 public:
  struct Shown {
    QString title;
    QString text;
    bool operator==(const Shown&) const = default;
    friend void PrintTo(const Shown& shown, std::ostream* os) {
      *os << '"' << shown.title.toStdString() << "\": \"" << shown.text.toStdString() << '"';
    }
  };

  void Show(const QString& title, const QString& text) override { shown.push_back({title, text}); }

  std::vector<Shown> shown;
};
