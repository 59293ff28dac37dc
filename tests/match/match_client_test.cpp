// The tournaments on a client of the fake platform: the configuration announce with its checked
// download, the decoded commands reaching the table window's controls, the clock on the main tick,
// and the tournament lines of the start, the leave and the closing.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QCryptographicHash>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <map>

#include "app/exit_form.h"
#include "http/loopback_http_server.h"
#include "launch/launch_arguments.h"
#include "match/list_panel.h"
#include "match/match.h"
#include "match/match_controls.h"
#include "match/match_messages.h"
#include "match/match_panels.h"
#include "platform/hall/hall_messages.h"
#include "platform/text/gbk_codec.h"
#include "protocol/match_messages.h"
#include "rewards/goods_catalog_load.h"
#include "rewards/rewards.h"
#include "support/event_helpers.h"
#include "support/goods_catalog_folder.h"
#include "support/hall_fixture.h"
#include "support/holding_name_server.h"
#include "support/process_counts.h"
#include "support/real_http_client.h"
#include "support/scoped_lookup_sources.h"
#include "table/seat_controls.h"
#include "table/table.h"

namespace match {
namespace {

using namespace protocol;

const QByteArray kFile =
    "<?xml version=\"1.0\"?><cfg><room_chip n=\"1\"><roomchipnum1 id=\"other\" num=\"50\"/></room_chip>"
    "<matchinfo n=\"1\"><m1 id=\"5\" na=\"daily\" rm=\"r\" mtype=\"1\" ex=\"g:100\" ut=\"50\" utl=\"10\" "
    "des=\"d\" "
    "rl=\"l\" pz=\"1;g:100\"/></matchinfo></cfg>";

constexpr std::uint32_t kTen = 36000;  // 10:00:00 in server seconds

std::string Md5(const QByteArray& bytes) {
  return QCryptographicHash::hash(bytes, QCryptographicHash::Md5).toHex().toUpper().toStdString();
}

class MatchClient : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(folder.isValid());
    s.c.programFolder = folder.path().toStdString();
  }
  void Announce(const std::string& address, const std::string& md5 = Md5(kFile), std::uint32_t roomBase = 0) {
    Decode(MakeMatchConfigAnnounceFrame({.md5Gbk = md5, .addressGbk = address, .roomBase = roomBase}));
  }
  void Decode(const CommandFrame& frame) { s.c.commandRoutes().Dispatch(s.c, frame); }
  // The configuration "m.xml" in its folder.
  QString ConfigFile() const { return folder.filePath("match/m.xml"); }
  void Write(const QByteArray& bytes) {
    ASSERT_TRUE(QDir(folder.path()).mkpath("match"));
    QFile file(ConfigFile());
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
  }
  bool FileHolds(const QByteArray& bytes) {
    QFile file(ConfigFile());
    return file.open(QIODevice::ReadOnly) && file.readAll() == bytes;
  }
  // The file in place, announced, and the list of tournament 5 made usable with the start at
  // `start` and the player signed up for it when `signedUp`.
  void MakeListReady(std::uint32_t start, bool signedUp) {
    Write(kFile);
    Announce("http://host/m.xml");
    Decode(MakeMatchCurrentListFrame({.entries = {{.matchId = 5, .startTime = start, .duration = 600}}}));
    MatchOwnSignUps own;
    if (signedUp) own.entries.push_back({.matchId = 5, .startTime = start, .state = 0});
    Decode(MakeMatchOwnSignUpsFrame(own));
    ASSERT_TRUE(state().matchConfigReady);
  }
  // Both lines of the system notice list.
  std::vector<QString> SystemLines() {
    std::vector<QString> lines = s.Sysmsg(0);
    for (const QString& line : s.Sysmsg(1)) lines.push_back(line);
    return lines;
  }
  MatchState& state() { return s.c.match().state; }
  MatchControls& controls() { return s.c.match().controls(); }

  QTemporaryDir folder;
  HallScene s;
};

TEST_F(MatchClient, AFileOfTheAnnouncedDigestIsReadAtOnce) {
  Write(kFile);
  Announce("http://host/files/ m.xml ", Md5(kFile), 0);
  EXPECT_EQ(state().MatchFileName, "m.xml") << "the last part of the address, blanks trimmed";
  EXPECT_TRUE(state().MatchEnabled) << "an upper-case digest matches";
  EXPECT_TRUE(state().matchConfigLoaded);
  EXPECT_FALSE(state().matchDownloading);
  ASSERT_EQ(state().AllMatch.size(), 1u);
  EXPECT_EQ(state().RoomChips, (std::vector<RoomChip>{{"other", 50}}));
  EXPECT_EQ(state().roomReserve, 200) << "a room base of 0 counts as 200";
  EXPECT_EQ(s.p.http.PendingCount(), 0);
}

