/*
 * Handles clicks on the command strips: album, zoom, snapshot and music box for the own strip,
 * while indexes from 4 on go to SeatButton_Click. TakeSnapshot serves both the own picture and the
 * seats' pictures and reports the result as a ticker line. The music box is woken if its window
 * exists, otherwise started, and if that fails the user is offered a web page.
 */
#include "video/video_panel.h"

#include <QDir>
#include <QFileInfo>

#include "client/client.h"
#include "chat/chat.h"
#include "chat/chat_controls.h"
#include "table/table.h"
#include "video/video.h"
#include "platform/text/gbk_text.h"
#include "props/props.h"
#include "resources/sound_player.h"
#include "video/relay_video.h"
#include "video/snapshots.h"
#include "video/zoom_window.h"

namespace video {

namespace {

enum PanelButton { kPanelAlbum = 0, kPanelZoom = 1, kPanelSnapshot = 2, kPanelMusicBox = 3 };

constexpr char kMusicBoxTitle[] = "musicbox";
constexpr std::uint32_t kMusicBoxWake = 1135;

void OpenAlbum(Client& c) {
  // Nothing opens when the folder can be neither found nor made.
  if (const std::optional<QString> album = AlbumFolder(QString::fromStdString(c.programFolder))) {
    c.platform().shell.OpenFolder(*album);
  }
}

// The music program of the install tree, when it is there under exactly its name as a program.
std::optional<QString> MusicProgram(const Client& c) {
  // cleanPath resolves the two steps up in the text itself, so the later checks get a plain path.
  const QString folder = QDir::cleanPath(QString::fromStdString(c.programFolder) + QStringLiteral("/../../plugin"));
  const QString name = QStringLiteral("music.exe");
  const QFileInfo program(folder + u'/' + name);
  // Is_File_Exist settles the exact spelling but would accept a folder of that name, so the file
  // and execute checks follow.
  if (!Is_File_Exist(folder, name) || !program.isFile() || !program.isExecutable()) return std::nullopt;
  return program.absoluteFilePath();
}

void StartMusicBox(Client& c) {
  platform::HallLink& windows = c.platform().hallLink;
  // A running music box gets only a message; no second one is started and the current sound is
  // left playing.
  if (windows.FindWindow(kMusicBoxTitle)) {
    windows.PostMessage(kMusicBoxTitle, {kMusicBoxWake, 0, 0});
    return;
  }
  resources::StopWave(c.sound);
  const QString siteHost = QString::fromStdString(c.settings.host);
  // A program the shell refuses to start (another user's, or one others may write) counts as missing.
  if (const std::optional<QString> program = MusicProgram(c)) {
    const QString userId = QString::fromStdString(c.table().state.Detail[0].uid);
    const QString password = platform::text::GbkText(c.props().state.Prop_Password);
    if (c.platform().shell.StartProgram(*program, {userId + u'$' + password + u'$' + siteHost + u'$'}))
      return;
  }
  const platform::MessageBox::Choice choice = c.platform().messageBox.AskOkCancel(
      QStringLiteral("Morvane山庄提示"), QStringLiteral("您的大厅安装不完整，请重新安装或到网站上下载独立的安装程序！"));
  // Without a host no address can be built, so Ok then just closes the message.
  if (choice == platform::MessageBox::Choice::Ok && !siteHost.isEmpty()) {
    c.platform().shell.OpenWebAddress(QStringLiteral("http://%1/magic.php").arg(siteHost));
  }
}

}  // namespace

void TakeSnapshot(Client& c, const QByteArray& frame) {
  ui::SystemLines& lines = c.systemLines();
  // An empty frame, as before the first picture arrives, makes SaveSnapshot return false and so
  // ends in the failure line too.
  if (SaveSnapshot(QString::fromStdString(c.programFolder), c.platform().clock.LocalDateTime(), frame)) {
    AddSnapshotSavedNotice(lines);
  } else {
    lines.AddTickerLine(QStringLiteral("照相失败,照片没有保存。"));
  }
}

void ImCmd_Click(Client& c, int Index) {
  switch (Index) {
    case kPanelAlbum:
      OpenAlbum(c);
      break;
    case kPanelZoom:
      ToggleZoom(c, kLocalZoom);
      break;
    case kPanelSnapshot:
      TakeSnapshot(c, c.video().state.VideoFrameLocal);
      break;
    case kPanelMusicBox:
      StartMusicBox(c);
      break;
    default:
      // Takes the full index, from which SeatButton_Click works out seat and button itself.
      SeatButton_Click(c, Index);
      break;
  }
}

void AddSnapshotSavedNotice(ui::SystemLines& lines) {
  lines.AddTickerLine(QStringLiteral("照相成功,照片保存在本机相册中。"));
}

}  // namespace video
