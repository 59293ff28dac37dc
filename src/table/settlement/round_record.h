#pragma once

#include <QString>
#include <QStringList>
#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "resources/ini_file.h"
#include "resources/ini_section_appender.h"
#include "table/seat_record.h"

namespace table {

// The Score window of one settled hand as the round record file keeps it.
struct RoundRecord {
  std::array<QString, kSeatCount> names{};
  std::array<QString, kSeatCount> picIndexes{};  // the avatar number as text, empty when not set
  std::array<QStringList, 2 * kSeatCount> lists{};
  std::array<std::uint32_t, kSeatCount> colors{};
};

// One hand read back. Names are always read (empty when missing); the lists only up to the first
// list without a count; the colours only when every list was read.
struct StoredRound {
  std::array<QString, kSeatCount> names{};
  std::array<QString, kSeatCount> picIndexes{};
  std::vector<QStringList> lists;
  std::optional<std::array<std::uint32_t, kSeatCount>> colors;
};

// The file name in the program folder.
inline constexpr char kRoundRecordFile[] = "info.mv";
// A hand's section takes a few KiB and the file is emptied when the results are forgotten: a file
// past this is none the table wrote, and no hand is added to it.
inline constexpr std::int64_t kRoundRecordMostBytes = 8 * 1024 * 1024;

// Writes the hand's section ("juNum:" and the hand number) in the ANSI code page into the file at
// path: a hand the file does not hold yet is added at its end; in a hand it holds, keys it does
// not write stay. Line breaks in names and lines are written as blanks, so no text adds a key or a
// section.
bool WriteRoundRecord(resources::IniSectionAppender& file, const std::filesystem::path& path, int hand,
                      const RoundRecord& record);
// Hand 0 reads nothing. A value that is not a number reads as its leading number, or 0.
std::optional<StoredRound> ReadRoundRecord(const resources::classIniFile& file, int hand);

}  // namespace table