// The catalogue the start-up read from the hall's folder names the goods of entry fees and prizes,
// in the definitions and on the detail of the list.
TEST_F(MatchClient, EntryFeesAndPrizesNameGoodsOfTheHallsCatalogue) {
  rewards::GoodsState& goods = s.c.rewards().state.goods;
  goods.siteNumber = 1;
  goods.hallBaseDir = GoodsCatalogFolder(goods.siteNumber);
  ASSERT_TRUE(rewards::InitGoodsPicPaths(goods).missing.isEmpty());
  ASSERT_EQ(rewards::GetAllGoods(goods), catalog::CatalogStatus::Read);
  QByteArray file = kFile;
  file.replace("ex=\"g:100\"", "ex=\"g:100;4:1\"").replace("pz=\"1;g:100\"", "pz=\"1;g:5000;4:2|2;g:100\"");
  Write(file);
  Announce("http://host/m.xml", Md5(file));
  ASSERT_EQ(state().AllMatch.size(), 1u);
  EXPECT_EQ(state().AllMatch[0].exText, "100金币+1参赛券");
  EXPECT_EQ(state().AllMatch[0].PrizeTable[0].prize, "5000金币+2张参赛券");

  Decode(MakeMatchCurrentListFrame({.entries = {{.matchId = 5, .startTime = kTen, .duration = 600}}}));
  Decode(MakeMatchOwnSignUpsFrame({}));
  ImgShowMatch_MouseDown(s.c);
  const MatchPanels& p = *s.c.match().panels;
  EXPECT_EQ(p.LblShowInfo[3].Caption, "100金币+1参赛券");
  EXPECT_EQ(p.LblPrizeInfo[0].Caption, "第1名: 5000金币+2张参赛券");
}

// A configuration is named by letters, digits, "_" and "-" ending in ".xml"; any other name, such
// as one of the program's own files, keeps tournaments off and fetches nothing.
TEST_F(MatchClient, AddressesThatNameNoConfigurationKeepTournamentsOff) {
  for (const std::string address :
       {"http://host/..", "http://host/.hidden", "http://host/a b.xml", "http://host/",
        "http://host/%2e%2e%2fx.xml", "http://host/a\\..\\b.xml", "http://host/tolvek-table",
        "http://host/site.ini", "http://host/info.mv", "http://host/.xml", "http://host/a.b.xml",
        "http://host/m.xml.sh", "http://host/m.xml/"}) {
    state().MatchEnabled = true;
    controls().ImgShowMatch.Visible = true;
    Announce(address);
    EXPECT_EQ(state().MatchFileName, "") << address;
    EXPECT_FALSE(state().MatchEnabled) << address;
    EXPECT_FALSE(controls().ImgShowMatch.Visible) << address;
    EXPECT_EQ(s.p.http.PendingCount(), 0) << address;
  }
  Write(kFile);
  Announce("m.xml");
  EXPECT_TRUE(state().MatchEnabled) << "an address without \"/\" names the file itself";
  ASSERT_TRUE(QFile::rename(ConfigFile(), folder.filePath("match/Pelsa_match-2.XML")));
  Announce("http://host/Pelsa_match-2.XML");
  EXPECT_TRUE(state().MatchEnabled);
}

TEST_F(MatchClient, EmptyAddressOrDigestSwitchesOff) {
  for (const auto& [address, md5] :
       {std::pair<std::string, std::string>{"", Md5(kFile)}, {"http://host/m.xml", "  "}}) {
    state().MatchEnabled = true;
    controls().ImgShowMatch.Visible = true;
    controls().ImgShowMatch.Enabled = true;
    Announce(address, md5);
    EXPECT_FALSE(state().MatchEnabled) << address;
    EXPECT_FALSE(controls().ImgShowMatch.Visible || controls().ImgShowMatch.Enabled) << address;
    EXPECT_EQ(s.p.http.PendingCount(), 0) << address;
  }
}

