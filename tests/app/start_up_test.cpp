/*
 * Starts clients from launch lines on fakes and checks what the start leaves behind. DirectLine
 * gives a good set of arguments, a test alters some, BuildLaunchLine turns them into text, and
 * Started or the test itself hands that to Program::Start. Hall windows, screen, program folder
 * and catalogue files have to be in place before Start. A start that works leaves a listening
 * title and no endCode; a failing one throws ProcessEnded with endCode 0, or with the failure
 * status for an unusable picture folder. CatalogueBase supplies a goods catalogue in a temporary
 * folder.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <fstream>
#include <functional>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "app/program.h"
#include "chat/chat.h"
#include "chat/chat_controls.h"
#include "launch/launch_arguments.h"
#include "platform/store_temporary_name.h"
#include "platform/text/gbk_codec.h"
#include "props/props.h"
#include "rewards/rewards.h"
#include "platform/hall/window_message.h"
#include "protocol/login_messages.h"
#include "session/login_frame.h"
#include "support/goods_catalog_folder.h"
#include "support/fake_platform.h"
#include "table/player/play_controls.h"
#include "table/table.h"

namespace {

using ::testing::AllOf;
using ::testing::ElementsAre;
using ::testing::EndsWith;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::Not;
using ::testing::StartsWith;

// The hall title the launch line carries. A start that fails part way restores the hall under this
// title; one that goes through with useCustomCaption off has changed to kDefaultHallTitle by then.
// Which windows a test adds therefore depends on how far its start gets.
constexpr char kOwnHall[] = "自家大厅";

// The arguments of a start that succeeds, with no proxy, no watching and the custom caption
// switched off. Tests change single fields of the copy they get.
launch::LaunchArguments DirectLine() {
  launch::LaunchArguments a;
  a.loginName = "player1";
  a.launchPassword = "secret";
  a.serverHost = "10.0.0.7";
  a.serverPort = 40000;  // above 32767: the whole port range is taken
  a.tableTitle = "1号桌";
  a.hallTitle = kOwnHall;
  a.customCaption = "自家牌桌";
  a.siteNumber = 3;
  // Has to hold a catalogue for siteNumber, because a start without one ends with a warning.
  a.hallBaseDir = GoodsCatalogFolder(a.siteNumber);
  return a;
}

// A client on fakes beside the hall windows the test names, started with the line.
struct Started {
  // Adds the windows before Start, which ends the process when it cannot find the hall's.
  explicit Started(const std::string& line, std::vector<std::string> hallWindows = {launch::kDefaultHallTitle}) {
    for (const std::string& title : hallWindows) p.hallLink.AddWindow(title);
    // The fake process end throws where the real process would stop. It is swallowed here, so a
    // test has to look at processEnd.endCode to learn whether the start went through.
    try {
      c.Start(line);
    } catch (const ProcessEnded&) {
    }
  }
  // The built line is dereferenced unchecked, so the arguments have to be ones that
  // BuildLaunchLine can put into a line.
  explicit Started(const launch::LaunchArguments& a,
                   std::vector<std::string> hallWindows = {launch::kDefaultHallTitle})
      : Started(*launch::BuildLaunchLine(a), std::move(hallWindows)) {}

  // Keeps only wParam, in the order of posting, which is enough to tell a restore from a minimize.
  std::vector<std::uint32_t> CommandsTo(const std::string& title) const {
    std::vector<std::uint32_t> commands;
    for (const platform::WindowMessage& m : p.hallLink.Sent(title)) commands.push_back(m.wParam);
    return commands;
  }

  // Declared before c, as the program is built on p.platform and has to be destroyed before it.
  FakePlatform p;
  app::Program c{p.platform};
};

TEST(StartUpTest, ADirectLineLogsInAtTheServerAndHooksTheHall) {
  Started s(DirectLine());
  // An empty endCode means the start ran to its end. ASSERT stops the test here, since the state
  // of a start cut short would only add misleading failures.
  ASSERT_FALSE(s.p.processEnd.endCode);
  EXPECT_THAT(s.p.socket.Connects(), ElementsAre(FakeSocket::Target{"10.0.0.7", 40000}));
  const protocol::LoginRequest login = protocol::ReadLoginFrame(s.c.data.LoginFrame);
  EXPECT_FALSE(login.reconnect);
  EXPECT_EQ(login.nameGbk, "player1");
  EXPECT_EQ(login.passwordGbk, "secret");
  EXPECT_TRUE(s.c.data.loginPending);
  EXPECT_TRUE(s.c.mainForm().TimerBong.Enabled);
  EXPECT_EQ(s.c.window.defaultCountdown, 15);
  // The line named kOwnHall, but without useCustomCaption the default title is the one in force.
  EXPECT_EQ(s.c.data.hallTitle, launch::kDefaultHallTitle);
  // The hall comes back for the start, then goes down as the table window first shows.
  EXPECT_THAT(s.CommandsTo(launch::kDefaultHallTitle), ElementsAre(platform::kScRestore, platform::kScMinimize));
  EXPECT_TRUE(s.c.mainForm().Visible);
  EXPECT_EQ(s.p.hallLink.ListeningTitle(), std::optional<std::string>(launch::kDefaultTableCaption));
  ASSERT_EQ(s.c.chat().controls().Sysmsg[0].ListCount(), 1);
  EXPECT_EQ(s.c.chat().controls().Sysmsg[0].List(0), QStringLiteral("正在连接服务器..."));
  EXPECT_THAT(s.p.waveOutput.started, ElementsAre(s.c.sound.SoundFiles[1]));
  EXPECT_TRUE(s.p.waveOutput.looping);
}

// What the props plug-in, the goods and the site's pages need from the command line and the program
// folder is kept, and the login frame is what the name and password alone make. Secrets are
// compared, never printed.
TEST(StartUpTest, TheStartKeepsTheLaunchFieldsAndReadsTheSiteSettings) {
  launch::LaunchArguments a = DirectLine();
  a.Prop_Enabled = 1;
  // A negative value shows that the sign survives the way through the text of the line.
  a.Prop_InitParam = -7;
  QTemporaryDir folder;
  std::ofstream(folder.filePath("site.ini").toStdString())
      << "[site]\nhost=pay.example.org\nmemberKey=qwertyui\n";
  FakePlatform p;
  p.hallLink.AddWindow(launch::kDefaultHallTitle);
  app::Program c(p.platform);
  // Has to be set before Start, which reads site.ini from this folder.
  c.programFolder = folder.path().toStdString();
  c.Start(*launch::BuildLaunchLine(a));
  ASSERT_FALSE(p.processEnd.endCode);

  EXPECT_EQ(c.props().state.Prop_UserName, "player1");
  EXPECT_TRUE(c.props().state.Prop_Password == "secret");
  EXPECT_EQ(c.props().state.Prop_Enabled, 1);
  EXPECT_EQ(c.props().state.Prop_InitParam, -7);
  EXPECT_EQ(c.rewards().state.goods.siteNumber, 3);
  EXPECT_EQ(c.rewards().state.goods.hallBaseDir, GoodsCatalogFolder(3));
  EXPECT_EQ(c.settings.host, "pay.example.org");
  EXPECT_TRUE(c.settings.memberKey == "qwertyui");
  protocol::CommandFrame login;
  std::string password = "secret";
  ASSERT_TRUE(session::BuildLoginFrame(login, "player1", password));
  EXPECT_TRUE(c.data.LoginFrame == login);
}

TEST(StartUpTest, TheWindowFitsThePlatformsScreenAndShowsTheTableTitle) {
  FakePlatform p;
  p.hallLink.AddWindow(launch::kDefaultHallTitle);
  // Set before the program is built, so that it sees no other screen size.
  p.screen.size = {800, 600};
  app::Program c(p.platform);
  c.Start(*launch::BuildLaunchLine(DirectLine()));
  // 800 / 1024 = 0.78125, which a float holds exactly, so a plain EXPECT_EQ is enough. The form's
  // width is in units of 15 to the pixel: 800 * 15 = 12000.
  EXPECT_EQ(c.window.ScaleX, 0.78125f);
  EXPECT_DOUBLE_EQ(c.mainForm().Width.value(), 800 * 15);
  EXPECT_EQ(c.table().play().Location.Caption.value(), QStringLiteral("1号桌"));
  EXPECT_FALSE(c.mainForm().ads.WebBrowser1.Visible);
}

TEST(StartUpTest, TheCustomCaptionSwitchNamesBothWindowsAndShortensTheTurn) {
  launch::LaunchArguments a = DirectLine();
  a.useCustomCaption = true;
  // Only the window with the line's own title exists, so the start can succeed only by looking for
  // that one.
  Started s(a, {kOwnHall});
  ASSERT_FALSE(s.p.processEnd.endCode);
  EXPECT_EQ(s.c.mainForm().Caption.value(), QStringLiteral("自家牌桌"));
  // The custom caption lowers the turn from 15 to 8.
  EXPECT_EQ(s.c.window.defaultCountdown, 8);
  EXPECT_THAT(s.CommandsTo(kOwnHall), ElementsAre(platform::kScRestore, platform::kScMinimize));
  EXPECT_EQ(s.p.hallLink.ListeningTitle(), std::optional<std::string>("自家牌桌"));
}

TEST(StartUpTest, TheProxyTypeChoosesTheConnection) {
  launch::LaunchArguments a = DirectLine();
  a.proxyHost = "10.0.0.9";
  a.proxyPort = 1080;

  a.proxyType = 5;
  // Type 5 connects to the proxy instead of the server. The login is not pending yet and TimerBong
  // stays off, because the stage with the proxy comes first.
  Started socks(a);
  EXPECT_THAT(socks.p.socket.Connects(), ElementsAre(FakeSocket::Target{"10.0.0.9", 1080}));
  EXPECT_FALSE(socks.c.data.loginPending);
  EXPECT_FALSE(socks.c.data.proxyStageDone);
  EXPECT_FALSE(socks.c.mainForm().TimerBong.Enabled);

  a.proxyType = 3;
  // Type 3 opens no connection at all, yet the start still goes through: the window shows and the
  // client listens for the hall.
  Started none(a);
  EXPECT_THAT(none.p.socket.Connects(), IsEmpty());
  EXPECT_FALSE(none.c.mainForm().TimerBong.Enabled);
  EXPECT_TRUE(none.c.mainForm().Visible);
  EXPECT_TRUE(none.p.hallLink.ListeningTitle());
}

TEST(StartUpTest, WatchingModeKeepsTheWatchNumberInTheOwnRecord) {
  launch::LaunchArguments a = DirectLine();
  a.watchMode = true;
  a.watchNumber = 77;
  Started s(a);
  ASSERT_FALSE(s.p.processEnd.endCode);
  EXPECT_TRUE(s.c.window.watchMode);
  // Index 0 is the player's own record; the watch number from the line ends up there as its
  // seatValue.
  EXPECT_EQ(s.c.table().state.Detail[0].seatValue, 77);
}

// A base folder with a catalogue of the given entries for site 3 and a picture cache.
struct CatalogueBase {
  // Writes the catalogue in GBK, as its XML header says. The count n is given apart from the
  // entries, so that a test can make the two disagree, and res is the address the pictures are
  // fetched from.
  explicit CatalogueBase(const std::string& entries, int n, const std::string& res = "http://pics/") {
    QDir(folder.path()).mkpath("site3");
    QDir(folder.path()).mkpath("res");
    std::ofstream(folder.filePath("site3/iteminfo.xml").toStdString(), std::ios::binary)
        << platform::text::EncodeGbk("<?xml version=\"1.0\" encoding=\"GBK\"?><iteminfo><item n=\"" +
                                     std::to_string(n) + "\">" + entries + "</item><download res=\"" + res +
                                     "\"/></iteminfo>");
  }
  launch::LaunchArguments Line() const {
    launch::LaunchArguments a = DirectLine();
    a.hallBaseDir = folder.path().toStdString();
    return a;
  }
  // Deletes the folder when the object goes, so the object has to outlive the client started on
  // it.
  QTemporaryDir folder;
};

// One catalogue entry: k numbers the element, as in i1 and i2, and sid is the picture's name
// without .gif. The site 3 price is 100 * id while price1 is 1, so reading the wrong site's price
// would show: id 3 costs 300, not 1.
std::string Entry(int k, int id, const std::string& sid, const std::string& qlt = "1") {
  return "<i" + std::to_string(k) + " id=\"" + std::to_string(id) + "\" na=\"香烟\" des=\"d\" un=\"支\" sid1=\"" +
         sid + "\" qlt=\"" + qlt + "\" exchange=\"0\" price1=\"1\" price3=\"" + std::to_string(100 * id) + "\"/>";
}

// Cached pictures are taken at once; a missing one becomes a picture job, and so does a damaged one
// when it is first drawn; an entry without a usable picture name has none, and none of them ends
// the start.
TEST(StartUpTest, TheStartReadsTheSitesCatalogueAndQueuesTheMissingPictures) {
  // In order these are entries 0 to 4: a good cached picture, one missing from the cache, a
  // damaged one, one without a name, and one whose name leads out of the cache folder.
  CatalogueBase base(Entry(1, 3, "smoke") + Entry(2, 4, "ticket") + Entry(3, 5, "broken") + Entry(4, 6, "") +
                         Entry(5, 7, "../escape"),
                     5);
  // A GIF of one red pixel.
  const char kOnePixel[] = "GIF89a\x01\x00\x01\x00\x80\x00\x00\xFF\x00\x00\x00\x00\x00!\xF9\x04\x01\x00\x00\x00\x00"
                           ",\x00\x00\x00\x00\x01\x00\x01\x00\x00\x02\x02\x44\x01\x00;";
  std::ofstream(base.folder.filePath("res/smoke.gif").toStdString(), std::ios::binary)
      .write(kOnePixel, sizeof kOnePixel - 1);
  std::ofstream(base.folder.filePath("res/broken.gif").toStdString()) << "GIF89a and then nothing";
  Started s(base.Line());
  ASSERT_FALSE(s.p.processEnd.endCode);
  ASSERT_THAT(s.p.messageBox.shown, IsEmpty());
  const rewards::GoodsState& goods = s.c.rewards().state.goods;
  EXPECT_EQ(goods.goodsPicBaseUrl, "http://pics/");
  // All five entries stay in the catalogue; a picture that cannot be had does not remove its
  // goods.
  ASSERT_EQ(goods.goodsCount(), 5);
  EXPECT_EQ(catalog::GoodsPrice(goods.Goods, 3), 300) << "the own site's price";
  // The pictures are decoded once, by the picture pump, which holds them and the jobs.
  rewards::GoodsPicturePump& pump = s.c.rewards().goodsPictures;
  EXPECT_EQ(pump.Picture(0).size(), QSize(1, 1));
  // This loop has to run before the jobs are read: asking for entry 2 is what finds broken.gif
  // damaged and queues it behind ticket.gif.
  for (const int entry : {1, 2, 3, 4}) EXPECT_TRUE(pump.Picture(entry).isNull()) << "entry " << entry;
  std::vector<std::tuple<std::int32_t, QString, QString>> jobs;
  for (const rewards::GoodsPicJob& job : pump.jobs()) jobs.emplace_back(job.id, job.url, job.file);
  EXPECT_THAT(jobs, ElementsAre(std::tuple(4, QString("http://pics/ticket.gif"), QString("ticket.gif")),
                                std::tuple(5, QString("http://pics/broken.gif"), QString("broken.gif"))))
      << "an entry without a picture name, or with one outside the cache folder, has no job";
}

// What stores killed before their rename left in the picture cache and in the tournament folder goes
// with the next start; the files beside it stay.
TEST(StartUpTest, TheStartRemovesWhatKilledStoresLeft) {
  CatalogueBase base(Entry(1, 3, "smoke"), 1);
  const struct {
    QString folder;
    QString kept;
  } kFolders[] = {{"res", "smoke.gif"}, {"match", "m.xml"}};
  const QDir program(base.folder.path());
  // Both files in a folder get the same content, so only the name can mark the leftover as one to
  // remove.
  for (const auto& k : kFolders) {
    ASSERT_TRUE(program.mkpath(k.folder));
    const QString leftover = QString::fromStdString(platform::NewStoreTemporaryName());
    for (const QString& name : {k.kept, leftover}) {
      std::ofstream(program.filePath(k.folder + "/" + name).toStdString()) << "GIF89a";
    }
  }
  FakePlatform p;
  p.hallLink.AddWindow(launch::kDefaultHallTitle);
  app::Program c(p.platform);
  c.programFolder = base.folder.path().toStdString();
  c.Start(*launch::BuildLaunchLine(base.Line()));
  ASSERT_FALSE(p.processEnd.endCode);
  for (const auto& k : kFolders) {
    // QDir leaves hidden files out unless asked, so without the Hidden flag a remaining leftover
    // with a hidden name would go unnoticed.
    EXPECT_EQ(QDir(program.filePath(k.folder)).entryList(QDir::Files | QDir::Hidden), QStringList{k.kept})
        << k.folder.toStdString();
  }
}

// A catalogue the hall should mend is named in a warning; a damaged one ends the start without a word.
TEST(StartUpTest, ACatalogueTheStartCannotUseEndsIt) {
  const std::vector<FakeMessageBox::Shown> warned = {{"警告", "请检查Morvane大厅配置文件！"}};
  struct Case {
    const char* name;
    std::string entries;
    int n;
    std::string res;
    std::vector<FakeMessageBox::Shown> messages;
  };
  const std::vector<Case> cases = {
      {"blank picture address", Entry(1, 3, "smoke"), 1, "  ", warned},
      {"an entry missing", Entry(1, 3, "smoke"), 2, "http://pics/", {}},
      {"quality not a number", Entry(1, 3, "smoke", "good"), 1, "http://pics/", {}},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    CatalogueBase base(k.entries, k.n, k.res);
    Started s(base.Line(), {kOwnHall});
    // These ends carry status 0, with or without a warning, unlike the failure status of an
    // unusable picture folder.
    EXPECT_EQ(s.p.processEnd.endCode, 0);
    EXPECT_EQ(s.p.messageBox.shown, k.messages);
    // One restore and no minimize: the start brought the hall back and stopped before the table
    // window was shown.
    EXPECT_EQ(s.CommandsTo(kOwnHall), std::vector<std::uint32_t>{platform::kScRestore});
    EXPECT_FALSE(s.p.hallLink.ListeningTitle());
  }
  CatalogueBase noFile("", 0);
  // The base holds only site3, so a line for site 4 finds no catalogue file, whatever noFile's own
  // catalogue says.
  launch::LaunchArguments otherSite = noFile.Line();
  otherSite.siteNumber = 4;
  Started s(otherSite);
  EXPECT_EQ(s.p.messageBox.shown, warned) << "no catalogue for the site";

  // A FIFO nobody writes is never waited on: it is a catalogue the hall should mend.
  CatalogueBase fifo("", 0);
  const std::string catalogue = fifo.folder.filePath("site3/iteminfo.xml").toStdString();
  // The regular file has to go first, because mkfifo fails on a path that already exists.
  ASSERT_EQ(::unlink(catalogue.c_str()), 0);
  ASSERT_EQ(::mkfifo(catalogue.c_str(), 0600), 0);
  // That this line returns at all is part of the check: opening a FIFO for reading normally blocks
  // until somebody opens it for writing.
  Started atFifo(fifo.Line());
  EXPECT_EQ(atFifo.p.messageBox.shown, warned) << "a FIFO for a catalogue";
}

// A picture cache folder that cannot be had ends the start as a failure that says why, back at the
// hall; one that cannot be written is named and the table plays on without keeping pictures.
TEST(StartUpTest, AGoodsFolderTheTableCannotUseIsNamed) {
  // Each case spoils a good base folder in one way. An empty failure means the start goes on, and
  // an empty warning means the log must not mention the picture folder.
  struct Case {
    const char* name;
    std::function<void(const QString& base)> spoil;
    std::string failure;  // the end's reason ends so; "" when the start goes on
    std::string warning;  // a line on the standard error holds this
  };
  // Puts a link in place of res. The old res has to go first, since QFile::link does not replace
  // an existing name.
  const auto link = [](const QString& base, const char* to) {
    QFile::remove(base + "/res");
    QDir(base).rmdir("res");
    ASSERT_TRUE(QFile::link(base + to, base + "/res"));
  };
  std::vector<Case> cases = {
      {"no base folder", [](const QString& base) { QDir(base).removeRecursively(); },
       "/res cannot be made: No such file or directory", ""},
      {"the base folder a file",
       [](const QString& base) {
         QDir(base).removeRecursively();
         std::ofstream(base.toStdString()) << "x";
       },
       "/res cannot be made: Not a directory", ""},
      {"res a file",
       [](const QString& base) {
         QDir(base).rmdir("res");
         std::ofstream((base + "/res").toStdString()) << "x";
       },
       "/res is there but is no folder", ""},
      {"res a link to nothing", [&](const QString& base) { link(base, "/gone"); },
       "/res is there but is no folder", ""},
      {"res a link to a folder", [&](const QString& base) { link(base, "/site3"); }, "", ""},
  };
  // The superuser writes through any mode.
  if (::geteuid() != 0) {
    cases.push_back({"a read-only base folder without res",
                     [](const QString& base) {
                       QDir(base).rmdir("res");
                       QFile::setPermissions(base, QFile::ReadOwner | QFile::ExeOwner);
                     },
                     "/res cannot be made: Permission denied", ""});
    cases.push_back(
        {"a read-only res",
         [](const QString& base) {
           // Read and search rights without write: the folder can be used, but no picture can be
           // stored in it, so this gives a warning and not an end.
           QFile::setPermissions(base + "/res", QFile::ReadOwner | QFile::ExeOwner);
         },
         "", "/res cannot be written (Permission denied): the goods pictures it lacks are not shown"});
  }
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    CatalogueBase base(Entry(1, 3, "smoke"), 1);
    // Spoiled after the base has been written and before the start, which is the only part whose
    // standard error is captured.
    k.spoil(base.folder.path());
    testing::internal::CaptureStderr();
    // Both windows are needed: a failing start goes back to the line's own title, while one that
    // goes through looks for the default title.
    Started s(base.Line(), {kOwnHall, launch::kDefaultHallTitle});
    const std::string log = testing::internal::GetCapturedStderr();
    // Gives the write permission back so that the temporary folder can be cleared away; a case
    // that removed the folder just makes this call fail.
    QFile::setPermissions(base.folder.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    if (k.failure.empty()) {
      EXPECT_FALSE(s.p.processEnd.endCode);
      EXPECT_EQ(s.c.rewards().state.goods.goodsCount(), 1);
    } else {
      // The fake keeps the reason next to the status. The path in the middle differs from run to
      // run, so the start and the end of the text are matched separately.
      EXPECT_EQ(s.p.processEnd.endCode, platform::ProcessEnd::kFailureStatus);
      EXPECT_THAT(s.p.processEnd.failure.value_or(""),
                  AllOf(StartsWith("the goods picture folder " + base.folder.path().toStdString()),
                        EndsWith(k.failure)));
      EXPECT_EQ(s.CommandsTo(kOwnHall), std::vector<std::uint32_t>{platform::kScRestore});
      EXPECT_THAT(s.p.messageBox.shown, IsEmpty());
    }
    if (k.warning.empty()) {
      EXPECT_THAT(log, Not(HasSubstr("goods picture folder")));
    } else {
      EXPECT_THAT(log, HasSubstr(k.warning));
    }
  }
}

// Each failure ends the process; the ones without a message of their own go back to the hall title
// known at that moment, and none listens for the hall.
TEST(StartUpTest, FailuresEndTheStart) {
  struct Case {
    const char* name;
    std::string line;
    bool otherInstance;
    std::vector<std::string> hallWindows;
    std::vector<FakeMessageBox::Shown> messages;
    std::string restored;  // the title restored, "" for none
  };
  const std::string good = *launch::BuildLaunchLine(DirectLine());
  launch::LaunchArguments longName = DirectLine();
  longName.loginName = "a_login_name_of_17";
  launch::LaunchArguments hugeWatch = DirectLine();
  hugeWatch.watchMode = true;
  // Far beyond any integer type, yet it can still be written into the line, so it is the start
  // that has to refuse it.
  hugeWatch.watchNumber = 1e30;
  // 70000 is above 65535, the highest port. The field that holds the hall title in the next line
  // is empty here, so there is no title to go back to.
  const std::string badPort = "p$pw$host$70000$t$0$$0$$$0$$$0$0$1$/b$";
  // The port is good and the hall title is filled in, but the site field is x. The hall's title is
  // known when this fails, so its window is restored.
  const std::string badSite = "p$pw$host$8000$t$0$$0$$$0$" + std::string(kOwnHall) + "$$0$0$x$/b$";
  const std::vector<Case> cases = {
      {"second instance", good, true, {launch::kDefaultHallTitle}, {{"警告", "Pelsa打Tolvek已经运行！"}}, ""},
      {"empty line", "  ", false, {launch::kDefaultHallTitle}, {{"警告", "本游戏需从游戏大厅中启动！"}}, ""},
      {"too few fields", "p$pw$host$", false, {launch::kDefaultHallTitle}, {}, ""},
      {"port out of range", badPort, false, {launch::kDefaultHallTitle}, {}, ""},
      {"site not a number", badSite, false, {kOwnHall}, {}, kOwnHall},
      {"name too long for the frame", *launch::BuildLaunchLine(longName), false, {kOwnHall}, {}, kOwnHall},
      {"watch number too large", *launch::BuildLaunchLine(hugeWatch), false, {kOwnHall}, {}, kOwnHall},
      {"hall window missing", good, false, {}, {}, ""},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    FakePlatform p;
    for (const std::string& title : k.hallWindows) p.hallLink.AddWindow(title);
    // Set between building the fakes and Start, which is why this test does not use Started; it
    // also needs to see the exception itself.
    p.instanceLock.otherInstanceRuns = k.otherInstance;
    app::Program c(p.platform);
    EXPECT_THROW(c.Start(k.line), ProcessEnded);
    EXPECT_EQ(p.processEnd.endCode, 0);
    EXPECT_EQ(p.messageBox.shown, k.messages);
    for (const std::string& title : k.hallWindows) {
      // Exactly one message to the restored title and none to the others, so a case that names no
      // title also proves that the hall was left alone.
      EXPECT_EQ(p.hallLink.Sent(title).size(), title == k.restored ? 1u : 0u) << title;
    }
    EXPECT_FALSE(p.hallLink.ListeningTitle());
  }
}

}  // namespace
