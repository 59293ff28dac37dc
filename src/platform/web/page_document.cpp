#include "platform/web/page_document.h"

#include <QColor>
#include <algorithm>

namespace platform {
namespace {

// A page gets no more downloads than this; further pictures stay blank.
constexpr std::size_t kMostPictures = 32;
// A picture still coming after this stays blank.
constexpr int kMostPictureMs = 30000;

// Stands where a picture has not come, or will not: never a null image, which Qt would fill from a file.
QImage Blank() {
  QImage blank(1, 1, QImage::Format_ARGB32);
  blank.fill(Qt::transparent);
  return blank;
}

}  // namespace

PageDocument::PageDocument(HttpClient& http, QObject* parent) : QTextDocument(parent), http_(&http) {}

PageDocument::~PageDocument() {
  Close();
}

void PageDocument::Show(const QUrl& pageUrl, const QString& html) {
  CancelDownloads();
  pictures_.clear();
  picturePixels_ = 0;
  setBaseUrl(pageUrl);
  setHtml(html);
}

void PageDocument::Close() {
  CancelDownloads();
  http_ = nullptr;
}

void PageDocument::CancelDownloads() {
  if (http_) {
    for (const auto& [key, id] : downloads_) http_->Cancel(id);
  }
  downloads_.clear();
}

// Qt hands in the address already resolved against the page's.
QVariant PageDocument::loadResource(int type, const QUrl& name) {
  if (type == QTextDocument::ImageResource) return Picture(name);
  return QByteArray();  // loaded as empty, so Qt looks nowhere else
}

QImage PageDocument::Picture(const QUrl& url) {
  const QString key = url.toString();
  if (const auto it = pictures_.find(key); it != pictures_.end()) return it->second;
  if (downloads_.contains(key) || !http_) return Blank();
  if (downloads_.size() + pictures_.size() >= kMostPictures) {
    pictures_[key] = Blank();
    return Blank();
  }
  const HttpClient::RequestId id =
      http_->Get(key, http_->DefaultLimits().UpToBytes(kPagePictureBounds.maxBytes).UpToMs(kMostPictureMs),
                 [this, key](const HttpResponse& response) { PictureArrived(key, response); });
  if (id == 0) {
    pictures_[key] = Blank();  // not an http or https address
  } else {
    downloads_[key] = id;
  }
  return Blank();
}

void PageDocument::PictureArrived(const QString& key, const HttpResponse& response) {
  downloads_.erase(key);
  const PictureBounds bounds{
      .maxBytes = kPagePictureBounds.maxBytes,
      .maxPixels = std::min(kPagePictureBounds.maxPixels, kMostPagePicturePixels - picturePixels_)};
  const BoundedPicture decoded = response.ok ? DecodeBoundedPicture(response.body, bounds) : BoundedPicture();
  picturePixels_ += decoded.pixelsTried;  // a picture that failed cost its decode all the same
  if (decoded.picture.isNull()) {
    pictures_[key] = Blank();  // stays as it was shown: nothing to lay out again
    return;
  }
  pictures_[key] = decoded.picture;
  LayOutAgain();
}

void PageDocument::LayOutAgain() {
  if (layoutQueued_) return;
  layoutQueued_ = true;
  QMetaObject::invokeMethod(
      this,
      [this] {
        layoutQueued_ = false;
        markContentsDirty(0, characterCount());
      },
      Qt::QueuedConnection);
}

}  // namespace platform
