/*
 * Lays out a folder tree in which the table program can run: generated sounds, GBK texts, site
 * settings, the goods catalogue and a copy of the program. The sound paths are set up first,
 * because the folders to create and the file names come from them. The steps run in order and stop
 * at the first failure, which is returned as text; files written before it stay where they are.
 * The program and its modules are copied last.
 */
#include "hall/hall_folder.h"

#include <fstream>
#include <utility>
#include <vector>

#include "hall/demo_site.h"
#include "hall/goods_catalog_file.h"
#include "hall/tone_wave.h"
#include "platform/http/http_module.h"
#include "platform/text/gbk_codec.h"
#include "platform/video/camera_module.h"
#include "resources/sound_paths.h"

namespace hall {
namespace {

namespace fs = std::filesystem;

// The rules text, written with the line breaks of the hall's own text files.
constexpr char kRules[] =
    "Pelsa打Tolvek 游戏规则\r\n"
    "\r\n"
    "一、人数与用牌\r\n"
    "五人一桌，使用三副牌，共六张王。\r\n"
    "\r\n"
    "二、牌局流程\r\n"
    "每局开始时标出地主座位。发牌后先亮牌，再叫牌，然后轮流出牌。\r\n"
    "\r\n"
    "三、牌型\r\n"
    "四到十二张点数相同的牌为炸弹，三到六张王为王组。\r\n"
    "\r\n"
    "四、结算\r\n"
    "每局结束后按各家得分结算。\r\n";

// The quick phrases, all plain: the demo has no voice files for voiced ones.
constexpr char kQuickPhrases[] =
    "[Phrase1]\r\n"
    "num=0\r\n"
    "[Phrase2]\r\n"
    "num=8\r\n"
    "1=大家好，很高兴见到各位！\r\n"
    "2=快点吧，我等到花儿都谢了。\r\n"
    "3=你的牌打得也太好了！\r\n"
    "4=不要走，决战到天亮！\r\n"
    "5=又炸了，手下留情啊！\r\n"
    "6=和你合作真是太愉快了。\r\n"
    "7=不好意思，我要离开一会儿。\r\n"
    "8=再见了，我会想念大家的！\r\n";

Tone Beep(double hz) {
  // One note with the 150 and 0.3 that the single-note effects share; the background loop uses 400
  // and 0.08.
  return {{hz}, 150, 0.3};
}

// Every file the table plays from "common", by the names it builds; the background loop is longer
// and quieter than the effects.
std::vector<std::pair<fs::path, Tone>> SoundFiles(const resources::SoundPaths& paths,
                                                  const fs::path& gameFolder) {
  // Names come from the same SoundPaths the table uses, and slot 0 is left out. The last entry
  // climbs from the game folder to its sibling "common".
  std::vector<std::pair<fs::path, Tone>> files = {
      {paths.SoundFiles[1], {{262, 330, 392, 330}, 400, 0.08}},
      {paths.SoundFiles[2], Beep(440)},
      {paths.SoundFiles[3], Beep(494)},
      {paths.SoundFiles[4], Beep(523)},
      {paths.SoundFiles[5], Beep(587)},
      {paths.SoundFiles[6], {{880, 880}, 100, 0.3}},
      {gameFolder / "../common/voices/sys010.wav", {{392, 523}, 120, 0.3}},
  };
  const std::pair<const char*, Tone> effects[] = {
      {"sys020.wav", Beep(1047)},
      {"sys030.wav", Beep(784)},
      {"sys040.wav", Beep(220)},
      {"sys050.wav", Beep(196)},
      {"sys060.wav", Beep(175)},
      {"sys070.wav", Beep(659)},
      {"sys080.wav", Beep(330)},
      {"sys110.wav", Beep(698)},
      {"sys121.wav", {{523, 659, 784}, 150, 0.3}},
      {"sys150.wav", {{784, 659, 523}, 150, 0.3}},
  };
  // These are bare file names, so each is joined to the PkSoundDir folder here.
  for (const auto& [name, tone] : effects) files.emplace_back(fs::path(paths.PkSoundDir) / name, tone);
  return files;
}

// Binary mode keeps the CR LF pairs of the texts as they are. A failed open leaves the stream in a
// failed state, so the flush reports that as well.
bool WriteBytes(const fs::path& path, const void* bytes, size_t size) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(static_cast<const char*>(bytes), static_cast<std::streamsize>(size));
  return static_cast<bool>(out.flush());
}

LaidOutHall Failed(const fs::path& path, const std::string& why) {
  return {false, path.string() + ": " + why, {}};
}

}  // namespace

