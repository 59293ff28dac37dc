#pragma once

#include <QString>
#include <ostream>
#include <vector>

#include "platform/message_box.h"
#include "support/qt_printers.h"

// A message box that returns at once and keeps every box it was asked to show; a box with OK and
// Cancel gets the answer the test set.
class FakeMessageBox final : public platform::MessageBox {
 public:
  struct Shown {
    QString title;
    QString text;
    bool withCancel = false;
    bool operator==(const Shown&) const = default;
    friend void PrintTo(const Shown& shown, std::ostream* os) {
      *os << '"' << shown.title.toStdString() << "\": \"" << shown.text.toStdString() << '"'
          << (shown.withCancel ? " [OK/Cancel]" : "");
    }
  };

  void Show(const QString& title, const QString& text) override { shown.push_back({title, text}); }
  Choice AskOkCancel(const QString& title, const QString& text) override {
    shown.push_back({title, text, true});
    return answer;
  }

  std::vector<Shown> shown;
  Choice answer = Choice::Ok;
};
