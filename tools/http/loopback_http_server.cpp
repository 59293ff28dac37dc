#include "http/loopback_http_server.h"

#include <sys/socket.h>

#include <QHostAddress>
#include <QTcpSocket>
#include <QTimer>

namespace {

// A request head longer than this is refused and not kept: a client cannot make the server grow.
constexpr qsizetype kMaxRequestHeadBytes = 64 * 1024;

QByteArray Head(int status, const QByteArray& reason, const QByteArray& headers) {
  return "HTTP/1.1 " + QByteArray::number(status) + " " + reason + "\r\n" + headers +
         "Connection: close\r\n\r\n";
}

// Whether the client has closed its end: the kernel holds the end of the stream, or the connection
// was reset, though this server may not have read so far.
bool ClosedByClient(const QTcpSocket& socket) {
  char byte = 0;
  const ssize_t got = ::recv(static_cast<int>(socket.socketDescriptor()), &byte, 1, MSG_PEEK | MSG_DONTWAIT);
  return got == 0 || (got < 0 && errno != EAGAIN && errno != EWOULDBLOCK);
}

}  // namespace

LoopbackHttpServer::LoopbackHttpServer() {
  server_.listen(QHostAddress::LocalHost);
  QObject::connect(&server_, &QTcpServer::newConnection, &server_, [this] {
    while (QTcpSocket* socket = server_.nextPendingConnection()) {
      // What the socket holds unread stays within a head's bound too.
      socket->setReadBufferSize(kMaxRequestHeadBytes);
      buffers_[socket];
      QObject::connect(socket, &QTcpSocket::disconnected, socket, [this, socket] {
        buffers_.erase(socket);
        if (const auto waiting = waiting_.find(socket); waiting != waiting_.end()) {
          letGo_.push_back(waiting->second);
          waiting_.erase(waiting);
        }
        if (const auto taken = taking_.find(socket); taken != taking_.end()) {
          const QString path = taken->second;
          taking_.erase(taken);
          if (answered_) answered_(path);
        }
        socket->deleteLater();
      });
      QObject::connect(socket, &QTcpSocket::readyRead, socket, [this, socket] { Read(socket); });
    }
  });
}

LoopbackHttpServer::~LoopbackHttpServer() {
  // The connections end with the server; no one is told of those.
  answered_ = nullptr;
}

QString LoopbackHttpServer::Url(const QString& path) const {
  return QStringLiteral("http://127.0.0.1:%1%2").arg(server_.serverPort()).arg(path);
}

void LoopbackHttpServer::Serve(const QString& path, const QByteArray& body, int status,
                               const QByteArray& extraHeaders) {
  responses_[path] = {
      Head(status, "X", "Content-Length: " + QByteArray::number(body.size()) + "\r\n" + extraHeaders) + body};
}

void LoopbackHttpServer::Redirect(const QString& path, const QString& location,
                                  const QByteArray& extraHeaders) {
  responses_[path] = {
      Head(302, "Found", "Location: " + location.toUtf8() + "\r\nContent-Length: 0\r\n" + extraHeaders)};
}

void LoopbackHttpServer::Stall(const QString& path, const QByteArray& sentFirst) {
  responses_[path] = {sentFirst, false};
}

void LoopbackHttpServer::Trickle(const QString& path, const QByteArray& body, int intervalMs) {
  responses_[path] = {Head(200, "OK", "Content-Length: " + QByteArray::number(body.size()) + "\r\n"), false, body,
                      intervalMs};
}

void LoopbackHttpServer::Endless(const QString& path, const QByteArray& head, const QByteArray& piece,
                                 int intervalMs) {
  responses_[path] = {head, false, {}, 0, piece, intervalMs};
}

