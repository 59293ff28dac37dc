#pragma once

#include <QByteArray>
#include <QString>
#include <QTcpServer>
#include <functional>
#include <map>
#include <vector>

// A small HTTP server on 127.0.0.1 for the tests and the test server. Each path answers with a
// fixed response, a path with a query the response of the path without it unless it has its own;
// unknown paths get 404. Runs on the caller's event loop.
class LoopbackHttpServer {
 public:
  LoopbackHttpServer();

  // The address of path on this server.
  QString Url(const QString& path) const;

  void Serve(const QString& path, const QByteArray& body, int status = 200);
  void Redirect(const QString& path, const QString& location);
  // Reads the request and never answers.
  void Stall(const QString& path);

  // Called with the path once its answer is handed to the socket.
  void OnAnswered(std::function<void(const QString& path)> answered) { answered_ = std::move(answered); }

  // The paths asked for, in the order the requests came.
  const std::vector<QString>& Requested() const { return requested_; }

 private:
  void Answer(class QTcpSocket* socket, const QByteArray& requestHead);

  QTcpServer server_;
  std::map<QString, QByteArray> responses_;          // whole responses; empty: never answered
  std::map<class QTcpSocket*, QByteArray> buffers_;  // request heads read so far
  std::vector<QString> requested_;
  std::function<void(const QString& path)> answered_;
};
