#pragma once

#include <QUrl>
#include <functional>

#include "platform/shell/shell.h"

namespace platform {

// The shell of the desktop session: folders and pages go to the desktop's default programs.
class DesktopShell final : public Shell {
 public:
  // Hands a checked folder or page address on; tests give one that opens nothing on the desktop.
  using Opener = std::function<bool(const QUrl&)>;

  DesktopShell();
  explicit DesktopShell(Opener open);

  bool OpenFolder(const QString& path) override;
  bool OpenWebAddress(const QString& url) override;
  bool StartProgram(const QString& program, const QStringList& arguments) override;

 private:
  Opener open_;
};

}  // namespace platform
