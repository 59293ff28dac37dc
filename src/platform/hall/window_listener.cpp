#include "platform/hall/window_listener.h"

#include <QLocalSocket>
#include <QPointer>
#include <array>

#include "platform/hall/window_client.h"

namespace platform {
namespace {

// Qt reads no further ahead than this from one connection: a flooding peer waits, memory stays flat.
constexpr qint64 kReadAheadBytes = 64 * kWindowMessageSize;

}  // namespace

std::unique_ptr<WindowListener> WindowListener::Start(const std::string& path, WindowProc proc,
                                                      std::chrono::milliseconds probeTimeout) {
  if (ConnectToWindow(path, probeTimeout).reach != WindowReach::Missing) return nullptr;
  const QString name = QString::fromStdString(path);
  QLocalServer::removeServer(name);  // a dead listener's socket file
  std::unique_ptr<WindowListener> listener(new WindowListener(std::move(proc)));
  if (!listener->server_.listen(name)) return nullptr;
  QObject::connect(&listener->server_, &QLocalServer::newConnection, listener.get(),
                   [raw = listener.get()] { raw->Accept(); });
  return listener;
}

void WindowListener::Stop() {
  stopped_ = true;
  server_.close();
  for (QLocalSocket* connection : server_.findChildren<QLocalSocket*>()) {
    connection->abort();
    connection->deleteLater();
  }
}

void WindowListener::Accept() {
  while (QLocalSocket* connection = server_.nextPendingConnection()) {
    if (!PeerIsThisUser(static_cast<int>(connection->socketDescriptor()))) {
      connection->abort();
      connection->deleteLater();
      continue;
    }
    connection->setReadBufferSize(kReadAheadBytes);
    QObject::connect(connection, &QLocalSocket::disconnected, connection, &QObject::deleteLater);
    QObject::connect(connection, &QLocalSocket::readyRead, this, [this, connection] { Serve(connection); });
  }
}

// Complete messages are handled in order; a short rest waits for more bytes, and is dropped with
// the connection when its peer closes.
void WindowListener::Serve(QLocalSocket* connection) {
  const QPointer<QLocalSocket> alive(connection);
  while (!stopped_ && alive && connection->bytesAvailable() >= static_cast<qint64>(kWindowMessageSize)) {
    std::array<uint8_t, kWindowMessageSize> bytes{};
    connection->read(reinterpret_cast<char*>(bytes.data()), bytes.size());
    const WindowMessage message = DecodeWindowMessage(bytes);
    const int32_t result = proc_(message);
    if (!stopped_ && alive && message.message == kWmSysCommand) {
      const auto answer = EncodeWindowAnswer(result);
      connection->write(reinterpret_cast<const char*>(answer.data()), answer.size());
      connection->flush();
    }
  }
}

}  // namespace platform