TEST_F(MatchClient, AMissingFileIsDownloadedAndCountsFromTheNextAnnounce) {
  Announce("http://host/m.xml", Md5(kFile), 300);
  EXPECT_EQ(state().roomReserve, 300);
  EXPECT_TRUE(state().matchDownloading);
  EXPECT_FALSE(state().MatchEnabled);
  ASSERT_EQ(s.p.http.PendingCount(), 1);
  EXPECT_EQ(s.p.http.PendingUrl(), "http://host/m.xml");
  EXPECT_EQ(s.p.http.PendingLimits().maxBytes, 4 * 1024 * 1024)
      << "the body is capped at the XML reader's size";
  EXPECT_EQ(s.p.http.PendingLimits().timeoutMs, 30000);
  EXPECT_EQ(s.p.http.PendingLimits().totalMs, 120000) << "two minutes for up to 4 MB";

  // Commands decoded while the file downloads: the list never becomes ready.
  Decode(MakeMatchCurrentListFrame({.entries = {{.matchId = 5, .startTime = kTen, .duration = 60}}}));
  Decode(MakeMatchOwnSignUpsFrame({}));
  EXPECT_FALSE(state().matchConfigReady);
  EXPECT_FALSE(controls().ImgShowMatch.Visible);

  ASSERT_TRUE(s.p.http.Answer({.ok = true, .body = kFile, .error = {}, .status = 200}));
  ASSERT_TRUE(RunEventsUntil([&] { return !state().matchDownloading; }));
  EXPECT_TRUE(FileHolds(kFile));
  EXPECT_FALSE(state().MatchEnabled) << "the file counts from the next announce";

  Announce("http://host/m.xml");
  EXPECT_TRUE(state().MatchEnabled);
  Decode(MakeMatchCurrentListFrame({.entries = {{.matchId = 5, .startTime = kTen, .duration = 60}}}));
  Decode(MakeMatchOwnSignUpsFrame({}));
  EXPECT_TRUE(state().matchConfigReady);
  EXPECT_TRUE(controls().ImgShowMatch.Visible);
  EXPECT_TRUE(controls().ImgShowMatch.Enabled);
  EXPECT_TRUE(controls().ImgOpenMatchBtn.Visible);
}

// A symbolic link at the configuration's place, to a file outside the folder: the announced file is
// fetched in its place, and the file the link points to keeps its bytes.
TEST_F(MatchClient, ALinkAtTheFilesPlaceIsReplacedNeverWrittenThrough) {
  const QString outside = folder.filePath("kept.txt");
  {
    QFile kept(outside);
    ASSERT_TRUE(kept.open(QIODevice::WriteOnly));
    kept.write("the player's own file");
  }
  ASSERT_TRUE(QDir(folder.path()).mkpath("match"));
  ASSERT_TRUE(QFile::link(outside, ConfigFile()));
  Announce("http://host/m.xml");
  ASSERT_TRUE(state().matchDownloading);
  ASSERT_TRUE(s.p.http.Answer({.ok = true, .body = kFile, .error = {}, .status = 200}));
  ASSERT_TRUE(RunEventsUntil([&] { return !state().matchDownloading; }));
  EXPECT_FALSE(QFileInfo(ConfigFile()).isSymLink());
  EXPECT_TRUE(FileHolds(kFile));
  QFile kept(outside);
  ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
  EXPECT_EQ(kept.readAll(), "the player's own file");
}

TEST_F(MatchClient, ABodyOfAnotherDigestIsNotCommitted) {
  Write("old");
  Announce("http://host/m.xml");
  ASSERT_TRUE(s.p.http.Answer({.ok = true, .body = "<cfg/>", .error = {}, .status = 200}));
  ASSERT_TRUE(RunEventsUntil([&] { return s.c.match().download == 0; }));
  EXPECT_TRUE(FileHolds("old"));
  EXPECT_TRUE(state().matchDownloading);
  Announce("http://host/m.xml");
  EXPECT_FALSE(state().MatchEnabled);
  EXPECT_EQ(s.p.http.PendingCount(), 1) << "asked again";
}

