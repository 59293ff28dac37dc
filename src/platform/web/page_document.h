#pragma once

#include <QImage>
#include <QTextDocument>
#include <QUrl>
#include <map>

#include "platform/http/http_client.h"
#include "platform/picture/bounded_picture.h"

namespace platform {

// A page's pictures: each within kPagePictureBounds, and all those it tries together within
// kMostPagePicturePixels, whether they decoded or failed on the way. The others stay blank.
inline constexpr PictureBounds kPagePictureBounds{.maxBytes = 512 * 1024, .maxPixels = 512 * 512};
inline constexpr qint64 kMostPagePicturePixels = 1024 * 1024;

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
  // Lays the page out again with its pictures, once for all that arrive before the events queued now
  // are handled: each layout is work on the table's one thread.
  void LayOutAgain();
  void CancelDownloads();

  HttpClient* http_;
  std::map<QString, QImage> pictures_;  // by address: fetched, or the blank of one given up on
  std::map<QString, HttpClient::RequestId> downloads_;
  qint64 picturePixels_ = 0;  // of the pictures tried for the page shown
  bool layoutQueued_ = false;
};

}  // namespace platform
