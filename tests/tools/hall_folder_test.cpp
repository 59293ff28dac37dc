/*
 * Lays out a hall folder in a temporary directory and reads the result back through the code the
 * table itself uses: the sound output, the catalogue reader, the phrase window and the site
 * settings. Each test calls LayOutHallFolder itself, since some pass paths that must fail and one
 * repeats the call. The checks then follow what a running table would load or open from that
 * folder. A small shell script stands in for the table program, so no real one has to be built or
 * started.
 */
#include "hall/hall_folder.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <QUrl>
#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>

#include "client/site_settings.h"
#include "chat/chat.h"
#include "chat/quick_phrases.h"
#include "hall/demo_site.h"
#include "hall/goods_catalog_file.h"
#include "platform/sound/alsa_wave_output.h"
#include "platform/text/gbk_codec.h"
#include "platform/video/camera_module.h"
#include "resources/sound_paths.h"
#include "catalog/goods_catalog.h"
#include "rewards/exchange_window.h"
#include "rewards/reward_controls.h"
#include "rewards/rewards.h"
#include "rewards/site_pages.h"
#include "support/chat_scene.h"
#include "table/table.h"

namespace hall {
namespace {

namespace fs = std::filesystem;

// The base address ends in a slash because a picture's file name is appended to it directly. Its
// host and port are also what the site settings and the opened pages are compared with.
constexpr char kPictures[] = "http://127.0.0.1:8080/goods/";

// Opened in binary so that line breaks and GBK bytes come through unchanged. A file that cannot be
// opened reads as an empty string.
std::string ReadAll(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

class HallFolderTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(temp_.isValid());
    std::ofstream(table_) << "#!/bin/sh\n";
    // The owner's execute right is set here because a later test expects to find it on the copy in
    // the game folder.
    fs::permissions(table_, fs::perms::owner_all);
  }

