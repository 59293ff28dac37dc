#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <algorithm>
#include <map>
#include <set>

#include "http/loopback_http_server.h"
#include "rewards/goods_picture_pump.h"
#include "png_picture.h"
#include "support/event_helpers.h"
#include "support/hostile_pictures.h"
#include "support/peak_memory.h"
#include "support/real_http_client.h"

namespace rewards {
namespace {

using Outcome = GoodsPicJob::Outcome;

// A transfer on loopback that must succeed is waited for this long: a starved machine slows it,
// never fails it. One that must fail is given up on soon without progress or at its short whole.
constexpr int kTransferWaitMs = 60000;
constexpr platform::HttpLimits kGiveUp{.maxBytes = kMaxGoodsPictureBytes, .timeoutMs = 300, .totalMs = 600};

QByteArray PictureBytes(int width = 4, int height = 4) {
  return PngPicture(width, height);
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
  // own limits, tens of seconds, but those of the goods in giveUpOn, which must fail: a short limit
  // of their own lets the time-out fire soon.
  void RunPump(const std::set<std::int32_t>& giveUpOn = {}) {
    const platform::HttpLimits roomy = pump.limits;
    ASSERT_TRUE(RunEventsUntil(
        [&] {
          const auto next = std::ranges::find(pump.jobs(), Outcome::Pending, &GoodsPicJob::outcome);
          pump.limits = next != pump.jobs().end() && giveUpOn.contains(next->id) ? kGiveUp : roomy;
          return !pump.Tick();
        },
        kTransferWaitMs));
    pump.limits = roomy;
  }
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
  server.Stall("/pics/4.gif", "HTTP/1.1 200 OK\r\nContent-Length: 900\r\n\r\nGIF89a");  // then nothing
  server.Serve("/pics/5.gif", QByteArray(kMaxGoodsPictureBytes + 1, 'x'));
  server.Serve("/pics/6.gif", "<html>not a picture</html>");
  server.Serve("/pics/7.gif", PictureBytes(2000, 2000));  // decodes, but far too large
  server.Serve("/pics/8.gif", picture);
  server.Serve("/pics/9.gif", TextBombPng(16, TextChunk::Compressed, 65, 7'900'000));  // no pixels too many
  server.Serve("/pics/10.gif", ManyScanJpeg(42'000));
  Queue({Entry(1, "1"), Entry(2, "2"), Entry(3, "3"), Entry(4, "4"), Entry(5, "5"), Entry(6, "6"), Entry(7, "7"),
         Entry(8, "8"), Entry(9, "9"), Entry(10, "10")});
  RunPump({4});

  EXPECT_EQ(Outcomes(), (std::map<int, Outcome>{{1, Outcome::Stored},
                                                {2, Outcome::NotFound},
                                                {3, Outcome::Failed},
                                                {4, Outcome::Failed},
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
  for (int entry = 0; entry < 10; ++entry) {
    EXPECT_EQ(pump.Picture(entry).isNull(), entry != 0 && entry != 7) << "entry " << entry;
  }
  EXPECT_EQ(pump.Picture(0).size(), QSize(4, 4));
  EXPECT_EQ(server.HeldOpenAtRequest(), std::vector<int>(10, 0))
      << "the given-up picture's connection is gone";
}

// A picture whose body comes a byte at a time, never pausing long enough for the time-out without
// progress, holds the queue only until its overall limit: it fails, and the next one is fetched.
TEST_F(GoodsPicturePumpTest, APictureSentAByteAtATimeFailsAtItsLimitAndTheNextIsFetched) {
  server.Trickle("/pics/1.gif", PictureBytes(), 200);
  server.Serve("/pics/2.gif", PictureBytes());
  Queue({Entry(1, "1"), Entry(2, "2")});
  RunPump({1});
  EXPECT_EQ(Outcomes(), (std::map<int, Outcome>{{1, Outcome::Failed}, {2, Outcome::Stored}}));
  EXPECT_EQ(CacheFiles(), QStringList{"2.gif"});
}

TEST_F(GoodsPicturePumpTest, CachedPicturesAreTakenAndOnlyMissingOrDamagedOnesFetched) {
  WriteCached("kept.gif", PictureBytes());
  WriteCached("damaged.gif", "GIF89a cut short");
  WriteCached("scans.gif", ManyScanJpeg(42'000));  // stored by an earlier build
  server.Serve("/pics/damaged.gif", PictureBytes());
  server.Serve("/pics/scans.gif", PictureBytes());
  server.Serve("/pics/a%20b%26c%3Fd%23e%25.gif", PictureBytes());
  server.Serve("/pics/%E7%83%9F.gif", PictureBytes());
  // A name that would leave the folder is no picture name: the catalogue reads it as none.
  Queue({Entry(1, "kept"), Entry(2, "damaged"), Entry(3, "a b&c?d#e%"), Entry(4, "烟"), Entry(5, ""),
         Entry(6, "scans")});
  EXPECT_FALSE(pump.Picture(0).isNull());
  RunPump();

  EXPECT_EQ(server.Requested(), (std::vector<QString>{"/pics/damaged.gif", "/pics/a%20b%26c%3Fd%23e%25.gif",
                                                      "/pics/%E7%83%9F.gif", "/pics/scans.gif"}));
  EXPECT_EQ(stored, (std::vector<std::int32_t>{2, 3, 4, 6}));
  EXPECT_EQ(CacheFiles(), (QStringList{"a b&c?d#e%.gif", "damaged.gif", "kept.gif", "scans.gif", "烟.gif"}));
  EXPECT_TRUE(pump.Picture(4).isNull());
  EXPECT_EQ(pump.Picture(5).size(), QSize(4, 4));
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
  RunPump();

  EXPECT_EQ(Outcomes(), (std::map<int, Outcome>{{1, Outcome::Failed}, {2, Outcome::Failed}, {3, Outcome::Stored}}));
  EXPECT_EQ(pump.Picture(2).size(), QSize(4, 4)) << "the cached icon was fetched again";
  EXPECT_LT(memory.RiseKiB(), 16 * 1024);
}

TEST_F(GoodsPicturePumpTest, LeavingMidTransferStoresNothingUntilTheNextTableFetchesIt) {
  server.Stall("/pics/1.gif");
  server.Serve("/pics/2.gif", PictureBytes());
  Queue({Entry(1, "1"), Entry(2, "2")});
  const platform::HttpLimits roomy = pump.limits;
  pump.limits = kGiveUp;
  EXPECT_TRUE(pump.Tick());
  pump.limits = roomy;
  ASSERT_TRUE(RunEventsUntil([&] { return !server.Requested().empty(); }, kTransferWaitMs));
  pump.Stop();
  EXPECT_FALSE(pump.Tick());
  RunEventsFor(kGiveUp.totalMs + 100);  // past the request's limits: a cancelled transfer never reports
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
