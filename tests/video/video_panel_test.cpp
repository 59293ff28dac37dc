/*
 * Presses the buttons of the video strips through ImCmd_Click and mouse moves and checks what
 * comes out: snapshot files in the photo folder, ticker lines, the album folder being opened, the
 * music box being woken, started or offered as a page, and the pictures and tooltip of a button
 * pointed at. The clock, camera, shell and message box are fakes held by the Scene, while the
 * files are real ones in temporary folders.
 */
#include "props/props.h"
#include "chat/chat.h"
#include "chat/chat_controls.h"
#include "support/scene.h"
#include "table/table.h"
#include "video/strip_buttons.h"
#include "video/video.h"
#include "video/video_controls.h"
#include "video/video_panel.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>


namespace {

const QString kSaved = QStringLiteral("照相成功,照片保存在本机相册中。");
const QString kFailed = QStringLiteral("照相失败,照片没有保存。");

// A file that cannot be opened reads as empty, so a missing snapshot shows up as a failed
// comparison with the frame.
QByteArray Read(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

bool TickerHas(Scene& s, const QString& line) {
  for (int i : {0, 1}) {
    for (const QString& text : s.Sysmsg(i)) {
      if (text == line) return true;
    }
  }
  return false;
}

class VideoPanelTest : public ::testing::Test {
 protected:
  VideoPanelTest() {
    s.c.programFolder = folder.path().toStdString();
    // 03:04:05 on the 2nd of January.
    s.p.clock.SetDate(QDate(2026, 1, 2));
    s.p.clock.SetSecondsSinceMidnight(3 * 3600 + 4 * 60 + 5);
  }
  void Click(int index) { video::ImCmd_Click(s.c, index); }
  QString Album(const QString& name = {}) const { return folder.path() + "/photo/" + name; }

  // Declared before the scene, so the folder is still there while the scene is destroyed.
  QTemporaryDir folder;
  Scene s;
};

// Names carry no leading zeros; a name taken gets a number, so no snapshot replaces another.
TEST_F(VideoPanelTest, SnapshotsAreNamedByTheClockAndNeverReplaceOneAnother) {
  const QByteArray first = s.p.camera.Deliver();
  Click(2);
  // The name is 2026, 1, 2, 3, 4 and 5 run together. Without leading zeros different moments can
  // share a name: 23 January and 3 December at 04:05:06 both give 2026123456. The number added to
  // a taken name therefore matters beyond two snapshots in one second.
  EXPECT_EQ(Read(Album("202612345.bmp")), first);
  EXPECT_TRUE(TickerHas(s, kSaved));

  const QByteArray second = s.p.camera.Deliver();
  // The clock has not moved, so this snapshot asks for the same name and gets _2.
  Click(2);
  EXPECT_EQ(Read(Album("202612345.bmp")), first);
  EXPECT_EQ(Read(Album("202612345_2.bmp")), second);
  EXPECT_EQ(QDir(Album()).entryList(QDir::Files).size(), 2);
}

// Before the first frame, or with "photo" taken by a file (which stops root too), the ticker
// says the snapshot failed and nothing is written.
TEST_F(VideoPanelTest, AFailedSnapshotSaysSoAndWritesNothing) {
  Click(2);
  EXPECT_TRUE(TickerHas(s, kFailed)) << "no frame yet";
  EXPECT_FALSE(TickerHas(s, kSaved));
  EXPECT_TRUE(QDir(Album()).entryList(QDir::Files).isEmpty());

  // The folder has to go first if the failed click made it, because a file cannot be created under
  // the name of an existing folder.
  QDir(Album()).removeRecursively();
  QFile blocker(folder.path() + "/photo");
  ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
  blocker.write("x");
  blocker.close();
  s.p.camera.Deliver();
  s.c.chat().controls().Sysmsg[0].Clear();
  s.c.chat().controls().Sysmsg[1].Clear();
  Click(2);
  EXPECT_TRUE(TickerHas(s, kFailed)) << "photo is a file";
  EXPECT_FALSE(TickerHas(s, kSaved));
  EXPECT_EQ(Read(folder.path() + "/photo"), "x");
}

TEST_F(VideoPanelTest, TheAlbumIsMadeAndOpened) {
  Click(0);
  EXPECT_TRUE(QFileInfo(Album()).isDir());
  ASSERT_EQ(s.p.shell.folders.size(), 1u);
  // Album() without a name ends in a slash, which cleanPath removes from both sides.
  EXPECT_EQ(QDir::cleanPath(s.p.shell.folders[0]), QDir::cleanPath(Album()));
}

// A running music box is only woken; it is started only as a program of the install tree under
// exactly its name; without it the box offers the site's page.
TEST_F(VideoPanelTest, TheMusicBoxIsWokenStartedOrOffered) {
  s.c.table().state.Detail[0].uid = "me";

  s.p.hallLink.AddWindow("musicbox");
  Click(3);
  EXPECT_EQ(s.p.hallLink.Posted("musicbox"), (std::vector<platform::WindowMessage>{{1135, 0, 0}}));
  EXPECT_TRUE(s.p.shell.started.empty());
  EXPECT_TRUE(s.p.messageBox.shown.empty());
}

struct MusicCase {
  const char* name;
  const char* file;  // what lies in plugin/, or nothing
  bool executable;
  platform::MessageBox::Choice answer;
  const char* host;
  // Whether the program really starts. It is false for a refused program too, although the shell
  // is asked in that case.
  bool started;
  const char* page;             // opened by OK, or nothing
  bool refusedByShell = false;  // the shell will not start it (another user's, or writable by others)
};

TEST(MusicBoxTest, StartsOnlyTheProgramAndOtherwiseOffersThePage) {
  using Choice = platform::MessageBox::Choice;
  const MusicCase kCases[] = {
      {"the program", "music.exe", true, Choice::Ok, "site.example", true, nullptr},
      {"missing, OK", nullptr, false, Choice::Ok, "site.example", false, "http://site.example/magic.php"},
      {"missing, Cancel", nullptr, false, Choice::Cancel, "site.example", false, nullptr},
      {"missing, no host", nullptr, false, Choice::Ok, "", false, nullptr},
      {"other letter case", "Music.exe", true, Choice::Ok, "site.example", false,
       "http://site.example/magic.php"},
      {"not executable", "music.exe", false, Choice::Cancel, "site.example", false, nullptr},
      {"refused by the shell", "music.exe", true, Choice::Ok, "site.example", false,
       "http://site.example/magic.php", true},
  };
  for (const MusicCase& c : kCases) {
    SCOPED_TRACE(c.name);
    QTemporaryDir tree;
    // The plugin folder lies two levels above the program folder, beside hall, so the music box
    // has to be found from there and not inside the program folder.
    const QString programFolder = tree.path() + "/hall/pelsa";
    ASSERT_TRUE(QDir().mkpath(programFolder));
    ASSERT_TRUE(QDir().mkpath(tree.path() + "/plugin"));
    const QString program = tree.path() + "/plugin/" + (c.file ? c.file : "");
    if (c.file) {
      QFile f(program);
      ASSERT_TRUE(f.open(QIODevice::WriteOnly));
      f.write("#!/bin/sh\n");
      f.close();
      // A newly created file is not executable, so without this step the program would be passed
      // over as in the "not executable" case.
      if (c.executable) f.setPermissions(f.permissions() | QFile::ExeOwner);
    }
    Scene s;
    s.c.programFolder = programFolder.toStdString();
    s.c.table().state.Detail[0].uid = "me";
    s.p.messageBox.answer = c.answer;
    s.c.props().state.Prop_Password = "pw";
    s.c.settings.host = c.host;
    s.p.shell.answer = !c.refusedByShell;
    video::ImCmd_Click(s.c, 3);

    if (c.started) {
      // The program gets a single argument in which the uid, the password and the host are each
      // followed by a dollar sign.
      EXPECT_EQ(s.p.shell.started,
                (std::vector<FakeShell::Started>{{program, {QStringLiteral("me$pw$site.example$")}}}));
      EXPECT_TRUE(s.p.messageBox.shown.empty());
    } else {
      // The fake shell records a refused attempt as well, so that case shows one start and still
      // brings up the message box. A missing, misnamed or non-executable file never reaches the
      // shell.
      EXPECT_EQ(s.p.shell.started.size(), c.refusedByShell ? 1u : 0u);
      ASSERT_EQ(s.p.messageBox.shown.size(), 1u);
      EXPECT_EQ(s.p.messageBox.shown[0],
                (FakeMessageBox::Shown{QStringLiteral("Morvane山庄提示"),
                                       QStringLiteral("您的大厅安装不完整，请重新安装或到网站上下载独立的安装程序！"), true}));
    }
    // Comparing the whole list also proves that no page opens after Cancel, after a start, or when
    // the host is empty and no address can be built.
    EXPECT_EQ(s.p.shell.webAddresses,
              c.page ? std::vector<QString>{QString::fromUtf8(c.page)} : std::vector<QString>{});
  }
}

// Pointing at a button of the own strip swaps its picture and puts the tooltip beside it; the
// strip puts everything back.
TEST(StripButtonsTest, HoverShowsTheTooltipAndTheStripPutsItBack) {
  const QString tips[] = {QStringLiteral("像册"), QStringLiteral("放大"), QStringLiteral("拍照"),
                          QStringLiteral("Vestrel")};
  for (const float scale : {1.0f, 0.78125f}) {
    SCOPED_TRACE(scale);
    Scene s(scale);
    video::VideoControls& v = s.c.video().controls();
    for (int i = 0; i <= 3; ++i) {
      v.ImCmd.MouseMove(i, 0, 0, 1, 1);
      EXPECT_TRUE(s.c.video().state.ImCmdHover[i]);
      EXPECT_TRUE(s.ShowsPicture(v.ImCmd[i], video::PicturesOf(s.c.pictures, i).hover)) << i;
      EXPECT_TRUE(v.Tiplbl.Visible);
      EXPECT_EQ(v.Tiplbl.Text.value(), tips[i]);
      EXPECT_NEAR(v.Tiplbl.Width, (i == 3 ? 54 : 28) * scale, 0.01);
      // A button's Left counts from its strip, so the strip's own Left is added to reach the
      // button's right edge on the table.
      EXPECT_NEAR(v.Tiplbl.Left, v.PicLocal[0].Left + v.ImCmd[i].Left + v.ImCmd[i].Width, 0.01);
      EXPECT_NEAR(v.Tiplbl.Top, v.PicLocal[0].Top + 10 * scale, 0.01);
    }
    const double tipLeft = v.Tiplbl.Left;
    v.ImCmd.MouseMove(6, 0, 0, 1, 1);
    EXPECT_TRUE(s.ShowsPicture(v.ImCmd[6], 856));
    EXPECT_EQ(v.Tiplbl.Left, tipLeft) << "a seat strip's button moves no tooltip";

    // The pointer is over the strip of position 2, yet the buttons of the own strip and button 6
    // of position 1 are restored as well: any strip resets them all, not just its own.
    v.PicLocal.MouseMove(2, 0, 0, 1, 1);
    EXPECT_FALSE(v.Tiplbl.Visible);
    for (int i : {0, 1, 2, 3, 6}) {
      EXPECT_FALSE(s.c.video().state.ImCmdHover[i]) << i;
      EXPECT_TRUE(s.ShowsPicture(v.ImCmd[i], video::PicturesOf(s.c.pictures, i).normal)) << i;
    }
  }
}

// Buttons are numbered four to a strip, position times 4 plus the place in the strip: 9 is place 1
// at position 2, and 14 is place 2 at position 3. Places 1 and 2 look the same on every strip
// listed here, so 1 and 9 share their pictures, as do 2 and 14. Places 0 and 3 of the own strip
// have pictures of their own, different from those of 4 and 19.
TEST(StripButtonsTest, EachButtonHasItsTwoPictures) {
  Scene s;
  const std::pair<int, video::ButtonPictures> kPictures[] = {
      {0, {863, 864}}, {1, {851, 855}}, {2, {852, 856}}, {3, {853, 857}},
      {4, {850, 854}}, {9, {851, 855}}, {14, {852, 856}}, {19, {858, 859}},
  };
  for (const auto& [index, want] : kPictures) {
    const video::ButtonPictures got = video::PicturesOf(s.c.pictures, index);
    EXPECT_EQ(got.normal, want.normal) << index;
    EXPECT_EQ(got.hover, want.hover) << index;
  }
}

}  // namespace
