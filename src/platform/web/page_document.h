#pragma once

#include <QImage>
#include <QTextDocument>
#include <QUrl>
#include <map>

#include "platform/http/http_client.h"

namespace platform {

// The document of a web frame. Its pictures come through the HTTP client or not at all; style sheets
// and other parts are never loaded. Every picture Qt asks for gets an answer, since Qt reads a picture
// it is not given from a file of the same name.
class PageDocument final : public QTextDocument {
 public:
  PageDocument(HttpClient& http, QObject* parent);
  ~PageDocument() override;

  // Shows html in place of the page before; relative addresses in it resolve against pageUrl.
  void Show(const QUrl& pageUrl, const QString& html);
  // Drops the downloads under way and starts no more.
  void Close();

 protected:
  QVariant loadResource(int type, const QUrl& name) override;

 private:
  QImage Picture(const QUrl& url);
  void PictureArrived(const QString& key, const HttpResponse& response);
  void CancelDownloads();

  HttpClient* http_;
  std::map<QString, QImage> pictures_;  // by address: fetched, or the blank of one given up on
  std::map<QString, HttpClient::RequestId> downloads_;
};

}  // namespace platform
