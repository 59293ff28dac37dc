#include "platform/real_message_box.h"

#include <QMessageBox>

namespace platform {

namespace {

int Run(const QString& title, const QString& text, QMessageBox::StandardButtons buttons) {
  QMessageBox box(QMessageBox::NoIcon, title, text, buttons);
  // The texts may come from outside; never let them be read as markup.
  box.setTextFormat(Qt::PlainText);
  // A message box of the system: its title and a close button, nothing to minimise or maximise.
  box.setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
  return box.exec();
}

}  // namespace

void RealMessageBox::Show(const QString& title, const QString& text) {
  Run(title, text, QMessageBox::Ok);
}

MessageBox::Choice RealMessageBox::AskOkCancel(const QString& title, const QString& text) {
  return Run(title, text, QMessageBox::Ok | QMessageBox::Cancel) == QMessageBox::Ok ? Choice::Ok : Choice::Cancel;
}

}  // namespace platform
