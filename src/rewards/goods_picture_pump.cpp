/*
 * Keeps one picture slot for each catalogue entry and a list of download jobs for those not in the
 * cache folder. Queue fills both, Tick starts one job at a time and Finish records its result,
 * handing a stored file to its slot still undecoded. Picture decodes on first use and turns a file
 * that fails into a new job. A nonzero request_ marks the running transfer, and whatever ends the
 * transfer sets it back to 0.
 */
#include "rewards/goods_picture_pump.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <utility>

#include "platform/replace_file.h"
#include "resources/picture_loader.h"

namespace rewards {
namespace {

// A file that may hold a goods picture: one too large or empty is taken for missing, unread.
bool MayBeCached(const QString& path) {
  const QFileInfo file(path);
  return file.isFile() && file.size() > 0 && file.size() <= kMaxGoodsPictureBytes;
}

QImage ReadCached(const QString& path) {
  QFile file(path);
  if (!MayBeCached(path) || !file.open(QIODevice::ReadOnly)) return {};
  // Reads one byte past the limit, so a file that grew after the size check shows up as too large
  // instead of being cut to fit.
  return DecodeGoodsPicture(file.read(kMaxGoodsPictureBytes + 1));
}

}  // namespace

QImage DecodeGoodsPicture(const QByteArray& bytes) {
  return resources::DecodeOutsidePicture(bytes, {.maxBytes = kMaxGoodsPictureBytes,
                                                 .maxPixels = kMaxGoodsPicturePixels,
                                                 .drawnWithin = kGoodsPictureDrawn});
}

GoodsPicturePump::~GoodsPicturePump() {
  // The completion callback holds this pointer, so it must not run after the pump is gone.
  if (request_ != 0) http_.Cancel(request_);
}

void GoodsPicturePump::Queue(std::string_view goodsPicBaseUrl, std::span<const catalog::GoodsItem> goods,
                             const QString& folder) {
  // The running callback refers to a job by index, which would point at the wrong job once the
  // list is rebuilt.
  if (request_ != 0) http_.Cancel(std::exchange(request_, 0));
  folder_ = folder;
  platform::RemoveStoreLeftovers(folder_);
  pictures_.assign(goods.size(), EntryPicture());
  jobs_.clear();
  for (std::size_t entry = 0; entry < goods.size(); ++entry) {
    const catalog::GoodsItem& item = goods[entry];
    const std::string file = catalog::PictureFileName(item);
    // The name is joined to the folder path, so only a bare file name may pass. A skipped entry
    // keeps its empty slot, as slots are found by entry number.
    if (file.empty() || !catalog::IsBarePictureName(file)) continue;
    GoodsPicJob job{.id = item.id,
                    .entry = static_cast<int>(entry),
                    .url = QString::fromStdString(catalog::PictureAddress(goodsPicBaseUrl, item)),
                    .file = QString::fromStdString(file)};
    if (MayBeCached(QDir(folder_).filePath(job.file))) {
      pictures_[entry].undecoded = std::move(job);
    } else {
      jobs_.push_back(std::move(job));
    }
  }
}

bool GoodsPicturePump::Tick() {
  if (stopped_) return false;
  if (request_ != 0) return true;
  for (std::size_t job = 0; job < jobs_.size(); ++job) {
    GoodsPicJob& next = jobs_[job];
    if (next.outcome != GoodsPicJob::Outcome::Pending) continue;
    platform::FileDownload download{
        .url = next.url,
        .target = QDir(folder_).filePath(next.file),
        .check = [](const QByteArray& body) { return !DecodeGoodsPicture(body).isNull(); },
        .limits = limits};
    current_ = job;
    // The callback takes the index, not a reference: Picture may append to jobs_ during the
    // transfer and move its elements.
    request_ = platform::DownloadToFile(http_, std::move(download),
                                        [this, job](const platform::DownloadResult& r) { Finish(job, r); });
    if (request_ != 0) return true;
    next.outcome = GoodsPicJob::Outcome::Failed;  // an address the client refuses
  }
  return false;
}

void GoodsPicturePump::Finish(std::size_t job, const platform::DownloadResult& result) {
  request_ = 0;
  GoodsPicJob& done = jobs_[job];
  if (result.ok) {
    done.outcome = GoodsPicJob::Outcome::Stored;
    // Held as a cached picture is: decoded when it is first drawn, so pictures that arrive while the
    // goods window shows none of them cost nothing.
    GoodsPicJob again = done;
    again.outcome = GoodsPicJob::Outcome::Pending;
    pictures_[done.entry] = EntryPicture{.held = {}, .undecoded = std::move(again)};
    if (pictureStored) pictureStored(done.id);
  } else {
    // A 404 is final, while a failed job is tried again after Requeue.
    done.outcome = result.status == 404 ? GoodsPicJob::Outcome::NotFound : GoodsPicJob::Outcome::Failed;
  }
}

void GoodsPicturePump::Abandon() {
  if (request_ == 0) return;
  http_.Cancel(std::exchange(request_, 0));
  jobs_[current_].outcome = GoodsPicJob::Outcome::Failed;
}

void GoodsPicturePump::Stop() {
  stopped_ = true;
  // The job was never marked as started, so it is still Pending and needs no change here.
  if (request_ != 0) http_.Cancel(std::exchange(request_, 0));
}

void GoodsPicturePump::Requeue() {
  stopped_ = false;
  for (GoodsPicJob& job : jobs_) {
    if (job.outcome == GoodsPicJob::Outcome::Failed) job.outcome = GoodsPicJob::Outcome::Pending;
  }
}

bool GoodsPicturePump::HasPendingJobs() const {
  return std::ranges::any_of(jobs_, [](const GoodsPicJob& job) { return job.outcome == GoodsPicJob::Outcome::Pending; });
}

QPixmap GoodsPicturePump::Picture(int entry) {
  if (entry < 0 || entry >= static_cast<int>(pictures_.size())) return {};
  EntryPicture& picture = pictures_[entry];
  if (picture.undecoded) {
    // Emptying the slot first means the file is tried once; if it fails, later calls return null
    // until a new download is stored.
    GoodsPicJob job = *std::exchange(picture.undecoded, std::nullopt);
    const QImage cached = ReadCached(QDir(folder_).filePath(job.file));
    if (!cached.isNull()) {
      picture.held = QPixmap::fromImage(cached);
    } else {
      jobs_.push_back(std::move(job));
      if (fetchQueued) fetchQueued();
    }
  }
  return picture.held;
}

}  // namespace rewards