LaidOutHall LayOutHallFolder(const fs::path& hallFolder, const fs::path& tableProgram, int siteNumber,
                             const std::string& pictureAddress) {
  const fs::path gameFolder = hallFolder / kGameFolderName;
  resources::SoundPaths paths;
  resources::InitSoundPaths(paths, gameFolder.string());
  // Shared by the calls below and looked at only where one of them reports failure.
  std::error_code error;
  // Received quick phrases name their voice files after the players: the folder stays empty.
  for (const fs::path& folder : {gameFolder, fs::path(paths.RegionSoundDir).lexically_normal()}) {
    // False with no error means the folder was already there, so laying out the same hall twice
    // works.
    if (!fs::create_directories(folder, error) && error) return Failed(folder, error.message());
  }
  for (const auto& [path, tone] : SoundFiles(paths, gameFolder)) {
    // Turns a path like hall/pelsa/../common/voices/sys010.wav into hall/common/voices/sys010.wav,
    // so the parent folder and any error text name the real place.
    const fs::path file = path.lexically_normal();
    if (!fs::create_directories(file.parent_path(), error) && error) return Failed(file, error.message());
    const std::vector<std::uint8_t> wave = MakeToneWave(tone);
    if (!WriteBytes(file, wave.data(), wave.size())) return Failed(file, "cannot be written");
  }
  for (const auto& [name, text] : {std::pair{"rule.ini", kRules}, {"chat.ini", kQuickPhrases}}) {
    // The literals above are UTF-8 and become GBK bytes here. The size is taken after the
    // conversion, as the two lengths differ.
    const std::string bytes = platform::text::EncodeGbk(text);
    if (!WriteBytes(gameFolder / name, bytes.data(), bytes.size()))
      return Failed(gameFolder / name, "cannot be written");
  }
  // An address without the http scheme gives an empty host, which is written as such and does not
  // stop the layout.
  if (std::string failed = WriteSiteFile(gameFolder, HostOf(pictureAddress)); !failed.empty())
    return {false, failed, {}};
  // Takes the hall folder and not the game folder: the catalogue lies in a site folder beside
  // "pelsa".
  if (std::string failed = WriteGoodsCatalog(hallFolder, siteNumber, pictureAddress); !failed.empty())
    return {false, failed, {}};
  const fs::path copy = gameFolder / tableProgram.filename();
  // When the program already runs from the game folder, source and target are one file and copying
  // it onto itself would fail. Its modules are then in place too. If no copy exists yet this gives
  // false, and the copying below goes ahead.
  if (fs::equivalent(tableProgram, copy, error)) return {true, {}, copy};
  if (!fs::copy_file(tableProgram, copy, fs::copy_options::overwrite_existing, error))
    return Failed(tableProgram, error.message());
  // The modules the program loads from its folder go with it, where they were built beside it.
  for (const char* moduleFile : {platform::kCameraModuleFile, platform::kHttpModuleFile}) {
    const fs::path module = tableProgram.parent_path() / moduleFile;
    // A module that was not built is skipped without an error; only a failed copy of an existing
    // one stops the layout.
    if (fs::exists(module, error) &&
        !fs::copy_file(module, gameFolder / module.filename(), fs::copy_options::overwrite_existing, error))
      return Failed(module, error.message());
  }
  return {true, {}, copy};
}

}  // namespace hall
