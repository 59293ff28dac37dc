#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <optional>

#include "platform/http/file_download.h"
#include "support/event_helpers.h"
#include "support/fake_http_client.h"
#include "support/real_http_client.h"
#include "http/loopback_http_server.h"

namespace {

using platform::DownloadResult;
using platform::FileDownload;

const QByteArray kConfiguration = "<r><matchinfo n=\"1\"/></r>";

// The check a caller with an announced digest makes.
std::function<bool(const QByteArray&)> Md5Is(const QByteArray& hex) {
  return [hex](const QByteArray& body) { return QCryptographicHash::hash(body, QCryptographicHash::Md5).toHex() == hex; };
}

QByteArray Md5Of(const QByteArray& body) {
  return QCryptographicHash::hash(body, QCryptographicHash::Md5).toHex();
}

// The umask of the process for as long as it lives.
class HeldUmask {
 public:
  explicit HeldUmask(mode_t mask) : earlier_(::umask(mask)) {}
  ~HeldUmask() { ::umask(earlier_); }
  HeldUmask(const HeldUmask&) = delete;
  HeldUmask& operator=(const HeldUmask&) = delete;

 private:
  mode_t earlier_;
};

// A download that must succeed has seconds and the test tens of seconds to wait for it; one that
// must time out has a short limit of its own.
constexpr int kWaitMs = 60000;
constexpr platform::HttpLimits kQuickToGiveUp{.maxBytes = 1000, .timeoutMs = 100};

class HttpDownloadTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(folder.isValid());
    server.Serve("/match.xml", kConfiguration);
  }

  // Runs a download to its end.
  std::optional<DownloadResult> Download(FileDownload download) {
    std::optional<DownloadResult> got;
    if (platform::DownloadToFile(client, std::move(download), [&](const DownloadResult& r) { got = r; }) == 0) {
      return std::nullopt;
    }
    EXPECT_TRUE(RunEventsUntil([&] { return got.has_value(); }, kWaitMs));
    return got;
  }

  QString Target(const QString& name = "match.xml") const { return folder.filePath(name); }

  static void Write(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
  }

  static QByteArray Read(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(missing)");
  }

  // Every name in the folder, hidden ones too.
  QStringList Names() const {
    return QDir(folder.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
  }

  LoopbackHttpServer server;
  platform::OnDemandHttpClient client = RealHttpClient({.maxBytes = 1000, .timeoutMs = 10000});
  QTemporaryDir folder;
};

TEST_F(HttpDownloadTest, ABodyThatPassesItsCheckReplacesTheTarget) {
  const QByteArray picture = "GIF89a picture";
  server.Serve("/3.gif", picture);
  Write(Target(), "old configuration");
  // A program in the target's place: the body takes its mode, whatever the umask, but never as a
  // program.
  const HeldUmask umask(022);
  constexpr QFile::Permissions kPlain =
      QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::WriteGroup | QFile::ReadOther;
  constexpr QFile::Permissions kRun = QFile::ExeOwner | QFile::ExeUser | QFile::ExeGroup | QFile::ExeOther;
  ASSERT_TRUE(QFile::setPermissions(Target(), kPlain | kRun));
  QByteArray checked;
  const auto got = Download({server.Url("/match.xml"), Target(), [&](const QByteArray& body) {
                               checked = body;
                               return Md5Is(Md5Of(kConfiguration))(body);
                             }});
  ASSERT_TRUE(got);
  EXPECT_TRUE(got->ok) << got->error.toStdString();
  EXPECT_EQ(got->status, 200);
  EXPECT_EQ(checked, kConfiguration);
  EXPECT_EQ(Read(Target()), kConfiguration);
  EXPECT_EQ(QFile::permissions(Target()) & (kPlain | kRun), kPlain);

  // A second download into a file that did not exist.
  const auto second = Download({server.Url("/3.gif"), Target("3.gif"), Md5Is(Md5Of(picture))});
  ASSERT_TRUE(second && second->ok);
  EXPECT_EQ(Read(Target("3.gif")), picture);
  EXPECT_EQ(Names(), QStringList({"3.gif", "match.xml"}));
}

TEST_F(HttpDownloadTest, AFailedDownloadKeepsTheOldTargetAndLeavesNoTemporaryFile) {
  server.Serve("/error.xml", "server error page", 500);
  server.Serve("/big.xml", QByteArray(1001, 'x'));
  server.Stall("/slow.xml");
  const struct {
    const char* name;
    FileDownload download;
    int status;
  } kCases[] = {
      {"a failed check", {server.Url("/match.xml"), Target(), Md5Is("0123456789abcdef0123456789abcdef")}, 200},
      {"no check", {server.Url("/match.xml"), Target(), {}}, 200},
      {"not found", {server.Url("/missing.xml"), Target(), Md5Is(Md5Of(""))}, 404},
      {"a server error", {server.Url("/error.xml"), Target(), Md5Is(Md5Of("server error page"))}, 500},
      {"over the client's cap", {server.Url("/big.xml"), Target(), Md5Is(Md5Of(QByteArray(1001, 'x')))}, 0},
      {"over this download's cap",
       {server.Url("/match.xml"), Target(), Md5Is(Md5Of(kConfiguration)), platform::HttpLimits{.maxBytes = 10}},
       0},
      {"a time-out", {server.Url("/slow.xml"), Target(), Md5Is(Md5Of("")), kQuickToGiveUp}, 0},
      {"a folder that does not exist",
       {server.Url("/match.xml"), folder.filePath("gone/match.xml"), Md5Is(Md5Of(kConfiguration))},
       200},
  };
  for (const auto& c : kCases) {
    Write(Target(), "old configuration");
    const auto got = Download(c.download);
    ASSERT_TRUE(got) << c.name;
    EXPECT_FALSE(got->ok) << c.name;
    EXPECT_EQ(got->status, c.status) << c.name;
    EXPECT_FALSE(got->error.isEmpty()) << c.name;
    EXPECT_EQ(Read(Target()), "old configuration") << c.name;
    EXPECT_EQ(Names(), QStringList{"match.xml"}) << c.name;
  }
}

