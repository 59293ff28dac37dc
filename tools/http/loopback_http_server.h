#pragma once

#include <QByteArray>
#include <QString>
#include <QTcpServer>
#include <functional>
#include <map>
#include <vector>

// A small HTTP server on 127.0.0.1 for the tests and the test server. Each path answers with a
// fixed response, a path with a query the response of the path without it unless it has its own;
// unknown paths get 404, and a request head longer than 64 KiB gets 431 and is not kept. Runs on the
// caller's event loop.
class LoopbackHttpServer {
 public:
  LoopbackHttpServer();
  ~LoopbackHttpServer();
  LoopbackHttpServer(const LoopbackHttpServer&) = delete;
  LoopbackHttpServer& operator=(const LoopbackHttpServer&) = delete;

  // The address of path on this server.
  QString Url(const QString& path) const;

  // extraHeaders: whole header lines, each ending in "\r\n".
  void Serve(const QString& path, const QByteArray& body, int status = 200,
             const QByteArray& extraHeaders = {});
  void Redirect(const QString& path, const QString& location, const QByteArray& extraHeaders = {});
  // Reads the request, sends `sentFirst` (say, the head and part of the body) and never more.
  void Stall(const QString& path, const QByteArray& sentFirst = {});
  // Answers 200 with the body's length at once, then the body one byte every intervalMs.
  void Trickle(const QString& path, const QByteArray& body, int intervalMs);
  // A hostile answer that never ends: sends `head`, then `piece` again and again for as long as the
  // client reads, one every intervalMs, or as fast as the connection takes them when it is 0.
  void Endless(const QString& path, const QByteArray& head, const QByteArray& piece, int intervalMs = 0);

  // Called with the path once its whole answer is out and the client has closed the connection,
  // which it does when it has read the answer to its end.
  void OnAnswered(std::function<void(const QString& path)> answered) { answered_ = std::move(answered); }

  // The paths asked for, in the order the requests came.
  const std::vector<QString>& Requested() const { return requested_; }
  // The heads of those requests, as they came.
  const std::vector<QByteArray>& RequestHeads() const { return requestHeads_; }
  // For each request in that order, how many other connections its client still held open when it
  // came: connections this server left waiting whose client has not closed them.
  const std::vector<int>& HeldOpenAtRequest() const { return heldOpen_; }
  // The paths of the answers left waiting (stalled, trickled, endless) whose client closed the
  // connection, in the order the closes came.
  const std::vector<QString>& LetGo() const { return letGo_; }

 private:
  struct Response {
    QByteArray bytes;
    bool whole = true;  // false: the connection is left waiting after the bytes
    QByteArray trickled{};  // sent after the bytes, a byte at a time
    int trickleMs = 0;
    QByteArray repeated{};  // sent after the bytes again and again
    int repeatMs = 0;
  };

  void Read(class QTcpSocket* socket);
  void Answer(class QTcpSocket* socket, const QByteArray& requestHead);
  void EndOwnSide(class QTcpSocket* socket);
  void Finish(class QTcpSocket* socket, const QString& path);
  void SendByteByByte(class QTcpSocket* socket, const QString& path, const Response& response);
  void SendEndlessly(class QTcpSocket* socket, const Response& response);
  int HeldOpenBeside(const class QTcpSocket* socket) const;

  std::map<QString, Response> responses_;
  std::map<class QTcpSocket*, QByteArray> buffers_;  // request heads read so far
  std::map<class QTcpSocket*, QString> waiting_;     // connections left waiting, with their paths
  std::map<class QTcpSocket*, QString> taking_;      // whole answers the client has not yet closed
  std::vector<QString> requested_;
  std::vector<QByteArray> requestHeads_;
  std::vector<QString> letGo_;
  std::vector<int> heldOpen_;
  std::function<void(const QString& path)> answered_;
  // Last, so it goes first: its connections report their end to the members above.
  QTcpServer server_;
};
