#pragma once

#include <QByteArray>
#include <QTemporaryDir>
#include <QtGlobal>

// A fresh runtime folder (XDG_RUNTIME_DIR) while it lives, so the window sockets of a test meet no
// other program's windows. Child processes started meanwhile inherit it.
class RuntimeFolder {
 public:
  RuntimeFolder() : saved_(qgetenv("XDG_RUNTIME_DIR")) {
    qputenv("XDG_RUNTIME_DIR", folder_.path().toUtf8());
  }
  ~RuntimeFolder() { qputenv("XDG_RUNTIME_DIR", saved_); }
  RuntimeFolder(const RuntimeFolder&) = delete;
  RuntimeFolder& operator=(const RuntimeFolder&) = delete;
  bool Valid() const { return folder_.isValid(); }

 private:
  QTemporaryDir folder_;
  QByteArray saved_;
};
