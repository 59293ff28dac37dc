#include "platform/real_message_box.h"

#include <QMessageBox>

namespace platform {

void RealMessageBox::Show(const QString& title, const QString& text) {
  QMessageBox box(QMessageBox::NoIcon, title, text, QMessageBox::Ok);
  // The texts may come from outside; never let them be read as markup.
  box.setTextFormat(Qt::PlainText);
  box.exec();
}

}  // namespace platform