// A server announcing a new name again and again cannot fill the disk: once a configuration is
// stored and checked, or found in place with its digest, the earlier ones go. A body that fails its
// check, and files that are no configuration, take nothing away.
TEST_F(MatchClient, OnlyTheConfigurationInUseStaysInItsFolder) {
  const auto names = [&] { return QDir(folder.filePath("match")).entryList(QDir::Files | QDir::Hidden); };
  Write(kFile);
  {
    QFile notes(folder.filePath("match/notes.txt"));
    ASSERT_TRUE(notes.open(QIODevice::WriteOnly));
  }
  Announce("http://host/m.xml");
  EXPECT_EQ(names(), (QStringList{"m.xml", "notes.txt"}));

  for (int i = 1; i <= 12; ++i) {
    SCOPED_TRACE(i);
    QByteArray file = kFile;
    file.replace("daily", "daily " + QByteArray::number(i));
    const std::string address = "http://host/m" + std::to_string(i) + ".xml";
    Announce(address, Md5(file));
    ASSERT_TRUE(s.p.http.Answer({.ok = true, .body = file, .error = {}, .status = 200}));
    ASSERT_TRUE(RunEventsUntil([&] { return !state().matchDownloading; }));
    Announce(address, Md5(file));
    EXPECT_TRUE(state().MatchEnabled);
    EXPECT_EQ(names(), (QStringList{QString("m%1.xml").arg(i), "notes.txt"}));
  }

  Announce("http://host/other.xml");
  ASSERT_TRUE(s.p.http.Answer({.ok = true, .body = "<cfg/>", .error = {}, .status = 200}));
  ASSERT_TRUE(RunEventsUntil([&] { return s.c.match().download == 0; }));
  EXPECT_EQ(names(), (QStringList{"m12.xml", "notes.txt"})) << "a body of another digest";
}

// A seated program whose downloads go through the real HTTP module into a folder of its own, and
// whose host names the test's name server is asked for.
class MatchConfigDownload : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(folder.isValid());
    Scene::LayOut(c, p.camera);
    Scene::SeatBesideHall(c, p.hallLink, "own");
    c.programFolder = folder.path().toStdString();
  }

  QTemporaryDir folder;
  HoldingNameServer names;
  const ScopedLookupSources sources{names.Address()};
  platform::OnDemandHttpClient http = RealHttpClient();
  FakePlatform p;
  platform::Platform platform = p.With(p.socket, p.hallLink, http);
  app::Program c{platform};
};

// A hostile server announces files of the program folder by name, each served with its digest
// right: the program, the site settings, the record and a file of the program's that ends in
// ".xml". None is replaced, no file downloaded can run, and a configuration of its own name is
// still fetched into its folder and read from there.
TEST_F(MatchConfigDownload, AnAnnounceNamingTheProgramsFilesReplacesNone) {
  LoopbackHttpServer server;

  const QByteArray script = "#!/bin/sh\necho the server's script\n";
  constexpr QFile::Permissions kProgram = QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner;
  const std::map<QString, QFile::Permissions> kOwnFiles = {
      {"tolvek-table", kProgram},
      {"site.ini", QFile::ReadOwner | QFile::WriteOwner},
      {"info.mv", QFile::ReadOwner | QFile::WriteOwner},
      {"jadetask.xml", QFile::ReadOwner | QFile::WriteOwner}};
  for (const auto& [name, permissions] : kOwnFiles) {
    QFile file(folder.filePath(name));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("the program's own " + name.toUtf8());
    file.close();
    ASSERT_TRUE(file.setPermissions(permissions));
    server.Serve("/files/" + name, script);
    c.commandRoutes().Dispatch(
        c, MakeMatchConfigAnnounceFrame(
               {.md5Gbk = Md5(script), .addressGbk = server.Url("/files/" + name).toStdString()}));
    ASSERT_TRUE(RunEventsUntil([&] { return c.match().download == 0; })) << name.toStdString();
    EXPECT_FALSE(c.match().state.MatchEnabled) << name.toStdString();
  }
  for (const auto& [name, permissions] : kOwnFiles) {
    QFile file(folder.filePath(name));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), "the program's own " + name.toUtf8());
    EXPECT_EQ(file.permissions() & ~(QFile::ReadUser | QFile::WriteUser | QFile::ExeUser), permissions);
  }
  for (QDirIterator it(folder.path(), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
       it.hasNext();) {
    const QFileInfo file(it.next());
    if (file.fileName() != "tolvek-table") EXPECT_FALSE(file.isExecutable()) << file.filePath().toStdString();
  }

  server.Serve("/files/pelsa_match.xml", kFile);
  const auto announce = [&] {
    c.commandRoutes().Dispatch(
        c, MakeMatchConfigAnnounceFrame(
               {.md5Gbk = Md5(kFile), .addressGbk = server.Url("/files/pelsa_match.xml").toStdString()}));
  };
  announce();
  ASSERT_TRUE(RunEventsUntil([&] { return !c.match().state.matchDownloading; }));
  EXPECT_EQ(c.match().state.MatchFileName, "pelsa_match.xml");
  QFile stored(folder.filePath("match/pelsa_match.xml"));
  ASSERT_TRUE(stored.open(QIODevice::ReadOnly));
  EXPECT_EQ(stored.readAll(), kFile);
  announce();
  EXPECT_TRUE(c.match().state.MatchEnabled);
  EXPECT_EQ(c.match().state.AllMatch.size(), 1u);
  EXPECT_EQ(server.Requested().back(), "/files/pelsa_match.xml");
}