  // Members are initialised in the order they are declared, and each path below builds on one
  // above it, so temp_ has to stay first. Its destructor removes the directory with all that was
  // laid out in it.
  QTemporaryDir temp_;
  const fs::path root_ = temp_.path().toStdString();
  const fs::path table_ = root_ / "tolvek-table";
  const fs::path hall_ = root_ / "hall";
  const fs::path game_ = hall_ / kGameFolderName;
};

TEST_F(HallFolderTest, EverySoundTheTableNamesPlaysFromTheLaidOutFolder) {
  ASSERT_TRUE(LayOutHallFolder(hall_, table_, 2, kPictures).done);
  resources::SoundPaths paths;
  resources::InitSoundPaths(paths, game_.string());
  // Entry 0 of the table is left out; the entries from 1 on are played as they stand. The files
  // below are not in that list and are added by name.
  std::vector<std::string> files(paths.SoundFiles.begin() + 1, paths.SoundFiles.end());
  for (const char* name : {"sys020.wav", "sys030.wav", "sys040.wav", "sys050.wav", "sys060.wav", "sys070.wav",
                           "sys080.wav", "sys110.wav", "sys121.wav", "sys150.wav"}) {
    files.push_back(paths.PkSoundDir + name);
  }
  // This folder lies beside the game folder, directly under the hall folder, so the path climbs
  // one level.
  files.push_back(game_.string() + "/../common/voices/sys010.wav");
  EXPECT_TRUE(fs::is_directory(paths.RegionSoundDir));

  // Has to be set before Open, since ALSA looks up its configuration when a device is opened. The
  // last argument lets it replace a value already in the environment.
  setenv("ALSA_CONFIG_PATH", TOLVEK_TEST_SOUND_CONFIG, 1);
  platform::AlsaWaveOutput output;
  ASSERT_TRUE(output.Open());
  for (const std::string& file : files) {
    EXPECT_TRUE(output.Play(file, false)) << file;
    const std::string bytes = ReadAll(file);
    // The usual header of a plain WAV file is 44 bytes long, so a larger file also holds samples.
    ASSERT_GT(bytes.size(), 44u) << file;
    EXPECT_EQ(bytes.substr(0, 4), "RIFF");
    EXPECT_EQ(bytes.substr(8, 8), "WAVEfmt ");
  }
  output.Release();
}

TEST_F(HallFolderTest, RulesAreGbkTextWithTheirLineBreaks) {
  ASSERT_TRUE(LayOutHallFolder(hall_, table_, 2, kPictures).done);
  const std::string bytes = ReadAll(game_ / "rule.ini");
  EXPECT_NE(bytes.find("\xD3\xCE\xCF\xB7"), std::string::npos);  // 游戏 in GBK
  const std::string text = platform::text::DecodeGbk(bytes);
  // The line breaks must be CR LF; a file laid out with bare LF would fail here.
  EXPECT_TRUE(text.starts_with("Pelsa打Tolvek 游戏规则\r\n\r\n")) << text;
  // These three bytes are U+FFFD in UTF-8, the character a decoder puts in place of what it cannot
  // read.
  EXPECT_EQ(text.find("\xEF\xBF\xBD"), std::string::npos) << "no undecodable bytes";
}

// The table reads the site's catalogue from the base folder above the game folder.
TEST_F(HallFolderTest, TheSitesCatalogueSellsCigarettesAndNamesThePictureFolder) {
  ASSERT_TRUE(LayOutHallFolder(hall_, table_, 2, kPictures).done);
  const catalog::GoodsCatalog catalog =
      catalog::ReadGoodsCatalog(ReadAll(hall_ / catalog::GoodsInfoFile(2)), 2);
  ASSERT_EQ(catalog.status, catalog::CatalogStatus::Read);
  EXPECT_EQ(catalog.goodsPicBaseUrl, kPictures);
  EXPECT_EQ(catalog::GoodsPrice(catalog.Goods, 3), kCigarettePrice);
  ASSERT_EQ(catalog.goodsCount(), 2);
  EXPECT_EQ(catalog.Goods[0].na, "香烟");
  EXPECT_EQ(catalog::PictureAddress(catalog.goodsPicBaseUrl, catalog.Goods[0]), "http://127.0.0.1:8080/goods/smoke.gif");
  // The same file is read again as if for site 5. Prices belong to a site number, so the goods of
  // site 2 do not appear.
  EXPECT_EQ(catalog::ReadGoodsCatalog(ReadAll(hall_ / catalog::GoodsInfoFile(2)), 5).Goods.size(), 0u)
      << "another site has no price here";
}

TEST_F(HallFolderTest, TheTablesPhraseWindowListsTheLaidOutQuickPhrases) {
  ASSERT_TRUE(LayOutHallFolder(hall_, table_, 2, kPictures).done);
  ChatScene s;
  // The folder is set before the window is first asked for, because its lists come from the files
  // there.
  s.c.programFolder = game_;
  const chat::HuifuForm& window = s.c.chat().huifu().Get();
  EXPECT_EQ(window.List1.ListCount(), 0) << "no voice files, so no voiced phrases";
  ASSERT_GE(window.List2.ListCount(), 5);
  for (int i = 0; i < window.List2.ListCount(); ++i) {
    const QString phrase = window.List2.List(i);
    EXPECT_FALSE(phrase.isEmpty()) << i;
    // A replacement character would mean that the phrase file was not written in the encoding the
    // table reads.
    EXPECT_FALSE(phrase.contains(QChar::ReplacementCharacter)) << phrase.toStdString();
  }
}

// The site's pages are served by the pictures' web server: every page the table opens is one of its.
TEST_F(HallFolderTest, EveryPageTheTableOpensIsADemoPageOfThePicturesHost) {
  ASSERT_TRUE(LayOutHallFolder(hall_, table_, 2, kPictures).done);
  ChatScene s;
  // Read from the laid out game folder, so the host and member key used by the clicks below are
  // the ones the lay out wrote.
  s.c.settings = client::ReadSiteSettings(game_);
  EXPECT_EQ(s.c.settings.host, "127.0.0.1:8080");
  EXPECT_EQ(s.c.settings.memberKey, kDemoMemberKey);
  s.c.table().state.Seats[0].name = "player1";
  rewards::img_buyvip_Click(s.c);
  rewards::img_chzhi_Click(s.c, s.c.rewards().controls().img_chzhi[1], 1);
  rewards::img_chzhi_Click(s.c, s.c.rewards().controls().img_chzhi[2], 2);
  rewards::exchangeFrm::exchange_MouseDown(s.c);
  // Four clicks must open four addresses. Without this count, a click that opened nothing would go
  // unnoticed in the loop.
  ASSERT_EQ(s.p.shell.webAddresses.size(), 4u);
  for (const QString& address : s.p.shell.webAddresses) {
    const QUrl url(address);
    EXPECT_EQ(url.authority(), "127.0.0.1:8080") << address.toStdString();
    const auto pages = DemoSitePages();
    // Only the path is compared, so a query carrying such things as a user name does not matter.
    // Host and port are checked separately above.
    const bool served =
        std::any_of(pages.begin(), pages.end(), [&](const DemoPage& page) { return url.path() == page.path; });
    EXPECT_TRUE(served) << address.toStdString();
  }
}

// The second round writes over files that already exist. The final call names the copy in the game
// folder as its source, so source and destination are the same file, and this must succeed too.
TEST_F(HallFolderTest, TheTableRunsFromItsCopyInTheGameFolderAndALayOutRepeats) {
  // The camera module built beside the program goes with it: the program loads it from its folder.
  const fs::path module = root_ / platform::kCameraModuleFile;
  std::ofstream(module) << "module";
  for (int round = 0; round < 2; ++round) {
    const LaidOutHall laidOut = LayOutHallFolder(hall_, table_, 2, kPictures);
    ASSERT_TRUE(laidOut.done) << laidOut.error;
    EXPECT_EQ(laidOut.tableProgram, game_ / "tolvek-table");
    EXPECT_EQ(ReadAll(laidOut.tableProgram), ReadAll(table_));
    EXPECT_NE(fs::status(laidOut.tableProgram).permissions() & fs::perms::owner_exec, fs::perms::none);
    EXPECT_EQ(ReadAll(game_ / platform::kCameraModuleFile), "module");
  }
  // Laid out from the copy itself.
  EXPECT_TRUE(LayOutHallFolder(hall_, game_ / "tolvek-table", 2, kPictures).done);
}

// Covers two causes: a hall path that is already a regular file, and a table program that does not
// exist. In both the error has to name the path concerned.
TEST_F(HallFolderTest, AFolderThatCannotBeMadeIsReported) {
  const LaidOutHall onAFile = LayOutHallFolder(table_, table_, 2, kPictures);
  EXPECT_FALSE(onAFile.done);
  EXPECT_NE(onAFile.error.find("tolvek-table"), std::string::npos) << onAFile.error;
  const LaidOutHall noProgram = LayOutHallFolder(hall_, root_ / "missing", 2, kPictures);
  EXPECT_FALSE(noProgram.done);
  EXPECT_NE(noProgram.error.find("missing"), std::string::npos) << noProgram.error;
}

}  // namespace
}  // namespace hall
