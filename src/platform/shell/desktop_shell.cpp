#include "platform/shell/desktop_shell.h"

#include <sys/stat.h>
#include <unistd.h>

#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>

#include "platform/http/http_client.h"
#include "platform/trusted_file.h"

namespace platform {

namespace {

// Follows links, as starting the program will.
bool IsExecutableFile(const QString& path) {
  const QByteArray name = QFile::encodeName(path);
  struct stat status {};
  return ::stat(name.constData(), &status) == 0 && S_ISREG(status.st_mode) && ::access(name.constData(), X_OK) == 0;
}

}  // namespace

DesktopShell::DesktopShell() : DesktopShell(&QDesktopServices::openUrl) {}

DesktopShell::DesktopShell(Opener open) : open_(std::move(open)) {}

bool DesktopShell::OpenFolder(const QString& path) {
  if (!QDir::isAbsolutePath(path) || !QFileInfo(path).isDir()) return false;
  return open_(QUrl::fromLocalFile(path));
}

bool DesktopShell::OpenWebAddress(const QString& url) {
  if (!IsHttpAddress(url)) return false;
  return open_(QUrl(url, QUrl::StrictMode));
}

bool DesktopShell::StartProgram(const QString& program, const QStringList& arguments) {
  if (!QDir::isAbsolutePath(program) || !IsExecutableFile(program) || !IsTrustedFile(program)) return false;
  return QProcess::startDetached(program, arguments);
}

}  // namespace platform
