/*
 * Turns the Score window of one settled hand into the key and value pairs of an ini section, and
 * back. Writing gathers all pairs in one list and hands them over in a single call. Reading asks
 * for keys in two rounds: first the names, avatar numbers, counts and colours, then the lines,
 * whose keys can only be built once the counts are known. Both directions spell their keys with
 * the same helpers, so a changed key, even by one blank, is no longer found in records written
 * before.
 */
#include "table/settlement/round_record.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>

#include "platform/text/gbk_codec.h"
#include "platform/text/gbk_text.h"
#include "platform/text/leading_number.h"

namespace table {
namespace {

constexpr int kLists = 2 * kSeatCount;
// More lines than a settlement ever writes; a damaged count is cut to it.
constexpr double kMaxStoredLines = 1000;
constexpr double kMaxColor = 0xFFFFFF;

std::string Gbk(const QString& text) {
  return platform::text::EncodeGbk(text.toStdString());
}

std::string Section(int hand) {
  return "juNum:" + std::to_string(hand);
}

std::string NameKey(int i) {
  return "name( " + std::to_string(i) + " )";
}
std::string PicKey(int i) {
  return "PicIndex( " + std::to_string(i) + " )";
}
std::string CountKey(int i) {
  return "count( " + std::to_string(i) + " )";
}
std::string LineKey(int i, int j) {
  return CountKey(i) + "( " + std::to_string(j) + " )";
}
std::string ColorKey(int i) {
  return CountKey(i) + " ForeColor";
}

// The range is tested on the double, before the cast, because casting a value the integer cannot
// hold is undefined. 16777215 is kept; 16777216 and negative numbers give 0, black.
std::uint32_t StoredColor(const std::string& text) {
  const double value = std::trunc(platform::text::LeadingNumber(QString::fromStdString(text)));
  return value >= 0 && value <= kMaxColor ? static_cast<std::uint32_t>(value) : 0;
}

}  // namespace

bool WriteRoundRecord(resources::IniSectionAppender& file, const std::filesystem::path& path, int hand,
                      const RoundRecord& record) {
  resources::IniSectionAppender::Entries entries;
  for (int i = 0; i < kSeatCount; ++i) {
    entries.emplace_back(NameKey(i), Gbk(record.names[i]));
    entries.emplace_back(PicKey(i), Gbk(record.picIndexes[i]));
  }
  for (int i = 0; i < kLists; ++i) {
    const QStringList& lines = record.lists[i];
    entries.emplace_back(CountKey(i), std::to_string(lines.size()));
    for (int j = 0; j < lines.size(); ++j) entries.emplace_back(LineKey(i, j), Gbk(lines[j]));
  }
  for (int i = 0; i < kSeatCount; ++i) entries.emplace_back(ColorKey(i), std::to_string(record.colors[i]));
  return file.WriteSection(path, Section(hand), entries);
}

std::optional<StoredRound> ReadRoundRecord(const resources::classIniFile& file, int hand) {
  if (hand == 0) return std::nullopt;
  const std::string section = Section(hand);
  std::vector<std::string> keys;
  for (int i = 0; i < kSeatCount; ++i) {
    keys.push_back(NameKey(i));
    keys.push_back(PicKey(i));
  }
  for (int i = 0; i < kLists; ++i) keys.push_back(CountKey(i));
  for (int i = 0; i < kSeatCount; ++i) keys.push_back(ColorKey(i));
  // The answers are taken by position: seat i has its name at 2i and its avatar number at 2i + 1,
  // the ten counts start at 10 and the five colours at 20. The pushes above must keep that order.
  const std::vector<std::string> heads = file.GetIniKeys(section, keys);

  StoredRound round;
  for (int i = 0; i < kSeatCount; ++i) {
    round.names[i] = platform::text::GbkText(heads[2 * i]);
    round.picIndexes[i] = platform::text::GbkText(heads[2 * i + 1]);
  }
  std::vector<int> counts;
  for (int i = 0; i < kLists; ++i) {
    const std::string& count = heads[2 * kSeatCount + i];
    // With count 7 missing, lists 0..6 are kept and the counts of 8 and 9 are not looked at.
    if (count.empty()) break;
    const double stored = std::trunc(platform::text::LeadingNumber(QString::fromStdString(count)));
    // Clamped while still a double, so a huge number never reaches the cast to int; -3 gives no
    // lines.
    counts.push_back(static_cast<int>(std::clamp(stored, 0.0, kMaxStoredLines)));
  }

  std::vector<std::string> lineKeys;
  for (int i = 0; i < static_cast<int>(counts.size()); ++i) {
    for (int j = 0; j < counts[i]; ++j) lineKeys.push_back(LineKey(i, j));
  }
  const std::vector<std::string> lines = file.GetIniKeys(section, lineKeys);
  // The lines come back flat, in the order of lineKeys, so one iterator runs on across the lists:
  // counts 2, 0, 3 take answers 0..1, none, and 2..4.
  auto next = lines.begin();
  for (const int count : counts) {
    QStringList& list = round.lists.emplace_back();
    for (int j = 0; j < count; ++j, ++next) {
      // A read drops the blanks around a value, so an empty or blank line comes back as one blank.
      list.append(next->empty() ? QStringLiteral(" ") : platform::text::GbkText(*next));
    }
  }
  if (counts.size() == kLists) {
    auto& colors = round.colors.emplace();
    for (int i = 0; i < kSeatCount; ++i) colors[i] = StoredColor(heads[2 * kSeatCount + kLists + i]);
  }
  return round;
}

}  // namespace table
