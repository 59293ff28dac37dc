#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QTemporaryDir>
#include <map>

#include "controls/gif/frame_encoder.h"
#include "http/loopback_http_server.h"
#include "rewards/goods_picture_pump.h"
#include "png_picture.h"
#include "support/event_helpers.h"
#include "support/fake_http_client.h"
#include "support/hostile_pictures.h"
#include "support/peak_memory.h"
#include "support/real_http_client.h"

namespace rewards {
namespace {

using Outcome = GoodsPicJob::Outcome;

// A transfer on loopback that must succeed is waited for this long: a starved machine slows it,
// never fails it.
constexpr int kTransferWaitMs = 60000;

QByteArray PictureBytes(int width = 4, int height = 4) {
  return PngPicture(width, height);
}

// A GIF of one colour, as the program's own decoder reads it.
QByteArray GifPicture(int width, int height) {
  const std::vector<std::uint8_t> pixels(std::size_t(width) * height, 1);
  gif::Palette palette;
  palette.colors[1] = QColor(Qt::darkGreen).rgb() & 0xFFFFFF;
  palette.count = 2;
  const std::vector<std::uint8_t> bytes =
      gif::EncodeFrameAsGif({.pixels = pixels.data(), .stride = width, .width = width, .height = height},
                            palette, false, 0);
  return QByteArray(reinterpret_cast<const char*>(bytes.data()), qsizetype(bytes.size()));
}

catalog::GoodsItem Entry(std::int32_t id, const std::string& sid) {
  return {.id = id, .na = "goods " + std::to_string(id), .sid = sid};
}

// A cache folder and a picture server; each test's catalogue names its pictures below "/pics/".
class GoodsPicturePumpTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(base.isValid());
    ASSERT_TRUE(QDir(base.path()).mkdir("res"));
    pump.pictureStored = [this](std::int32_t id) { stored.push_back(id); };
  }

