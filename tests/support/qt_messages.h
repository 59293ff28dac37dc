/*
 * Installs a Qt message handler that appends each text to a list, and puts the previous handler
 * back on destruction. Handlers receive no object, so a static pointer leads to the list.
 */
#pragma once

#include <QString>
#include <QStringList>
#include <QtGlobal>

// Collects what Qt reports while it lives.
class QtMessages {
 public:
  QtMessages() : previous_(qInstallMessageHandler(&Collect)) { texts_ = &list; }
  ~QtMessages() {
    qInstallMessageHandler(previous_);
    texts_ = nullptr;
  }
  QtMessages(const QtMessages&) = delete;
  QtMessages& operator=(const QtMessages&) = delete;

  QStringList list;

 private:
  static void Collect(QtMsgType, const QMessageLogContext&, const QString& text) { texts_->append(text); }
  static inline QStringList* texts_ = nullptr;
  QtMessageHandler previous_;
};
