/*
 * Handles the announcement of the tournament configuration: it takes address and digest from the
 * frame, derives a file name from the address and compares the file on disk with the digest. If
 * they agree, the file is read at once into the definitions and stake rows; otherwise it is
 * downloaded. A finished download loads nothing itself but leaves the file for the next
 * announcement to find. The steps share MatchState, whose MatchFileName and Md5_Server must be set
 * before checkMd5 or StartDownload runs.
 */
#include "match/config_announce.h"

#include <QByteArray>
#include <QString>
#include <filesystem>

#include "client/client.h"
#include "match/config_file_name.h"
#include "match/match.h"
#include "match/match_config.h"
#include "match/match_effects.h"
#include "match/match_layout.h"
#include "platform/http/file_download.h"
#include "platform/regular_file.h"
#include "platform/replace_file.h"
#include "platform/text/gbk_codec.h"
#include "protocol/match_messages.h"
#include "resources/md5.h"
#include "resources/md5_file.h"
#include "xml/document.h"

namespace match {
namespace {

constexpr std::uint32_t kRoomBaseWhenZero = 200;
constexpr int kDownloadTimeoutMs = 30000;  // without progress
constexpr int kDownloadTotalMs = 120000;   // the whole file, up to the XML reader's 4 MB

std::string Trimmed(const std::string& text) {
  const std::size_t first = text.find_first_not_of(' ');
  if (first == std::string::npos) return {};
  return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

std::filesystem::path ConfigPath(const MatchState& state, const std::string& programFolder) {
  return ConfigFilePath(programFolder, state.MatchFileName);
}

// Hexadecimal digits may come in either letter case, so AB12 equals ab12.
bool SameDigest(const std::string& a, const std::string& b) {
  return QString::fromStdString(a).compare(QString::fromStdString(b), Qt::CaseInsensitive) == 0;
}

// checkMd5: the file lies in the folder and has the announced digest.
bool checkMd5(MatchState& state, const std::string& programFolder) {
  std::error_code error;
  const std::filesystem::path path = ConfigPath(state, programFolder);
  if (state.MatchFileName.empty() || state.Md5_Server.empty() || !std::filesystem::is_regular_file(path, error)) {
    state.matchConfigReady = false;
    return false;
  }
  return SameDigest(resources::Md5OfFile(path), state.Md5_Server);
}

// Only the configuration announced last stays in its folder, so that a server naming new files again
// and again cannot fill the disk. Other files are no configuration of ours and stay.
void RemoveEarlierConfigs(const MatchState& state, const std::string& programFolder) {
  std::error_code error;
  std::filesystem::directory_iterator entry(ConfigPath(state, programFolder).parent_path(), error);
  for (; !error && entry != std::filesystem::directory_iterator(); entry.increment(error)) {
    const std::string name = entry->path().filename().string();
    std::error_code ignored;  // a file that cannot go stays until the next time
    // A name that ConfigFileName returns unchanged is one an announcement could have stored:
    // old-1.xml goes, notes.txt and old 1.xml stay.
    if (name != state.MatchFileName && ConfigFileName(name) == name) std::filesystem::remove(entry->path(), ignored);
  }
}

// Inet1: fetches the file into its folder; only a body of the announced digest is written.
void StartDownload(Client& c) {
  Match& match = c.match();
  MatchState& state = match.state;
  // match.download holds one request, so the earlier one is cancelled before its number is
  // overwritten.
  match.CancelDownload();
  std::error_code error;
  std::filesystem::create_directory(ConfigPath(state, c.programFolder).parent_path(), error);
  platform::FileDownload download{
      .url = QString::fromStdString(state.MatchDownUrl),
      .target = QString::fromStdString(ConfigPath(state, c.programFolder).string()),
      .check =
          [digest = state.Md5_Server](const QByteArray& body) {
            // The digest is captured by value, so a later announcement that changes Md5_Server
            // cannot alter what this body is checked against.
            const std::span<const std::uint8_t> bytes(reinterpret_cast<const std::uint8_t*>(body.constData()),
                                                      static_cast<std::size_t>(body.size()));
            return SameDigest(resources::Md5OfBytes(bytes), digest);
          },
      .limits = platform::HttpLimits{.maxBytes = static_cast<qint64>(xml::kDefaultMaxBytes),
                                     .timeoutMs = kDownloadTimeoutMs,
                                     .totalMs = kDownloadTotalMs,
                                     .maxRedirects = 3}};
  // The callback refers to match, which is why the destructor cancels a request in flight; the
  // folder is copied so that the callback needs nothing from the client.
  match.download = platform::DownloadToFile(
      match.http(), std::move(download), [&match, programFolder = c.programFolder](const platform::DownloadResult& result) {
        // Cleared first, on success and failure alike, so that CancelDownload does not cancel a
        // request that has ended.
        match.download = 0;
        if (!result.ok) return;
        // The file counts from the next announce; until then the list stays unusable.
        match.state.matchDownloading = false;
        RemoveEarlierConfigs(match.state, programFolder);
      });
}

}  // namespace

bool GetAllMatch(Match& match, const std::string& programFolder, std::span<const catalog::GoodsItem> goods) {
  MatchState& state = match.state;
  // Cleared before the first check, so a failed read leaves no definitions of an earlier
  // configuration.
  state.AllMatch.clear();
  if (Trimmed(state.MatchFileName).empty()) return false;
  const platform::FileRead file =
      platform::ReadRegularFileSayingWhy(ConfigPath(state, programFolder), xml::kDefaultMaxBytes);
  if (file.outcome != platform::FileReadOutcome::kRead) return false;
  MatchConfig config = ReadMatchConfig(file.bytes, goods);
  // Stake rows are replaced only when the file brings some; the matches are replaced in either
  // case, so the return value tells whether the configuration was accepted.
  if (config.roomChips) state.RoomChips = std::move(*config.roomChips);
  state.AllMatch = std::move(config.matches);
  return config.ok;
}

void RemoveInterruptedDownloads(const std::string& programFolder) {
  platform::RemoveStoreLeftovers(QString::fromStdString(ConfigFolder(programFolder).string()));
}

void AnnounceMatchConfig(Client& c, const protocol::CommandFrame& frame,
                         std::span<const catalog::GoodsItem> goods) {
  MatchState& state = c.match().state;
  const protocol::MatchConfigAnnounce announce = protocol::ReadMatchConfigAnnounce(frame);
  // The current matches go even if the announcement turns out to be unusable.
  state.CurMatch.clear();
  state.MatchDownUrl = platform::text::DecodeGbk(announce.addressGbk);
  // An announcement without a room base keeps the earlier reserve, while a base of 0 stands for
  // 200.
  if (announce.roomBase) {
    state.roomReserve = *announce.roomBase == 0 ? kRoomBaseWhenZero : *announce.roomBase;
  }
  state.MatchDownUrl = Trimmed(state.MatchDownUrl);
  state.Md5_Server = Trimmed(platform::text::DecodeGbk(announce.md5Gbk));
  if (state.MatchDownUrl.empty() || state.Md5_Server.empty()) {
    state.MatchEnabled = false;
    HideMatchButtons(c);
    return;
  }
  state.MatchFileName = ConfigFileName(state.MatchDownUrl);
  if (state.MatchFileName.empty()) {
    // No configuration name: tournaments stay off.
    state.MatchEnabled = false;
    state.matchConfigReady = false;
    HideMatchButtons(c);
    return;
  }
  if (checkMd5(state, c.programFolder)) {
    RemoveEarlierConfigs(state, c.programFolder);
    initMatchUI(c);
    const bool read = GetAllMatch(c.match(), c.programFolder, goods);
    state.MatchEnabled = read;
    if (read) {
      state.matchConfigLoaded = true;
    } else {
      // The digest was right but the content could not be read, so the configuration counts as not
      // ready.
      state.matchConfigReady = false;
    }
    return;
  }
  // Set before the request starts, because its successful completion clears it.
  state.matchDownloading = true;
  StartDownload(c);
}

}  // namespace match
