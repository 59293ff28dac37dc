#include "platform/http/qt_http_client.h"

#include <QNetworkReply>
#include <QNetworkRequest>
#include <QUrl>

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
  while (!requests_.empty()) Drop(requests_.begin()->first);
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
  QObject::connect(reply, &QNetworkReply::downloadProgress, reply,
                   [this, id, maxBytes](qint64 received, qint64 total) {
                     if (received > maxBytes || total > maxBytes) {
                       Finish(id, {false, {}, QStringLiteral("larger than %1 bytes").arg(maxBytes)});
                     }
                   });
  QObject::connect(reply, &QNetworkReply::finished, reply, [this, id, reply] { Finish(id, ResponseOf(*reply)); });
  return id;
}

void QtHttpClient::Cancel(RequestId id) {
  Drop(id);
}

HttpClient::Done QtHttpClient::Drop(RequestId id) {
  const auto it = requests_.find(id);
  if (it == requests_.end()) return {};
  auto [reply, done] = std::move(it->second);
  requests_.erase(it);
  // Only this client's own connections go: the reply's abort reaches the transfer through Qt's own,
  // and that closes a connection left mid-answer.
  reply->disconnect(reply);
  reply->abort();
  reply->deleteLater();
  return done;
}

// The request is gone before done runs, so done may start or cancel requests freely.
void QtHttpClient::Finish(RequestId id, const HttpResponse& response) {
  const Done done = Drop(id);
  if (done) done(response);
}

}  // namespace platform
