#pragma once

#include <QByteArray>
#include <QImage>
#include <QPixmap>
#include <QSize>
#include <QString>
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "catalog/goods_catalog.h"
#include "platform/http/file_download.h"
#include "platform/http/http_client.h"

namespace rewards {

// The goods picture as the cache holds it: a picture of at most kMaxGoodsPicturePixels pixels whose
// bytes decode; null for anything else, without decoding a picture that announces a larger size.
inline constexpr qint64 kMaxGoodsPictureBytes = 512 * 1024;
inline constexpr qint64 kMaxGoodsPicturePixels = 512 * 512;
// Where a goods picture is drawn, at its own size: the goods window's cells and its picture of the
// selected goods, each of this size. A larger picture is kept scaled down to fit it.
inline constexpr QSize kGoodsPictureDrawn{48, 48};
// The picture the bytes hold, scaled down to kGoodsPictureDrawn where it is larger.
QImage DecodeGoodsPicture(const QByteArray& bytes);

// One picture to fetch: catalogue entry `entry` (0-based) of the goods `id`.
struct GoodsPicJob {
  enum class Outcome { Pending, Stored, NotFound, Failed };
  std::int32_t id = 0;
  int entry = 0;
  QString url;   // the base address and the percent-encoded file name
  QString file;  // the file's name in the cache folder
  Outcome outcome = Outcome::Pending;
};

// The catalogue's goods pictures: those cached when the catalogue arrives, and the missing ones,
// fetched one at a time into the cache folder. The owner's timer calls Tick; every picture stored
// is decoded, checked and renamed into place before it counts. A picture, cached or just stored, is
// decoded when it is first drawn, so neither a large cache nor the downloads of a first start hold
// more than the goods window has shown; each is held at the size it is drawn.
class GoodsPicturePump {
 public:
  explicit GoodsPicturePump(platform::HttpClient& http) : http_(http) {}
  ~GoodsPicturePump();
  GoodsPicturePump(const GoodsPicturePump&) = delete;
  GoodsPicturePump& operator=(const GoodsPicturePump&) = delete;

  // The catalogue's entries and their cache folder: every entry whose picture file is in the folder
  // is taken as it stands, undecoded; every other entry with a picture name becomes a job. A transfer
  // running for an earlier catalogue is dropped, and what stores killed before their rename left in
  // the folder goes.
  void Queue(std::string_view goodsPicBaseUrl, std::span<const catalog::GoodsItem> goods,
             const QString& folder);

  // One step: when no transfer runs, the next pending job starts. False once nothing is pending or
  // running: the timer may stop.
  bool Tick();
  // The transfer running, if any, is dropped and its job counts as failed; the pump goes on with the
  // next one at the next tick.
  void Abandon();
  // Leaving the table: the transfer running is dropped and its job waits again; nothing starts
  // until Requeue.
  void Stop();
  // The next table: every job that neither stored a picture nor found none waits again.
  void Requeue();

  bool HasPendingJobs() const;
  const std::vector<GoodsPicJob>& jobs() const { return jobs_; }
  // The picture of catalogue entry `entry` (0-based) for drawing; null until it is cached or stored.
  // It is decoded at its first call; one whose file no longer decodes becomes a job instead, as if it
  // had never been cached, and fetchQueued runs.
  QPixmap Picture(int entry);

  // The limits of each request. Pictures come one at a time: one that takes long holds the rest.
  platform::HttpLimits limits{
      .maxBytes = kMaxGoodsPictureBytes, .timeoutMs = 20000, .totalMs = 30000, .maxRedirects = 3};
  // Runs after a picture has been stored and given to its entry.
  std::function<void(std::int32_t id)> pictureStored;
  // Runs when Picture made a job of a cached picture that no longer decodes: the timer must tick.
  std::function<void()> fetchQueued;

 private:
  // An entry's picture: the one held once decoded, or, while its file waits for its first drawing,
  // the job that fetches it again should the file not decode.
  struct EntryPicture {
    QPixmap held;
    std::optional<GoodsPicJob> undecoded;
  };

  void Finish(std::size_t job, const platform::DownloadResult& result);

  platform::HttpClient& http_;
  QString folder_;
  std::vector<EntryPicture> pictures_;  // by entry
  std::vector<GoodsPicJob> jobs_;
  platform::HttpClient::RequestId request_ = 0;
  std::size_t current_ = 0;
  bool stopped_ = false;
};

}  // namespace rewards