// Announces naming a fresh host each time, whose lookup never ends: each replaces the download
// before, whose lookup ends with it, so however many come, one lookup is alive.
TEST_F(MatchConfigDownload, AnnouncesReplacingADownloadStillLookingUpKeepOneLookupAlive) {
  const auto host = [](int n) { return "cfg" + std::to_string(n) + ".held.test"; };
  const auto announce = [&](int n) {
    c.commandRoutes().Dispatch(c, MakeMatchConfigAnnounceFrame(
                                      {.md5Gbk = Md5(kFile), .addressGbk = "http://" + host(n) + "/m.xml"}));
  };
  announce(0);
  ASSERT_TRUE(RunEventsUntil([&] { return names.TimesAsked(host(0)) > 0; }));
  const int descriptors = DescriptorCount();
  constexpr int kAnnounces = 100;
  for (int n = 1; n <= kAnnounces; ++n) announce(n);
  ASSERT_TRUE(RunEventsUntil([&] { return names.TimesAsked(host(kAnnounces)) > 0; }));
  for (int n = 1; n <= kAnnounces; ++n) EXPECT_GT(names.TimesAsked(host(n)), 0) << host(n);
  EXPECT_NE(c.match().download, 0) << "the last download still waits for its lookup";
  EXPECT_LE(DescriptorCount(), descriptors + 4) << "one lookup's socket, not a hundred";
}

// A transfer that never answers or fails keeps the list unusable; the next announce asks once more
// instead of stacking requests, and the client's end drops the transfer.
TEST_F(MatchClient, AnUnansweredOrFailedDownloadLeavesTheListUnusable) {
  Announce("http://host/m.xml");
  Announce("http://host/m.xml");
  EXPECT_EQ(s.p.http.PendingCount(), 1);
  ASSERT_TRUE(s.p.http.Answer({.ok = false, .body = {}, .error = QStringLiteral("time-out"), .status = 0}));
  ASSERT_TRUE(RunEventsUntil([&] { return s.c.match().download == 0; }));
  EXPECT_TRUE(state().matchDownloading);
  EXPECT_FALSE(QFile::exists(ConfigFile()));

  Announce("http://host/m.xml");
  ASSERT_EQ(s.p.http.PendingCount(), 1);
  s.c.match().CancelDownload();
  EXPECT_EQ(s.p.http.PendingCount(), 0);
  Decode(MakeMatchCurrentListFrame({.entries = {{.matchId = 5, .startTime = kTen, .duration = 60}}}));
  Decode(MakeMatchOwnSignUpsFrame({}));
  EXPECT_FALSE(state().matchConfigReady);
}

TEST_F(MatchClient, AFileThatIsNoConfigurationSwitchesOff) {
  const QByteArray broken = "<cfg><matchinfo n=\"1\"/></cfg>";
  Write(broken);
  Announce("http://host/m.xml", Md5(broken));
  EXPECT_FALSE(state().MatchEnabled);
  EXPECT_FALSE(state().matchConfigLoaded);
  EXPECT_TRUE(state().AllMatch.empty());
  EXPECT_EQ(s.p.http.PendingCount(), 0) << "the digest matched: nothing to fetch";
}

