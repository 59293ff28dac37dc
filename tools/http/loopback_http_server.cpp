#include "http/loopback_http_server.h"

#include <QHostAddress>
#include <QTcpSocket>

LoopbackHttpServer::LoopbackHttpServer() {
  server_.listen(QHostAddress::LocalHost);
  QObject::connect(&server_, &QTcpServer::newConnection, &server_, [this] {
    while (QTcpSocket* socket = server_.nextPendingConnection()) {
      QObject::connect(socket, &QTcpSocket::disconnected, socket, [this, socket] {
        buffers_.erase(socket);
        socket->deleteLater();
      });
      QObject::connect(socket, &QTcpSocket::readyRead, socket, [this, socket] {
        QByteArray& head = buffers_[socket];
        head += socket->readAll();
        if (head.contains("\r\n\r\n")) Answer(socket, head);
      });
    }
  });
}

QString LoopbackHttpServer::Url(const QString& path) const {
  return QStringLiteral("http://127.0.0.1:%1%2").arg(server_.serverPort()).arg(path);
}

void LoopbackHttpServer::Serve(const QString& path, const QByteArray& body, int status) {
  responses_[path] = "HTTP/1.1 " + QByteArray::number(status) +
                     " X\r\nContent-Length: " + QByteArray::number(body.size()) +
                     "\r\nConnection: close\r\n\r\n" + body;
}

void LoopbackHttpServer::Redirect(const QString& path, const QString& location) {
  responses_[path] = "HTTP/1.1 302 Found\r\nLocation: " + location.toUtf8() +
                     "\r\nContent-Length: 0\r\nConnection: close\r\n\r\n";
}

void LoopbackHttpServer::Stall(const QString& path) {
  responses_[path] = {};
}

void LoopbackHttpServer::Answer(QTcpSocket* socket, const QByteArray& requestHead) {
  const QList<QByteArray> requestLine = requestHead.left(requestHead.indexOf("\r\n")).split(' ');
  const QString path = requestLine.size() > 1 ? QString::fromUtf8(requestLine[1]) : QString();
  buffers_.erase(socket);
  requested_.push_back(path);
  auto it = responses_.find(path);
  if (it == responses_.end()) it = responses_.find(path.section('?', 0, 0));
  if (it == responses_.end()) {
    socket->write("HTTP/1.1 404 Not Found\r\nContent-Length: 0\r\nConnection: close\r\n\r\n");
  } else if (it->second.isEmpty()) {
    return;
  } else {
    socket->write(it->second);
  }
  socket->disconnectFromHost();
  if (answered_) answered_(path);
}
