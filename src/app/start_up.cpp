#include "app/start_up.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <optional>
#include <string>

#include "app/hall_window_proc.h"
#include "app/program.h"
#include "app/table_layout.h"
#include "chat/chat.h"
#include "chat/chat_controls.h"
#include "client/site_settings.h"
#include "launch/launch_arguments.h"
#include "mainwindow/window_fit.h"
#include "match/config_announce.h"
#include "match/match.h"
#include "match/table_view.h"
#include "platform/standard_error.h"
#include "platform/text/gbk_codec.h"
#include "props/props.h"
#include "resources/picture_tables.h"
#include "resources/sound_player.h"
#include "rewards/goods_catalog_load.h"
#include "rewards/goods_window.h"
#include "rewards/jade_display.h"
#include "rewards/rewards.h"
#include "rewards/stake_panel.h"
#include "session/hall_link.h"
#include "session/login.h"
#include "session/login_frame.h"
#include "session/net_steps.h"
#include "session/proxy.h"
#include "table/player/play_controls.h"
#include "table/table.h"
#include "video/video.h"

namespace app {
namespace {

const QString kWarningTitle = QStringLiteral("警告");

// Every failure ends the process back at the hall window known at that moment (EndBackToHall); some
// warn first. Form_Load returns right after each, so nothing of the start runs on a failed one.
void WarnAndEnd(Program& c, const QString& text) {
  c.platform().messageBox.Show(kWarningTitle, text);
  session::EndBackToHall(c.session);
}

// The watch number as the own user record holds it; nothing when it does not fit.
std::optional<std::int64_t> WatchRecordValue(double watchNumber) {
  constexpr double kLimit = 9.2e18;
  if (!std::isfinite(watchNumber) || std::fabs(watchNumber) >= kLimit) return std::nullopt;
  return static_cast<std::int64_t>(std::nearbyint(watchNumber));
}

// The fields of the command line the program keeps; passwords travel as GBK bytes.
void KeepLaunchFields(Program& c, const launch::LaunchArguments& a) {
  session::SessionData& d = c.data;
  c.table().state.Seats[0].name = platform::text::EncodeGbk(a.loginName);
  d.serverHost = a.serverHost;
  d.serverPort = a.serverPort;
  d.proxyType = a.proxyType;
  d.proxyHost = a.proxyHost;
  d.proxyPort = a.proxyPort;
  d.proxyUser = platform::text::EncodeGbk(a.proxyUser);
  d.proxyPassword = platform::text::EncodeGbk(a.proxyPassword);
  c.props().state.Prop_Enabled = a.Prop_Enabled;
  c.props().state.Prop_UserName = c.table().state.Seats[0].name;
  // Copied before the start blanks the line's password; it stays in memory only.
  c.props().state.Prop_Password = platform::text::EncodeGbk(a.launchPassword);
  c.props().state.Prop_InitParam = a.Prop_InitParam;
  c.rewards().state.goods.siteNumber = a.siteNumber;
  c.rewards().state.goods.hallBaseDir = a.hallBaseDir;
  c.window.watchMode = a.watchMode;
}

// The goods catalogue of the hall's site; false when the start ended over it. A picture cache folder
// that cannot be had ends it too, with the reason; one that cannot be written only costs the
// pictures it lacks.
bool LoadGoodsCatalog(Program& c) {
  rewards::GoodsState& goods = c.rewards().state.goods;
  const rewards::GoodsPicFolder folder = rewards::InitGoodsPicPaths(goods);
  if (!folder.missing.isEmpty()) {
    session::FailBackToHall(c.session, folder.missing.toStdString());
    return false;
  }
  if (!folder.readOnly.isEmpty()) platform::WriteErrorLine(folder.readOnly.toStdString());
  const catalog::CatalogStatus status = rewards::GetAllGoods(goods);
  if (status == catalog::CatalogStatus::Refused) WarnAndEnd(c, QStringLiteral("请检查Morvane大厅配置文件！"));
  if (status == catalog::CatalogStatus::Broken) session::EndBackToHall(c.session);
  if (status != catalog::CatalogStatus::Read) return false;
  c.rewards().goodsPictures.Queue(goods.goodsPicBaseUrl, goods.Goods, QString::fromStdString(goods.goodsPicDir));
  rewards::ResumeGoodsPictures(c);
  return true;
}

// Connects directly or through SOCKS5; any other proxy type makes no connection at all.
void Connect(Program& c) {
  mainwindow::MainForm& form = c.mainForm();
  if (c.data.proxyType == session::kProxyDirect) {
    session::StartDirectConnect(c.session);
    form.TimerBong.Enabled = true;
  } else if (c.data.proxyType == session::kProxySocks5) {
    c.data.loginPending = false;
    session::ConnectViaProxy(c.session);
  }
}

}  // namespace

void Form_Load(Program& c, std::string_view commandLine) {
  session::ResetNetRings(c.data);
  if (!c.platform().instanceLock.Acquire()) {
    WarnAndEnd(c, QStringLiteral("Pelsa打Tolvek已经运行！"));
    return;
  }
  mainwindow::MainForm& form = c.mainForm();
  form.ads.WebBrowser1.Visible = false;
  form.ads.WebBrowser2.Visible = false;
  mainwindow::FitTableWindow(form, FittedControlsOf(TableControlsOf(c)), c.window, c.platform().screen.Size());
  video::InitVideoState(c.video().state);

  resources::StartSound(c.sound, c.programFolder);
  resources::InitPictureTables(c.pictures, c.window.ScaleX);
  LayoutTable(TableControlsOf(c), c.window.ScaleX, c.pictures, c.table().state, c.props().state);
  match::initMatchData(c.match().state);
  match::RemoveInterruptedDownloads(c.programFolder);
  rewards::InitStakeAndPrizePanels(c);

  launch::LaunchLine line = launch::ReadLaunchArguments(commandLine);
  if (line.status == launch::LaunchLineStatus::Empty) {
    WarnAndEnd(c, QStringLiteral("本游戏需从游戏大厅中启动！"));
    return;
  }
  c.data.hallTitle = line.arguments.hallTitle;
  if (line.status == launch::LaunchLineStatus::Invalid) {
    session::EndBackToHall(c.session);
    return;
  }
  launch::LaunchArguments& a = line.arguments;
  KeepLaunchFields(c, a);
  match::MatchState& match = c.match().state;
  match.G_MatchType = match::GetMatchTypeById(match, match.G_MatchID);
  match::ShowMainFormByMatchType(c);
  if (!LoadGoodsCatalog(c)) return;
  c.settings = client::ReadSiteSettings(c.programFolder);
  mainwindow::ShowTableTitle(c.table().play().Location, c.window, QString::fromStdString(a.tableTitle));
  if (a.watchMode) {
    const std::optional<std::int64_t> watchValue = WatchRecordValue(a.watchNumber);
    if (!watchValue) {
      session::EndBackToHall(c.session);
      return;
    }
    c.table().state.Detail[0].seatValue = *watchValue;
  }

  c.chat().controls().Sysmsg[0].Clear();
  c.chat().controls().Sysmsg[0].AddItem(QStringLiteral("正在连接服务器..."));
  form.TimerBong.Enabled = false;
  c.data.proxyStageDone = true;
  std::string password = platform::text::EncodeGbk(a.launchPassword);
  std::fill(a.launchPassword.begin(), a.launchPassword.end(), '\0');
  if (!session::BuildLoginFrame(c.data.LoginFrame, c.table().state.Seats[0].name, password)) {
    session::EndBackToHall(c.session);
    return;
  }
  Connect(c);

  c.data.hallTitle = launch::HallWindowTitle(a);
  if (a.useCustomCaption) {
    form.Caption = QString::fromStdString(a.customCaption);
    c.window.defaultCountdown = 8;
    c.window.bossKeyShown = false;
  }
  session::RestoreHallWindow(c.session);
  // Laid out before the window shows: a control made on a shown window is shown at once, and most
  // of these are hidden again straight away. Nothing paints before the event loop runs.
  LayoutTableCards(TableControlsOf(c), c.window.ScaleX, c.pictures, c.table().state, c.video().state);
  form.Show();
  rewards::InitJadeTask(c);

  c.table().state.Seats[0].SeatBit = 0;
  c.data.longLeaveWait = false;
  if (!StartHallListener(c)) session::EndBackToHall(c.session);
}

}  // namespace app
