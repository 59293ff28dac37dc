#include "platform/http/qt_http_client.h"

#include <QNetworkReply>
#include <QNetworkRequest>
#include <QUrl>

namespace platform {

QtHttpClient::QtHttpClient(HttpLimits limits) : limits_(limits) {}

QtHttpClient::~QtHttpClient() {
  while (!requests_.empty()) Drop(requests_.begin()->first);
}

HttpClient::RequestId QtHttpClient::Get(const QString& url, Done done) {
  if (!IsHttpAddress(url)) return 0;
  QNetworkRequest request{QUrl(url)};
  // Redirects keep to http and https: no change of scheme but from http to https.
  request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::NoLessSafeRedirectPolicy);
  request.setMaximumRedirectsAllowed(limits_.maxRedirects);
  request.setTransferTimeout(limits_.timeoutMs);
  QNetworkReply* reply = manager_.get(request);
  const RequestId id = nextId_++;
  requests_[id] = {reply, std::move(done)};

  QObject::connect(reply, &QNetworkReply::downloadProgress, reply,
                   [this, id](qint64 received, qint64 total) {
                     if (received > limits_.maxBytes || total > limits_.maxBytes) {
                       Finish(id, {false, {}, QStringLiteral("larger than %1 bytes").arg(limits_.maxBytes)});
                     }
                   });
  QObject::connect(reply, &QNetworkReply::finished, reply, [this, id, reply] {
    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    if (reply->error() != QNetworkReply::NoError) {
      Finish(id, {false, {}, reply->errorString()});
    } else if (status < 200 || status > 299) {
      Finish(id, {false, {}, QStringLiteral("HTTP status %1").arg(status)});
    } else {
      Finish(id, {true, reply->readAll(), {}});
    }
  });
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
  reply->disconnect();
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