// Bytes after the head, and any after an answer, go unread.
void LoopbackHttpServer::Read(QTcpSocket* socket) {
  const auto reading = buffers_.find(socket);
  if (reading == buffers_.end()) {
    socket->readAll();
    return;
  }
  QByteArray& head = reading->second;
  head += socket->readAll();
  const qsizetype end = head.indexOf("\r\n\r\n");
  if (end >= 0 && end + 4 <= kMaxRequestHeadBytes) {
    Answer(socket, head);
  } else if (head.size() >= kMaxRequestHeadBytes) {
    buffers_.erase(reading);
    socket->write(Head(431, "Request Header Fields Too Large", "Content-Length: 0\r\n"));
    EndOwnSide(socket);
  }
}

// Once the answer is out the server ends its side of the connection and reads on until the client
// ends its own: a full close with bytes still unread would reset the connection under the answer.
void LoopbackHttpServer::EndOwnSide(QTcpSocket* socket) {
  const auto endWhenSent = [socket] {
    if (socket->bytesToWrite() == 0) ::shutdown(static_cast<int>(socket->socketDescriptor()), SHUT_WR);
  };
  QObject::connect(socket, &QTcpSocket::bytesWritten, socket, endWhenSent);
  endWhenSent();
}

// The client's close tells that it has read the answer to its end.
void LoopbackHttpServer::Finish(QTcpSocket* socket, const QString& path) {
  taking_[socket] = path;
  EndOwnSide(socket);
}

// The connection counts as waiting until its last byte is out.
void LoopbackHttpServer::SendByteByByte(QTcpSocket* socket, const QString& path, const Response& response) {
  auto* timer = new QTimer(socket);
  QObject::connect(timer, &QTimer::timeout, socket, [this, socket, timer, path, body = response.trickled, sent = 0]() mutable {
    socket->write(body.mid(sent++, 1));
    if (sent < body.size()) return;
    timer->stop();
    waiting_.erase(socket);
    Finish(socket, path);
  });
  timer->start(response.trickleMs);
}

// The pieces queued on the socket stay few, so that the server's memory does not grow with what a
// client leaves unread.
void LoopbackHttpServer::SendEndlessly(QTcpSocket* socket, const Response& response) {
  constexpr qint64 kQueuedBytes = 256 * 1024;
  // A socket the client has closed takes nothing more.
  const auto topUp = [socket, piece = response.repeated] {
    while (socket->bytesToWrite() < kQueuedBytes && socket->write(piece) > 0) {
    }
  };
  if (response.repeatMs == 0) {
    QObject::connect(socket, &QTcpSocket::bytesWritten, socket, topUp);
    topUp();
    return;
  }
  auto* timer = new QTimer(socket);
  QObject::connect(timer, &QTimer::timeout, socket, [socket, piece = response.repeated] {
    if (socket->bytesToWrite() < kQueuedBytes) socket->write(piece);
  });
  timer->start(response.repeatMs);
}

int LoopbackHttpServer::HeldOpenBeside(const QTcpSocket* socket) const {
  int held = 0;
  for (const auto& [other, path] : waiting_) held += other != socket && !ClosedByClient(*other);
  return held;
}

void LoopbackHttpServer::Answer(QTcpSocket* socket, const QByteArray& requestHead) {
  const QList<QByteArray> requestLine = requestHead.left(requestHead.indexOf("\r\n")).split(' ');
  const QString path = requestLine.size() > 1 ? QString::fromUtf8(requestLine[1]) : QString();
  requested_.push_back(path);
  requestHeads_.push_back(requestHead);
  buffers_.erase(socket);  // requestHead with it
  heldOpen_.push_back(HeldOpenBeside(socket));
  auto it = responses_.find(path);
  if (it == responses_.end()) it = responses_.find(path.section('?', 0, 0));
  if (it == responses_.end()) {
    socket->write(Head(404, "Not Found", "Content-Length: 0\r\n"));
  } else {
    socket->write(it->second.bytes);
    if (!it->second.whole) {
      waiting_[socket] = path;
      if (it->second.trickleMs > 0) SendByteByByte(socket, path, it->second);
      if (!it->second.repeated.isEmpty()) SendEndlessly(socket, it->second);
      return;
    }
  }
  Finish(socket, path);
}
