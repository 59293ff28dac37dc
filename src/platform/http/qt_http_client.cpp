#include "platform/http/qt_http_client.h"

#include <QNetworkReply>
#include <QNetworkRequest>
#include <QTimer>
#include <QUrl>
#include <utility>

namespace platform {
namespace {

// The status of an answer that came whole: a failure of the transfer itself (no connection, a
// time-out, a cut answer, a refused redirect) has none, though the head of an answer may have come,
// and neither has a success whose body failed (one that does not inflate).
int AnsweredStatus(const QNetworkReply& reply) {
  const QNetworkReply::NetworkError error = reply.error();
  const int status = reply.attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
  if (error == QNetworkReply::NoError) return status;
  if (error <= QNetworkReply::UnknownNetworkError || (status >= 200 && status <= 299)) return 0;
  return status;
}

// Any error of the reply fails the transfer, whatever its status.
HttpResponse ResponseOf(QNetworkReply& reply) {
  const int status = AnsweredStatus(reply);
  if (reply.error() == QNetworkReply::NoError && status >= 200 && status <= 299)
    return {true, reply.readAll(), {}, status};
  return {false, {}, status == 0 ? reply.errorString() : QStringLiteral("HTTP status %1").arg(status), status};
}

}  // namespace

QtHttpClient::QtHttpClient(HttpLimits limits) : limits_(limits) {}

QtHttpClient::~QtHttpClient() {
  for (const auto& [id, request] : requests_) {
    if (request.reply) Release(*request.reply);
  }
}

HttpClient::RequestId QtHttpClient::Get(const QString& url, const HttpLimits& limits, Done done) {
  if (!IsHttpAddress(url)) return 0;
  QNetworkRequest request{QUrl(url)};
  // Redirects keep to http and https: no change of scheme but from http to https.
  request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::NoLessSafeRedirectPolicy);
  request.setMaximumRedirectsAllowed(limits.maxRedirects);
  request.setTransferTimeout(limits.timeoutMs);
  QNetworkReply* reply = manager_.get(request);
  const RequestId id = nextId_++;
  requests_[id] = {reply, std::move(done)};

  const qint64 maxBytes = limits.maxBytes;
  const auto refuseBeyondCap = [this, id, maxBytes](qint64 received, qint64 total) {
    if (received > maxBytes || total > maxBytes) {
      Finish(id, {false, {}, QStringLiteral("larger than %1 bytes").arg(maxBytes)});
    }
  };
  QObject::connect(reply, &QNetworkReply::downloadProgress, reply, refuseBeyondCap);
  // Qt reports progress at most every 100 ms, so an answer that stops past the cap would run to its
  // time-out: each arrival of bytes is weighed too (nothing is read from the reply before it ends).
  QObject::connect(reply, &QNetworkReply::readyRead, reply, [reply, refuseBeyondCap] {
    refuseBeyondCap(reply->bytesAvailable(), reply->header(QNetworkRequest::ContentLengthHeader).toLongLong());
  });
  QObject::connect(reply, &QNetworkReply::finished, reply, [this, id, reply] { Finish(id, ResponseOf(*reply)); });
  // Qt's own time-out counts only the time without progress.
  QTimer::singleShot(limits.totalMs, reply, [this, id, totalMs = limits.totalMs] {
    Finish(id, {false, {}, QStringLiteral("not done within %1 ms").arg(totalMs)});
  });
  return id;
}

void QtHttpClient::Cancel(RequestId id) {
  const auto it = requests_.find(id);
  if (it == requests_.end()) return;
  if (it->second.reply) Release(*it->second.reply);
  requests_.erase(it);
}

void QtHttpClient::Release(QNetworkReply& reply) {
  // Only this client's own connections go: the reply's abort reaches the transfer through Qt's own,
  // and that closes a connection left mid-answer.
  reply.disconnect(&reply);
  reply.abort();
  reply.deleteLater();
}

// Qt reports a transfer's time-out from inside the reply's abort, before it passes the abort on to
// its HTTP thread. done runs from the event loop afterwards, so a request it starts reaches that
// thread after the abort, and the given-up connection is closed before the next one is made.
void QtHttpClient::Finish(RequestId id, HttpResponse response) {
  const auto it = requests_.find(id);
  if (it == requests_.end() || !it->second.reply) return;
  Release(*std::exchange(it->second.reply, nullptr));
  QMetaObject::invokeMethod(
      &manager_, [this, id, response = std::move(response)] { Deliver(id, response); }, Qt::QueuedConnection);
}

// The request is gone before done runs, so done may start or cancel requests freely.
void QtHttpClient::Deliver(RequestId id, const HttpResponse& response) {
  const auto it = requests_.find(id);
  if (it == requests_.end()) return;
  const Done done = std::move(it->second.done);
  requests_.erase(it);
  if (done) done(response);
}

}  // namespace platform