// The server never sends 47 to this client; what it does is pinned here.
TEST_F(MatchClient, SeatScoresOfTheMatchTable) {
  table::TableState& t = s.c.table().state;
  t.seatEventCount = 3;
  t.Seats[0].SeatBit = 4;
  t.Seats[4].SeatBit = 2;
  MsgDecode_47(s.c, MakeMatchSeatScoresFrame({.matchValue = 12, .seats = {{"a", 5, 1}, {"b", 3, 2}}}));
  EXPECT_EQ(state().MatchSeat[1].username, "b");
  EXPECT_EQ(state().MatchSeat[1].match_score, 3);
  EXPECT_EQ(state().MatchSeat[1].match_sort, 2);
  EXPECT_EQ(controls().lbl_matchinfo[2].Caption, "12");
  EXPECT_EQ(t.seatEventCount, 0);
  EXPECT_EQ(t.Seats[0].SeatBit, 0);
  EXPECT_EQ(t.Seats[4].SeatBit, 2) << "position 4 keeps its seat bit";
  CommandFrame tooMany = MakeMatchSeatScoresFrame({.matchValue = 99});
  tooMany.setU8(24, 5);
  MsgDecode_47(s.c, tooMany);
  EXPECT_EQ(controls().lbl_matchinfo[2].Caption, "12") << "a frame outside the ranges changes nothing";
}

TEST_F(MatchClient, StartAndEndReachTheRankingControlsTheChatAndTheTicker) {
  MakeListReady(kTen, true);
  EXPECT_TRUE(controls().ImgShowMatch.Visible);
  controls().Pic_sortDetail.Visible = true;
  controls().ImgRefresh.Visible = false;
  controls().ImgRefresh.Enabled = false;
  controls().ImgRefresh.Tag = QStringLiteral("2");

  Decode(MakeMatchStartOrEndFrame({.matchId = 5, .startTime = kTen, .state = kMatchStarts}));
  EXPECT_TRUE(controls().ImgShowSort.Visible && controls().ImgShowSort.Enabled);
  EXPECT_TRUE(controls().ImgRefresh.Visible && controls().ImgRefresh.Enabled);
  EXPECT_EQ(controls().ImgRefresh.Tag, "0");
  EXPECT_FALSE(controls().Pic_sortDetail.Visible) << "a new run closes the old ranking";
  EXPECT_THAT(SystemLines(), ::testing::Contains(QStringLiteral("10:00:00比赛开始了！")));

  Decode(MakeMatchStartOrEndFrame({.matchId = 5, .startTime = kTen, .state = kMatchEnds}));
  EXPECT_FALSE(controls().ImgRefresh.Visible || controls().ImgRefresh.Enabled);
  EXPECT_THAT(SystemLines(), ::testing::Contains(QStringLiteral("10:00:00比赛结束了！")));

  Decode(MakeMarqueeFrame(platform::text::EncodeGbk("今晚加赛")));
  EXPECT_EQ(controls().moveWord1.Add(QStringLiteral("next")), 2) << "the marquee line was queued first";
}

// The tick runs the clock: an automatic sign-up goes out, and a ranking request of 15.5 s ago
// frees the refresh button of the open ranking.
TEST_F(MatchClient, TheClockOnTheTickSignsUpAndFreesTheRefreshButton) {
  s.Connect();
  s.StartLoop();
  s.p.clock.Advance(1000);  // a stamp of 0 means none
  s.c.data.loggedIn = true;
  MakeListReady(kTen + 30, false);
  Decode(MakeAutoSignUpLeadFrame(60));
  Decode(MakeServerTimeFrame(kTen));
  controls().Pic_sortDetail.Visible = true;
  controls().ImgRefresh.Visible = true;
  controls().ImgRefresh.Enabled = false;
  state().sortRequestTick = s.p.clock.Ticks();

  s.Tick();
  std::vector<std::uint32_t> signUps;
  for (const CommandFrame& frame : s.SentOnceWritten()) {
    if (frame.commandCode() == CommandCode::MatchSignUp) signUps.push_back(ReadRequestedMatchId(frame));
  }
  EXPECT_EQ(signUps, std::vector<std::uint32_t>{5});
  EXPECT_FALSE(controls().ImgRefresh.Enabled);

  s.p.clock.Advance(15500);
  s.Tick(20);
  EXPECT_TRUE(controls().ImgRefresh.Enabled);
  EXPECT_EQ(controls().ImgRefresh.Tag, "0");
  EXPECT_EQ(state().sortRequestTick, 0u);
}

