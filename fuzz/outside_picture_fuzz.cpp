// Pictures from outside decoded as the advert frame and the goods pictures decode them. scripts/fuzz
// runs it with libFuzzer's malloc limit just above their bounds (options/fuzz_outside_picture): a
// picture that allocates past them is a finding.
#include <QByteArray>
#include <QImage>
#include <QtGlobal>
#include <cstddef>
#include <cstdint>

#include "platform/picture/bounded_picture.h"
#include "platform/web/page_document.h"
#include "rewards/goods_picture_pump.h"

namespace {

void RequireWithin(const QImage& picture, qint64 maxPixels) {
  if (qint64(picture.width()) * picture.height() > maxPixels) __builtin_trap();
}

// A goods picture is kept at no more than the size it is drawn within.
void RequireDrawnSize(const QImage& picture, QSize drawnWithin) {
  if (picture.width() > drawnWithin.width() || picture.height() > drawnWithin.height()) __builtin_trap();
}

}  // namespace

// The readers' complaints about broken pictures would bury the fuzzer's own report.
extern "C" int LLVMFuzzerInitialize(int*, char***) {
  qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const QByteArray bytes = QByteArray::fromRawData(reinterpret_cast<const char*>(data), qsizetype(size));
  RequireWithin(platform::DecodeBoundedPicture(bytes, platform::kPagePictureBounds).picture,
                platform::kPagePictureBounds.maxPixels);
  RequireDrawnSize(rewards::DecodeGoodsPicture(bytes), rewards::kGoodsPictureDrawn);
  return 0;
}
