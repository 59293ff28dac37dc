/*
 * Plays the server's end of a connection for a test. The socket handlers gather incoming bytes in
 * received_ from the event loop, and WaitForReceivedWithoutEvents fills the same buffer by reading
 * the socket itself. Send and Drop do nothing without a connection.
 */
#include "support/scripted_server.h"

#include <QHostAddress>
#include <algorithm>
#include <stdexcept>

ScriptedServer::ScriptedServer() {
  if (!server_.listen(QHostAddress::LocalHost)) throw std::runtime_error("the scripted server cannot listen");
  QObject::connect(&server_, &QTcpServer::newConnection, &server_, [this] {
    while (QTcpSocket* socket = server_.nextPendingConnection()) {
      // A newcomer replaces the connection before it, and clearing the buffer keeps bytes of the
      // two from mixing.
      if (current_) current_->abort();
      current_ = socket;
      received_.clear();
      ++connections_;
      QObject::connect(socket, &QIODevice::readyRead, &server_, [this, socket] {
        const QByteArray bytes = socket->readAll();
        if (socket == current_) received_.insert(received_.end(), bytes.begin(), bytes.end());
      });
    }
  });
}

bool ScriptedServer::Connected() const {
  return current_ && current_->state() == QAbstractSocket::ConnectedState;
}

std::vector<std::uint8_t> ScriptedServer::TakeReceived(std::size_t count) {
  // Asking for 10 bytes when 4 are held returns those 4 without waiting.
  count = std::min(count, received_.size());
  std::vector<std::uint8_t> taken(received_.begin(), received_.begin() + static_cast<std::ptrdiff_t>(count));
  received_.erase(received_.begin(), received_.begin() + static_cast<std::ptrdiff_t>(count));
  return taken;
}

bool ScriptedServer::WaitForReceivedWithoutEvents(std::size_t count, int timeoutMs) {
  if (!current_) return false;
  while (received_.size() < count) {
    // Buffered bytes are checked first because waitForReadyRead waits for new ones. The timeout
    // applies to each wait, so bytes arriving in pieces can take longer in total.
    if (current_->bytesAvailable() == 0 && !current_->waitForReadyRead(timeoutMs)) return false;
    const QByteArray bytes = current_->readAll();
    received_.insert(received_.end(), bytes.begin(), bytes.end());
  }
  return true;
}

void ScriptedServer::Send(const std::vector<std::uint8_t>& bytes) {
  if (!current_) return;
  current_->write(reinterpret_cast<const char*>(bytes.data()), static_cast<qint64>(bytes.size()));
}

void ScriptedServer::Drop() {
  if (current_) current_->disconnectFromHost();
}
