/*
 * Holds the embedded pictures to their catalogue, and the catalogue to the numbers, formats and
 * sizes written out here. Most tests walk PictureCatalog() and fetch each entry's bytes by its
 * number through LoadResData, then decode them with Qt, with the loader, or with both to compare.
 * One test runs the art generator as a separate program and compares its files with the embedded
 * bytes. The last lays all pictures out on one sheet and saves it.
 */
#include <gtest/gtest.h>

#include <QBuffer>
#include <QDir>
#include <QImage>
#include <QImageReader>
#include <QPainter>
#include <QProcess>
#include <QTemporaryDir>
#include <set>
#include <utility>

#include "picture_catalog.h"
#include "resources/picture_loader.h"
#include "support/screenshot.h"

namespace {

using art::PictureCatalog;
using art::PictureEntry;
using art::PictureFormat;

struct Range {
  // Both ends belong to the range; a single picture has first equal to last, as 18 does.
  int first, last;
  PictureFormat format;
  // Each zero counts by itself: 1036 to 1059 are listed as 0 × 31, so their height is checked and
  // their width is not.
  int width, height;  // 0: the size differs inside the range
};

// The resource set as the client's windows know it.
const Range kRanges[] = {
    {3, 17, PictureFormat::Gif, 92, 122},       {18, 18, PictureFormat::Gif, 78, 103},
    {19, 31, PictureFormat::Gif, 92, 122},      {35, 47, PictureFormat::Gif, 92, 122},
    {51, 63, PictureFormat::Gif, 92, 122},      {64, 64, PictureFormat::Gif, 92, 122},
    {65, 65, PictureFormat::Gif, 72, 95},       {71, 73, PictureFormat::Gif, 66, 38},
    {150, 151, PictureFormat::Gif, 48, 30},     {152, 169, PictureFormat::Gif, 55, 31},
    {170, 173, PictureFormat::Gif, 70, 29},     {174, 177, PictureFormat::Gif, 64, 26},
    {178, 186, PictureFormat::Gif, 66, 38},     {187, 192, PictureFormat::Gif, 62, 25},
    {212, 213, PictureFormat::Gif, 66, 38},     {219, 219, PictureFormat::Gif, 135, 81},
    {223, 223, PictureFormat::Gif, 115, 83},    {227, 227, PictureFormat::Gif, 135, 81},
    {232, 232, PictureFormat::Gif, 135, 81},    {235, 235, PictureFormat::Gif, 115, 83},
    {238, 239, PictureFormat::Gif, 135, 81},    {240, 240, PictureFormat::Gif, 85, 90},
    {241, 241, PictureFormat::Gif, 87, 92},     {242, 259, PictureFormat::Gif, 85, 90},
    {280, 282, PictureFormat::Gif, 70, 29},     {283, 300, PictureFormat::Gif, 43, 24},
    {301, 354, PictureFormat::Gif, 72, 95},     {450, 451, PictureFormat::Gif, 55, 31},
    {516, 519, PictureFormat::Gif, 57, 13},     {603, 617, PictureFormat::Gif, 48, 62},
    {619, 631, PictureFormat::Gif, 48, 62},     {635, 647, PictureFormat::Gif, 48, 62},
    {651, 664, PictureFormat::Gif, 48, 62},     {850, 859, PictureFormat::Gif, 16, 14},
    {860, 862, PictureFormat::Gif, 17, 16},     {863, 864, PictureFormat::Gif, 16, 14},
    {870, 870, PictureFormat::Jpeg, 175, 138},  {871, 871, PictureFormat::Jpeg, 276, 215},
    {872, 872, PictureFormat::Jpeg, 434, 341},  {873, 873, PictureFormat::Jpeg, 137, 108},
    {874, 874, PictureFormat::Jpeg, 216, 168},  {875, 875, PictureFormat::Jpeg, 339, 266},
    {910, 999, PictureFormat::Gif, 0, 0},       {1000, 1017, PictureFormat::Gif, 85, 85},
    {1018, 1024, PictureFormat::Gif, 0, 0},     {1025, 1025, PictureFormat::Png, 38, 530},
    {1026, 1026, PictureFormat::Png, 603, 345}, {1027, 1027, PictureFormat::Png, 1400, 1400},
    {1028, 1028, PictureFormat::Png, 22, 290},  {1029, 1029, PictureFormat::Png, 418, 83},
    {1030, 1035, PictureFormat::Gif, 0, 0},     {1036, 1059, PictureFormat::Gif, 0, 31},
    {1060, 1060, PictureFormat::Gif, 47, 43},   {1061, 1071, PictureFormat::Gif, 0, 0},
    {1072, 1091, PictureFormat::Gif, 100, 100}, {1092, 1132, PictureFormat::Gif, 0, 0},
};

// Sizes the windows that place these pictures rely on.
const std::pair<int, QSize> kPlacedSizes[] = {
    {914, {95, 36}},   {917, {95, 36}},  {918, {21, 21}},   {920, {85, 32}},  {921, {324, 52}},
    {925, {128, 101}}, {926, {113, 33}}, {928, {13, 13}},   {934, {46, 24}},  {940, {129, 102}},
    {945, {47, 23}},   {947, {47, 23}},  {948, {93, 29}},   {964, {96, 30}},  {965, {96, 30}},
    {984, {47, 25}},   {992, {21, 22}},  {996, {27, 24}},   {1092, {33, 20}}, {1099, {33, 20}},
    {1121, {67, 27}},  {1132, {67, 27}}, {1030, {100, 30}}, {910, {100, 30}},
};

// The names are spelled as QImageReader::format() reports them, hence "jpeg", although the
// generator's files end in .jpg.
const char* FormatName(PictureFormat f) {
  return f == PictureFormat::Gif ? "gif" : f == PictureFormat::Jpeg ? "jpeg" : "png";
}

TEST(PictureResources, CatalogHoldsExactlyTheResourceSet) {
  std::set<int> expected;
  for (const Range& r : kRanges) {
    for (int id = r.first; id <= r.last; ++id) expected.insert(id);
  }
  std::set<int> listed;
  for (const PictureEntry& e : PictureCatalog()) {
    // A set drops a repeated number silently, so the result of insert is the only sign of an entry
    // listed twice.
    EXPECT_TRUE(listed.insert(e.id).second) << "listed twice: " << e.id;
  }
  EXPECT_EQ(listed, expected);
  // The fixed total catches a number added to or dropped from both the ranges and the catalogue,
  // which the comparison of the sets would accept.
  EXPECT_EQ(listed.size(), 512u);
}

TEST(PictureResources, CatalogFormatsAndSizesMatchTheirRanges) {
  for (const PictureEntry& e : PictureCatalog()) {
    for (const Range& r : kRanges) {
      // A number outside all ranges passes this loop unchecked; the test of the exact set is what
      // reports it.
      if (e.id < r.first || e.id > r.last) continue;
      EXPECT_EQ(FormatName(e.format), FormatName(r.format)) << e.id;
      if (r.width) {
        EXPECT_EQ(e.width, r.width) << e.id;
      }
      if (r.height) {
        EXPECT_EQ(e.height, r.height) << e.id;
      }
    }
  }
  // These pictures lie in ranges that leave the size open, so this is where their size is pinned:
  // 914 is in 910 to 999, listed as 0 × 0, and must be 95 × 36.
  for (const auto& [id, size] : kPlacedSizes) {
    const auto it = std::find_if(PictureCatalog().begin(), PictureCatalog().end(),
                                 [id = id](const PictureEntry& e) { return e.id == id; });
    // Stops the test before a missing number makes the next line read through the end iterator.
    ASSERT_NE(it, PictureCatalog().end()) << id;
    EXPECT_EQ(QSize(it->width, it->height), size) << id;
  }
}

// Every embedded resource decodes in its own format at its listed size; only emoticons animate.
TEST(PictureResources, EveryResourceDecodesWithItsFormatAndSize) {
  for (const PictureEntry& e : PictureCatalog()) {
    // The resource type is "GIF" for PNG and JPEG entries too; the real format shows only in the
    // bytes.
    QByteArray bytes = resources::LoadResData(e.id, "GIF");
    ASSERT_FALSE(bytes.isEmpty()) << e.id;
    // The buffer works on bytes in place and the reader on the buffer, so they must be declared in
    // this order to outlive one another.
    QBuffer buffer(&bytes);
    // No format is passed, so the reader has to recognise it from the content.
    QImageReader reader(&buffer);
    EXPECT_EQ(reader.format().toStdString(), FormatName(e.format)) << e.id;
    EXPECT_EQ(reader.size(), QSize(e.width, e.height)) << e.id;
    const bool animated = e.look == art::Look::Emoticon;
    if (e.format == PictureFormat::Gif) {
      // This fails both ways: an emoticon with a single frame, and any other GIF with more than
      // one.
      EXPECT_EQ(reader.imageCount() > 1, animated) << e.id;
    }
    EXPECT_FALSE(reader.read().isNull()) << e.id << ": " << reader.errorString().toStdString();
  }
}

// The loader decodes GIF pictures itself; each comes out as Qt's reader gives it: the same pixels, the
// same pixel format, the same transparency. A mismatch shows as a changed window.
TEST(PictureResources, EveryResourceLoadsAsQtsReaderDecodesIt) {
  for (const PictureEntry& e : PictureCatalog()) {
    QPixmap byQt;
    ASSERT_TRUE(byQt.loadFromData(resources::LoadResData(e.id, "GIF"))) << e.id;
    const QPixmap loaded = resources::DecodeResPicture(e.id, "GIF");
    EXPECT_EQ(loaded.hasAlphaChannel(), byQt.hasAlphaChannel()) << e.id;
    const QImage image = loaded.toImage();
    const QImage expected = byQt.toImage();
    // The comparison of the images below also fails on a different pixel format; checking it
    // separately tells that case from differing pixels.
    EXPECT_EQ(image.format(), expected.format()) << e.id;
    EXPECT_TRUE(image == expected) << e.id;
  }
}

// The ranking button prints a blank caption over its tabs, so they carry their own text: each differs
// from the match button's tab of the same state, over which that button prints its caption.
TEST(PictureResources, TheRankingButtonsTabsCarryTheirText) {
  const auto decoded = [](int id) { return QImage::fromData(resources::LoadResData(id, "GIF")); };
  for (const auto& [matchTab, rankingTab] : {std::pair{914, 916}, std::pair{915, 917}}) {
    EXPECT_NE(decoded(matchTab), decoded(rankingTab)) << rankingTab;
  }
}

// The generator draws the same bytes on every run: a fresh run repeats the embedded set.
TEST(PictureResources, GeneratorRepeatsTheEmbeddedBytes) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  QProcess generator;
  generator.start(TOLVEK_ART_PROGRAM, {dir.path(), TOLVEK_ART_FONT});
  // The exit code means something only once the program has ended, which it has a minute to do.
  ASSERT_TRUE(generator.waitForFinished(60000));
  ASSERT_EQ(generator.exitCode(), 0) << generator.readAllStandardError().toStdString();
  const QStringList files = QDir(dir.path()).entryList({"*.gif", "*.jpg", "*.png"}, QDir::Files);
  // The loop below sees only files that exist, so a picture the generator left out shows up here.
  EXPECT_EQ(files.size(), static_cast<qsizetype>(PictureCatalog().size()));
  for (const QString& name : files) {
    QFile file(dir.filePath(name));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << name.toStdString();
    // The part before the first dot is the resource number: "1025.png" is compared with resource
    // 1025.
    EXPECT_EQ(file.readAll(), resources::LoadResData(name.section('.', 0, 0).toInt(), "GIF"))
        << name.toStdString();
  }
}