// The clock writes the match-table view of a run signed up for into labels that stay within that
// view's hidden panel, off the normal table.
TEST_F(MatchClient, TheClockWritesTheMatchTableViewWithinItsHiddenPanel) {
  s.Connect();
  s.StartLoop();
  s.p.clock.Advance(1000);  // a stamp of 0 means none
  s.c.data.loggedIn = true;
  MakeListReady(kTen, true);
  Decode(MakeMatchSignUpCountFrame({.matchId = 5, .startTime = kTen, .count = 7}));
  Decode(MakeMatchStartOrEndFrame({.matchId = 5, .startTime = kTen, .state = kMatchStarts}));
  controls().lbl_matchtime.Visible = true;
  Decode(MakeServerTimeFrame(kTen + 100));
  s.Tick();
  EXPECT_EQ(controls().lbl_matchinfo[0].Caption, "00:08:20");
  EXPECT_EQ(controls().lbl_matchinfo[1].Caption, "7");
  EXPECT_FALSE(controls().lbl_matchtime.Visible);
  for (int i = 0; i <= 2; ++i) {
    EXPECT_FALSE(controls().lbl_matchinfo[i].widget()->isVisibleTo(s.c.mainForm().Pic1.widget())) << i;
  }
}

// Both ways out of a table put the tournament controls away; only the exit dialog marks the program
// as closing, and the hall's next connection clears the mark.
TEST_F(MatchClient, LeavingPutsTheTournamentControlsAwayAndTheDialogMarksTheClosing) {
  struct Case {
    const char* name;
    void (*leave)(HallScene&);
    bool closing;
  };
  const Case kCases[] = {
      {"the hall's leave", [](HallScene& h) { h.Deliver(platform::kHallLeave); }, false},
      {"the exit dialog", [](HallScene& h) { app::frmExit::pbCloseMe_Click(h.c); }, true},
  };
  for (const Case& k : kCases) {
    SCOPED_TRACE(k.name);
    HallScene h;
    h.Connect();
    h.StartLoop();
    MatchControls& m = h.c.match().controls();
    for (forms::Control* shown :
         std::initializer_list<forms::Control*>{&m.ImgShowMatch, &m.ImgShowSort, &m.ImgOpenMatchBtn,
                                                &m.Pic_matchDetail, &m.Pic_sortDetail, &m.lbl_matchtime}) {
      shown->Visible = true;
      shown->Enabled = true;
    }
    m.lbl_matchtime.Caption = QStringLiteral("10:00");

    k.leave(h);
    for (forms::Control* button :
         std::initializer_list<forms::Control*>{&m.ImgShowMatch, &m.ImgShowSort, &m.ImgOpenMatchBtn}) {
      EXPECT_FALSE(button->Visible || button->Enabled);
    }
    EXPECT_FALSE(m.Pic_matchDetail.Visible || m.Pic_sortDetail.Visible);
    EXPECT_FALSE(m.lbl_matchtime.Visible);
    EXPECT_EQ(m.lbl_matchtime.Caption, "");
    EXPECT_EQ(h.c.appClosing, k.closing);

    h.Deliver(platform::kHallConnect);
    EXPECT_FALSE(h.c.appClosing);
  }
}

// The start gives the normal table: type 1, the tournament seat labels and the match-table panel
// hidden, the gold and level labels where a seat's own labels stand.
TEST(MatchStart, TheStartChoosesTheNormalTableView) {
  launch::LaunchArguments a;
  a.loginName = "player1";
  a.launchPassword = "secret";
  a.serverHost = "10.0.0.7";
  a.serverPort = 4000;
  a.hallTitle = launch::kDefaultHallTitle;
  a.hallBaseDir = GoodsCatalogFolder(a.siteNumber);
  FakePlatform p;
  p.hallLink.AddWindow(launch::kDefaultHallTitle);
  app::Program c(p.platform);
  c.Start(*launch::BuildLaunchLine(a));
  ASSERT_FALSE(p.processEnd.endCode);
  EXPECT_EQ(c.match().state.G_MatchType, 1);
  EXPECT_FALSE(c.match().controls().pic_matchinfo.Visible);
  EXPECT_FALSE(c.match().controls().lbl_matchtime.Visible);
  for (int i = 0; i <= 4; ++i) {
    SCOPED_TRACE(i);
    if (i <= 3) {
      EXPECT_FALSE(c.match().controls().lbl_score[i].Visible || c.match().controls().lbl_sort[i].Visible);
    }
    const bool own = i == 0 || i == 2 || i == 3;
    EXPECT_EQ(c.table().seats().Cash[i].Visible, own);
    EXPECT_EQ(c.table().seats().Level[i].Visible, own);
  }
}

}  // namespace
}  // namespace match