  void Queue(std::vector<catalog::GoodsItem> goods) {
    pump.Queue(server.Url("/pics/").toStdString(), goods, Cache());
  }
  // Ticks as the window's timer would until the pump has nothing left. Each transfer has the pump's
  // own limits, tens of seconds.
  void RunPump() { ASSERT_TRUE(RunEventsUntil([&] { return !pump.Tick(); }, kTransferWaitMs)); }
  QString Cache() const { return base.filePath("res"); }
  QStringList CacheFiles() const {
    return QDir(Cache()).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
  }
  QStringList BaseFiles() const {
    return QDir(base.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
  }
  void WriteCached(const QString& name, const QByteArray& bytes) {
    QFile file(QDir(Cache()).filePath(name));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
  }
  std::map<int, Outcome> Outcomes() const {
    std::map<int, Outcome> outcomes;
    for (const GoodsPicJob& job : pump.jobs()) outcomes[job.id] = job.outcome;
    return outcomes;
  }

  QTemporaryDir base;
  LoopbackHttpServer server;
  platform::OnDemandHttpClient http = RealHttpClient();
  GoodsPicturePump pump{http};
  std::vector<std::int32_t> stored;
};

TEST_F(GoodsPicturePumpTest, StoresOnlyPicturesThatDecodeAndGoesOnAfterEveryFailure) {
  const QByteArray picture = PictureBytes();
  server.Serve("/pics/1.gif", picture);
  server.Serve("/pics/3.gif", "<html><body>Internal error</body></html>", 500);
  server.Serve("/pics/5.gif", QByteArray(kMaxGoodsPictureBytes + 1, 'x'));
  server.Serve("/pics/6.gif", "<html>not a picture</html>");
  server.Serve("/pics/7.gif", PictureBytes(2000, 2000));  // decodes, but far too large
  server.Serve("/pics/8.gif", picture);
  server.Serve("/pics/9.gif", TextBombPng(16, TextChunk::Compressed, 65, 7'900'000));  // no pixels too many
  server.Serve("/pics/10.gif", ManyScanJpeg(42'000));
  Queue({Entry(1, "1"), Entry(2, "2"), Entry(3, "3"), Entry(5, "5"), Entry(6, "6"), Entry(7, "7"), Entry(8, "8"),
         Entry(9, "9"), Entry(10, "10")});
  RunPump();

  EXPECT_EQ(Outcomes(), (std::map<int, Outcome>{{1, Outcome::Stored},
                                                {2, Outcome::NotFound},
                                                {3, Outcome::Failed},
                                                {5, Outcome::Failed},
                                                {6, Outcome::Failed},
                                                {7, Outcome::Failed},
                                                {8, Outcome::Stored},
                                                {9, Outcome::Failed},
                                                {10, Outcome::Failed}}));
  EXPECT_EQ(stored, (std::vector<std::int32_t>{1, 8}));
  EXPECT_EQ(CacheFiles(), (QStringList{"1.gif", "8.gif"}));
  EXPECT_EQ(BaseFiles(), QStringList{"res"});
  QFile kept(QDir(Cache()).filePath("1.gif"));
  ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
  EXPECT_EQ(kept.readAll(), picture);
  for (int entry = 0; entry < 9; ++entry) {
    EXPECT_EQ(pump.Picture(entry).isNull(), entry != 0 && entry != 6) << "entry " << entry;
  }
  EXPECT_EQ(pump.Picture(0).size(), QSize(4, 4));
}

// Each transfer has the pump's own limits, an overall one among them, so a picture that comes a byte
// at a time or not at all holds the queue only until them; one that ends at them fails, and the next
// is fetched. The client's own tests show a transfer ended at its limits; here the client is a fake,
// so nothing waits on the machine's speed.
TEST_F(GoodsPicturePumpTest, EachTransferHasThePumpsLimitsAndOneEndedByThemLetsTheNextStart) {
  FakeHttpClient fake;
  GoodsPicturePump onFake{fake};
  onFake.pictureStored = [this](std::int32_t id) { stored.push_back(id); };
  onFake.Queue("http://pics.test/", std::vector{Entry(1, "1"), Entry(2, "2")}, Cache());
  const auto hasPumpsLimits = [&] {
    const platform::HttpLimits limits = fake.PendingLimits();
    return limits.maxBytes == kMaxGoodsPictureBytes && limits.timeoutMs == 20000 && limits.totalMs == 30000 &&
           limits.maxRedirects == 3;
  };
  ASSERT_TRUE(onFake.Tick());
  ASSERT_EQ(fake.PendingUrl(), "http://pics.test/1.gif");
  EXPECT_TRUE(hasPumpsLimits());
  ASSERT_TRUE(fake.Answer({.ok = false, .body = {}, .error = "not done within 30000 ms", .status = 0}));
  ASSERT_TRUE(onFake.Tick());
  ASSERT_EQ(fake.PendingUrl(), "http://pics.test/2.gif");
  EXPECT_TRUE(hasPumpsLimits());
  ASSERT_TRUE(fake.Answer({.ok = true, .body = PictureBytes(), .error = {}, .status = 200}));
  EXPECT_FALSE(onFake.Tick());
  EXPECT_EQ(onFake.jobs()[0].outcome, Outcome::Failed);
  EXPECT_EQ(stored, std::vector<std::int32_t>{2});
  EXPECT_EQ(CacheFiles(), QStringList{"2.gif"});
}

// A picture file in the cache needs no job, whatever it holds; one that does not decode when it is
// first drawn is fetched again, as a missing one is.
TEST_F(GoodsPicturePumpTest, CachedPicturesNeedNoJobAndOnesThatFailWhenDrawnAreFetchedAgain) {
  WriteCached("kept.gif", PictureBytes());
  WriteCached("damaged.gif", "GIF89a cut short");
  WriteCached("scans.gif", ManyScanJpeg(42'000));  // stored by an earlier build
  WriteCached("empty.gif", "");
  for (const char* name : {"damaged", "scans", "empty", "a%20b%26c%3Fd%23e%25", "%E7%83%9F"})
    server.Serve(QStringLiteral("/pics/%1.gif").arg(name), PictureBytes());
  int fetchesQueued = 0;
  pump.fetchQueued = [&] { ++fetchesQueued; };
  // A name that would leave the folder is no picture name: the catalogue reads it as none.
  Queue({Entry(1, "kept"), Entry(2, "damaged"), Entry(3, "a b&c?d#e%"), Entry(4, "烟"), Entry(5, ""),
         Entry(6, "scans"), Entry(7, "empty")});
  EXPECT_EQ(Outcomes(), (std::map<int, Outcome>{{3, Outcome::Pending}, {4, Outcome::Pending}, {7, Outcome::Pending}}))
      << "only the missing pictures and the empty file are jobs";

  for (int entry = 0; entry < 7; ++entry) EXPECT_EQ(pump.Picture(entry).isNull(), entry != 0) << "entry " << entry;
  EXPECT_TRUE(pump.Picture(1).isNull());  // drawn again: its job is not queued twice
  EXPECT_EQ(fetchesQueued, 2);
  RunPump();

  EXPECT_EQ(server.Requested(), (std::vector<QString>{"/pics/a%20b%26c%3Fd%23e%25.gif", "/pics/%E7%83%9F.gif",
                                                      "/pics/empty.gif", "/pics/damaged.gif", "/pics/scans.gif"}));
  EXPECT_EQ(stored, (std::vector<std::int32_t>{3, 4, 7, 2, 6}));
  EXPECT_EQ(CacheFiles(),
            (QStringList{"a b&c?d#e%.gif", "damaged.gif", "empty.gif", "kept.gif", "scans.gif", "烟.gif"}));
  EXPECT_TRUE(pump.Picture(4).isNull());
  EXPECT_EQ(pump.Picture(5).size(), QSize(4, 4));
}

// Every picture is held at the size the goods window draws it, scaled down into its 48 × 48 with
// its aspect kept, whether it was fetched or found in the cache; the cache keeps the bytes as they came.
TEST_F(GoodsPicturePumpTest, PicturesAreHeldAtTheSizeTheyAreDrawnAndTheCacheKeepsTheirBytes) {
  struct Case {
    const char* name;
    QByteArray bytes;
    QSize held;
  };
  const std::vector<Case> cases = {
      {"512 x 512 PNG", PngPicture(512, 512), {48, 48}},
      {"512 x 256 JPEG", WrittenPicture("jpeg", {512, 256}), {48, 24}},
      {"100 x 400 BMP", WrittenPicture("bmp", {100, 400}), {12, 48}},
      {"300 x 150 GIF", GifPicture(300, 150), {48, 24}},
      {"2000 x 3 PNG", PngPicture(2000, 3), {48, 1}},
      {"40 x 30 PNG, smaller than drawn", PngPicture(40, 30), {40, 30}},
  };
  std::vector<catalog::GoodsItem> goods;
  for (std::size_t k = 0; k < cases.size(); ++k) {
    const std::string number = std::to_string(k);
    server.Serve(QString::fromStdString("/pics/fetched" + number + ".gif"), cases[k].bytes);
    WriteCached(QString::fromStdString("cached" + number + ".gif"), cases[k].bytes);
    goods.push_back(Entry(int(2 * k + 1), "fetched" + number));
    goods.push_back(Entry(int(2 * k + 2), "cached" + number));
  }
  Queue(goods);
  RunPump();

  for (std::size_t k = 0; k < cases.size(); ++k) {
    SCOPED_TRACE(cases[k].name);
    for (const char* kind : {"fetched", "cached"}) {
      const QImage held = pump.Picture(int(2 * k) + (kind[0] == 'c' ? 1 : 0)).toImage();
      EXPECT_EQ(held.size(), cases[k].held) << kind;
      const QColor middle = held.pixelColor(held.width() / 2, held.height() / 2);
      EXPECT_NEAR(middle.green(), QColor(Qt::darkGreen).green(), 8) << kind << ": the picture, scaled";
      QFile file(QDir(Cache()).filePath(QStringLiteral("%1%2.gif").arg(kind).arg(k)));
      ASSERT_TRUE(file.open(QIODevice::ReadOnly));
      EXPECT_TRUE(file.readAll() == cases[k].bytes) << kind << ": the file as it came";
    }
  }
}

// A start with a cache full of large pictures decodes none of them: each is decoded when it is
// first drawn, and the catalogue then holds no more than the pictures as drawn.
TEST_F(GoodsPicturePumpTest, CachedPicturesAreDecodedWhenFirstDrawnAndHeldAsDrawn) {
  constexpr int kGoods = 400;
  const auto name = [](int k) { return QStringLiteral("%1.gif").arg(k); };
  const QByteArray first = PngPicture(512, 512, Qt::darkGreen);
  std::vector<catalog::GoodsItem> goods;
  for (int k = 0; k < kGoods; ++k) {
    WriteCached(name(k), first);
    goods.push_back(Entry(k + 1, std::to_string(k)));
  }
  const QByteArray redrawn = PngPicture(512, 512, Qt::darkRed);
  const PeakMemory memory;
  ASSERT_TRUE(memory.Valid());
  Queue(goods);
  EXPECT_TRUE(pump.jobs().empty());

  // Had the queueing decoded a picture, it would show the colour the file held then.
  for (int k = 0; k < kGoods; ++k) WriteCached(name(k), redrawn);
  for (int k = 0; k < kGoods; ++k) {
    const QImage drawn = pump.Picture(k).toImage();
    ASSERT_EQ(drawn.size(), QSize(48, 48)) << "entry " << k;
    ASSERT_EQ(drawn.pixelColor(24, 24), QColor(Qt::darkRed)) << "entry " << k;
  }
  EXPECT_TRUE(pump.jobs().empty());
  constexpr qint64 kDrawnKiB = kGoods * 48 * 48 * 4 / 1024;
  EXPECT_LT(memory.RiseKiB(), kDrawnKiB + 8 * 1024) << "the pictures are held as drawn, not as decoded";
}

// A picture just downloaded is held as a cached one is: its file is decoded when it is first drawn,
// so downloads the goods window never shows hold nothing decoded.
TEST_F(GoodsPicturePumpTest, StoredPicturesAreDecodedWhenFirstDrawn) {
  constexpr int kGoods = 3;
  std::vector<catalog::GoodsItem> goods;
  for (int k = 0; k < kGoods; ++k) {
    server.Serve(QStringLiteral("/pics/%1.gif").arg(k), PngPicture(64, 64, Qt::darkGreen));
    goods.push_back(Entry(k + 1, std::to_string(k)));
  }
  Queue(goods);
  RunPump();
  ASSERT_EQ(stored, (std::vector<std::int32_t>{1, 2, 3}));

  // Had the download kept a decoded picture, it would show the colour the file held then.
  for (int k = 0; k < kGoods; ++k) WriteCached(QStringLiteral("%1.gif").arg(k), PngPicture(64, 64, Qt::darkRed));
  for (int k = 0; k < kGoods; ++k) {
    const QImage drawn = pump.Picture(k).toImage();
    ASSERT_EQ(drawn.size(), QSize(48, 48)) << "entry " << k;
    EXPECT_EQ(drawn.pixelColor(24, 24), QColor(Qt::darkRed)) << "entry " << k;
  }
}

// A symbolic link in the cache, where a picture's file belongs, to a file outside it or to a name
// outside that does not exist: the download replaces the link and never writes what it points to.
TEST_F(GoodsPicturePumpTest, ALinkInTheCacheIsReplacedByThePictureNeverWrittenThrough) {
  const QString outside = base.filePath("notes.txt");
  {
    QFile notes(outside);
    ASSERT_TRUE(notes.open(QIODevice::WriteOnly));
    notes.write("the player's notes");
  }
  ASSERT_TRUE(QFile::link(outside, QDir(Cache()).filePath("1.gif")));
  ASSERT_TRUE(QFile::link(base.filePath("absent"), QDir(Cache()).filePath("2.gif")));
  server.Serve("/pics/1.gif", PictureBytes());
  server.Serve("/pics/2.gif", PictureBytes());
  Queue({Entry(1, "1"), Entry(2, "2")});
  EXPECT_TRUE(pump.Picture(0).isNull()) << "the file the link points to is no picture: it is fetched";
  RunPump();

  EXPECT_EQ(stored, (std::vector<std::int32_t>{2, 1}));
  for (const char* name : {"1.gif", "2.gif"}) {
    const QFileInfo file(QDir(Cache()).filePath(name));
    EXPECT_TRUE(file.isFile() && !file.isSymLink()) << name;
  }
  EXPECT_EQ(pump.Picture(0).size(), QSize(4, 4));
  QFile notes(outside);
  ASSERT_TRUE(notes.open(QIODevice::ReadOnly));
  EXPECT_EQ(notes.readAll(), "the player's notes");
  EXPECT_EQ(BaseFiles(), (QStringList{"notes.txt", "res"}));
}

// An icon or cursor file gives its entry's size, whatever the entry holds: one holding a PNG of
// 5600 × 5600 (122 MB decoded), fetched or found in the cache, is refused and never decoded.
TEST_F(GoodsPicturePumpTest, IconsAndCursorsAreRefusedUndecoded) {
  const QByteArray huge = BlackPng(5600);
  server.Serve("/pics/icon.gif", IconHolding(huge, IconKind::Icon));
  server.Serve("/pics/cursor.gif", IconHolding(huge, IconKind::Cursor));
  WriteCached("cached.gif", IconHolding(huge, IconKind::Icon));
  server.Serve("/pics/cached.gif", PictureBytes());
  const PeakMemory memory;
  ASSERT_TRUE(memory.Valid());
  Queue({Entry(1, "icon"), Entry(2, "cursor"), Entry(3, "cached")});
  EXPECT_TRUE(pump.Picture(2).isNull()) << "the cached icon, drawn";
  RunPump();

  EXPECT_EQ(Outcomes(), (std::map<int, Outcome>{{1, Outcome::Failed}, {2, Outcome::Failed}, {3, Outcome::Stored}}));
  EXPECT_EQ(pump.Picture(2).size(), QSize(4, 4)) << "the cached icon was fetched again";
  EXPECT_LT(memory.RiseKiB(), 16 * 1024);
}

TEST_F(GoodsPicturePumpTest, LeavingMidTransferStoresNothingUntilTheNextTableFetchesIt) {
  server.Stall("/pics/1.gif");
  server.Serve("/pics/2.gif", PictureBytes());
  Queue({Entry(1, "1"), Entry(2, "2")});
  // The transfer has the pump's own limits, tens of seconds: only the leaving may end it.
  EXPECT_TRUE(pump.Tick());
  ASSERT_TRUE(RunEventsUntil([&] { return !server.Requested().empty(); }, kTransferWaitMs));
  pump.Stop();
  EXPECT_FALSE(pump.Tick());
  RunEventsFor(500);  // a cancelled transfer never reports
  EXPECT_EQ(Outcomes(), (std::map<int, Outcome>{{1, Outcome::Pending}, {2, Outcome::Pending}}));
  EXPECT_TRUE(CacheFiles().isEmpty());
  EXPECT_TRUE(stored.empty());
  EXPECT_EQ(server.Requested().size(), 1u);

  server.Serve("/pics/1.gif", PictureBytes());
  pump.Requeue();
  RunPump();
  EXPECT_EQ(stored, (std::vector<std::int32_t>{1, 2}));
  EXPECT_EQ(CacheFiles(), (QStringList{"1.gif", "2.gif"}));
}

TEST_F(GoodsPicturePumpTest, AnAbandonedTransferFailsAndTheNextTableTriesItAgain) {
  server.Stall("/pics/1.gif", "HTTP/1.1 200 OK\r\nContent-Length: 900\r\n\r\nGIF89a");
  server.Serve("/pics/2.gif", PictureBytes());
  server.Serve("/pics/3.gif", "gone", 404);
  Queue({Entry(1, "1"), Entry(2, "2"), Entry(3, "3")});
  EXPECT_TRUE(pump.Tick());
  ASSERT_TRUE(RunEventsUntil([&] { return !server.Requested().empty(); }, kTransferWaitMs));
  pump.Abandon();
  RunPump();
  EXPECT_EQ(Outcomes(), (std::map<int, Outcome>{{1, Outcome::Failed}, {2, Outcome::Stored}, {3, Outcome::NotFound}}));
  EXPECT_EQ(server.HeldOpenAtRequest(), (std::vector<int>{0, 0, 0}));

  // Only the failed job goes again; the one with no picture on the server stays answered.
  server.Serve("/pics/1.gif", PictureBytes());
  pump.Stop();
  pump.Requeue();
  RunPump();
  EXPECT_EQ(server.Requested(), (std::vector<QString>{"/pics/1.gif", "/pics/2.gif", "/pics/3.gif", "/pics/1.gif"}));
  EXPECT_EQ(stored, (std::vector<std::int32_t>{2, 1}));
}

}  // namespace
}  // namespace rewards