// A picture of every resource with its number, for people to look at (contact_sheet.png in the
// test's build folder).
TEST(PictureResources, WritesContactSheet) {
  constexpr int kSheetWidth = 1600, kCellWidth = 150, kCellHeight = 150, kLabel = 14, kGap = 6;
  struct Placed {
    // Points into the catalogue, so PictureCatalog() must keep handing out the same lasting
    // storage.
    const PictureEntry* entry;
    QRect box;
  };
  // All boxes are placed before anything is painted, because the sheet's height is known only
  // after the last row.
  std::vector<Placed> placed;
  int x = kGap, y = kGap, rowHeight = 0;
  for (const PictureEntry& e : PictureCatalog()) {
    QSize size(e.width, e.height);
    // Only pictures over 300 pixels either way shrink, keeping their shape: 1400 × 1400 becomes
    // 300 × 300, and 418 × 83 becomes 300 × 59.
    if (size.width() > 2 * kCellWidth || size.height() > 2 * kCellHeight) {
      size.scale(2 * kCellWidth, 2 * kCellHeight, Qt::KeepAspectRatio);
    }
    // The right limit is 1594, so a picture 300 wide still fits at x = 1294. A new row starts
    // below the tallest picture of the last one and its strip of numbers.
    if (x + size.width() > kSheetWidth - kGap) {
      x = kGap;
      y += rowHeight + kLabel + kGap;
      rowHeight = 0;
    }
    placed.push_back({&e, QRect(QPoint(x, y), size)});
    // Narrow pictures take 30 pixels to leave room for their number: one 13 wide moves x on by 36
    // with the gap.
    x += std::max(size.width(), 30) + kGap;
    rowHeight = std::max(rowHeight, size.height());
  }
  // The last row never wrapped, so its height and number strip are added here.
  QImage sheet(kSheetWidth, y + rowHeight + kLabel + kGap, QImage::Format_RGB32);
  // A new QImage has undefined pixels until it is filled.
  sheet.fill(QColor(0x1f, 0x5f, 0x3a));
  QPainter p(&sheet);
  p.setRenderHint(QPainter::SmoothPixmapTransform);
  p.setPen(Qt::white);
  QFont font = p.font();
  font.setPixelSize(10);
  p.setFont(font);
  for (const Placed& pl : placed) {
    QImage img;
    img.loadFromData(resources::LoadResData(pl.entry->id, "GIF"));
    p.drawImage(pl.box, img);
    // QRect's bottom() is the last row inside the box, so one more puts the number directly under
    // the picture.
    p.drawText(QRect(pl.box.left(), pl.box.bottom() + 1, std::max(pl.box.width(), 30), kLabel), Qt::AlignLeft,
               QString::number(pl.entry->id));
  }
  // The painter has to let go of the sheet before it is examined and saved.
  p.end();
  EXPECT_TRUE(ShowsMoreThanOneColour(sheet));
  const QString path = QString(TOLVEK_TEST_OUTPUT_DIR) + "/contact_sheet.png";
  ASSERT_TRUE(sheet.save(path)) << path.toStdString();
}

}  // namespace