// A symbolic link at the target, to a file outside or to a name that does not exist yet, is replaced
// by the downloaded file: what it points to is neither written nor created, and the new file is
// nobody's program. A folder in the target's place fails the store and stays as it was.
TEST_F(HttpDownloadTest, ALinkAtTheTargetIsReplacedNeverWrittenThrough) {
  QTemporaryDir outside;
  ASSERT_TRUE(outside.isValid());
  const QString precious = outside.filePath("precious");
  Write(precious, "the player's own file");
  ASSERT_TRUE(QFile::setPermissions(precious, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
  const HeldUmask umask(027);
  const struct {
    const char* name;
    QString pointsTo;
  } kCases[] = {{"a link to a file outside", precious}, {"a link to a name outside", outside.filePath("new")}};
  for (const auto& k : kCases) {
    QFile::remove(Target());
    ASSERT_TRUE(QFile::link(k.pointsTo, Target())) << k.name;
    const auto got = Download({server.Url("/match.xml"), Target(), Md5Is(Md5Of(kConfiguration))});
    ASSERT_TRUE(got && got->ok) << k.name;
    const QFileInfo stored(Target());
    EXPECT_FALSE(stored.isSymLink()) << k.name;
    EXPECT_EQ(Read(Target()), kConfiguration) << k.name;
    struct stat st {};
    ASSERT_EQ(::lstat(QFile::encodeName(Target()).constData(), &st), 0) << k.name;
    EXPECT_EQ(st.st_mode & 07777, 0640) << k.name;
    EXPECT_EQ(Names(), QStringList{"match.xml"}) << k.name;
  }
  EXPECT_EQ(Read(precious), "the player's own file");
  EXPECT_EQ(QFile::permissions(precious) & (QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner),
            QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
  EXPECT_EQ(QDir(outside.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
            QStringList{"precious"});

  ASSERT_TRUE(QDir(folder.path()).mkdir("folder"));
  const auto refused = Download({server.Url("/match.xml"), Target("folder"), Md5Is(Md5Of(kConfiguration))});
  ASSERT_TRUE(refused);
  EXPECT_FALSE(refused->ok);
  EXPECT_FALSE(refused->error.isEmpty());
  EXPECT_TRUE(QFileInfo(Target("folder")).isDir());
  EXPECT_EQ(Names(), (QStringList{"folder", "match.xml"}));
}

TEST_F(HttpDownloadTest, ACancelledDownloadNeverReportsAndWritesNothing) {
  server.Stall("/slow.xml");
  server.Serve("/next.xml", kConfiguration);
  Write(Target(), "old configuration");
  bool reported = false;
  // A cancelled download is given all the time it may want: only the cancel may end it.
  const auto start = [&](const char* path) {
    return platform::DownloadToFile(client,
                                    {server.Url(path), Target(), [](const QByteArray&) { return true; },
                                     platform::HttpLimits{.maxBytes = 1000, .timeoutMs = kWaitMs}},
                                    [&](const DownloadResult&) { reported = true; });
  };
  // One cancelled at once, one while the server keeps it waiting.
  client.Cancel(start("/match.xml"));
  const auto waiting = start("/slow.xml");
  ASSERT_TRUE(RunEventsUntil(
      [&] { return !server.Requested().empty() && server.Requested().back() == "/slow.xml"; }, kWaitMs));
  client.Cancel(waiting);
  // The cancel lets the connection go, and a download after it runs to its end: a report of either
  // cancelled one would have come by then.
  ASSERT_TRUE(RunEventsUntil([&] { return !server.LetGo().empty(); }, kWaitMs));
  EXPECT_EQ(server.LetGo(), std::vector<QString>{"/slow.xml"});
  const auto next = Download({server.Url("/next.xml"), Target("next.xml"), Md5Is(Md5Of(kConfiguration))});
  ASSERT_TRUE(next && next->ok);
  EXPECT_FALSE(reported);
  EXPECT_EQ(Read(Target()), "old configuration");
  EXPECT_EQ(Names(), QStringList({"match.xml", "next.xml"}));
}

TEST_F(HttpDownloadTest, TakesItsOwnLimitsOrTheClientsAndRefusesOtherAddresses) {
  FakeHttpClient fake;
  const auto accept = [](const QByteArray&) { return true; };
  std::optional<DownloadResult> got;
  platform::DownloadToFile(fake, {"http://example.test/a.gif", Target("a.gif"), accept, platform::HttpLimits{.maxBytes = 64 * 1024, .timeoutMs = 5000}},
                           [&](const DownloadResult& r) { got = r; });
  EXPECT_EQ(fake.PendingLimits().maxBytes, 64 * 1024);
  EXPECT_EQ(fake.PendingLimits().timeoutMs, 5000);
  fake.Answer({true, "GIF89a", {}, 200});
  ASSERT_TRUE(got && got->ok);
  EXPECT_EQ(Read(Target("a.gif")), "GIF89a");

  platform::DownloadToFile(fake, {"https://example.test/b.gif", Target("b.gif"), accept}, [](const DownloadResult&) {});
  EXPECT_EQ(fake.PendingLimits().maxBytes, fake.DefaultLimits().maxBytes);

  EXPECT_EQ(platform::DownloadToFile(fake, {"file:///etc/passwd", Target("c"), accept},
                                     [](const DownloadResult&) { ADD_FAILURE(); }),
            0);
}

}  // namespace
