#include "platform/shell/desktop_shell.h"

#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>

#include "platform/http/http_client.h"
#include "platform/shell/checked_program.h"

namespace platform {

namespace {

// While it lives, messages that quote the address are dropped and every other one goes on to the
// handler before it. A page's query may carry a password, and the toolkit quotes the address when it
// finds no browser. The toolkit's messages come from this thread while the page is handed on.
class AddressKeptOffTheTerminal {
 public:
  explicit AddressKeptOffTheTerminal(const QString& address) {
    address_ = address;
    previous_ = qInstallMessageHandler(&Pass);
  }
  ~AddressKeptOffTheTerminal() { qInstallMessageHandler(previous_); }
  AddressKeptOffTheTerminal(const AddressKeptOffTheTerminal&) = delete;
  AddressKeptOffTheTerminal& operator=(const AddressKeptOffTheTerminal&) = delete;

 private:
  static void Pass(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    // Qt gives its own default handler as the previous one when none was installed.
    if (!message.contains(address_)) previous_(type, context, message);
  }
  static inline QString address_;
  static inline QtMessageHandler previous_ = nullptr;
};

}  // namespace

DesktopShell::DesktopShell() : DesktopShell(&QDesktopServices::openUrl) {}

DesktopShell::DesktopShell(Opener open) : open_(std::move(open)) {}

bool DesktopShell::OpenFolder(const QString& path) {
  if (!QDir::isAbsolutePath(path) || !QFileInfo(path).isDir()) return false;
  return open_(QUrl::fromLocalFile(path));
}

bool DesktopShell::OpenWebAddress(const QString& url) {
  // The browser is handed the address as a download would send it.
  const QByteArray encoded = EncodedHttpAddress(url);
  if (encoded.isEmpty()) return false;
  const QUrl address = QUrl::fromEncoded(encoded, QUrl::StrictMode);
  if (!address.isValid()) return false;
  const AddressKeptOffTheTerminal quiet(address.toString());
  return open_(address);
}

bool DesktopShell::StartProgram(const QString& program, const QStringList& arguments) {
  const std::optional<CheckedProgram> checked = CheckedProgram::Open(program);
  return checked && checked->StartDetached(arguments);
}

}  // namespace platform
