/*
 * Reads the jade-task XML into levels and tasks. ReadSection walks the numbered children of a
 * section and hands each to ReadLevel or ReadTask, which return no value for an unusable element,
 * so one bad entry does not cost the others. The texts are copied into strings, because the
 * document lives only until ReadJadeTasks returns.
 */
#include "rewards/jade_tasks.h"

#include <optional>

#include "platform/text/number_text.h"
#include "protocol/text_fields.h"
#include "xml/document.h"

namespace rewards {
namespace {

using platform::text::RoundedInt32;
using platform::text::WholeNumber;

std::optional<std::int32_t> Whole32(std::string_view text) {
  const auto number = WholeNumber(text);
  return number ? RoundedInt32(*number) : std::nullopt;
}

// The count of a section; none when it is absent or not a count.
int Count(const xml::Element& section) {
  const auto text = section.Attribute("n");
  const auto count = text ? platform::text::RoundedInt16(platform::text::ReadLeadingNumber(*text)) : std::nullopt;
  // Zero and negative counts become 0, so the section reads as empty. The 16-bit limit also keeps
  // i within the int16_t that the readers cast it to.
  return count && *count > 0 ? *count : 0;
}

// "id:count" pairs separated by ";"; an empty text is no prize.
std::optional<std::vector<JadePrize>> ReadPrize(std::string_view text) {
  // "12:3;7:1;" gives goods 12 three times and goods 7 once. One malformed pair rejects the whole
  // text and with it the task, whereas a blank text is a valid, empty list.
  std::vector<JadePrize> prize;
  if (protocol::TrimBlanks(text).empty()) return prize;
  for (const std::string_view pair : protocol::SplitFields(text, ';')) {
    if (protocol::TrimBlanks(pair).empty()) continue;  // a closing ";"
    const std::vector<std::string_view> parts = protocol::SplitFields(pair, ':');
    if (parts.size() != 2) return std::nullopt;
    const auto goodsId = Whole32(parts[0]);
    const auto count = Whole32(parts[1]);
    if (!goodsId || !count) return std::nullopt;
    prize.push_back({*goodsId, *count});
  }
  return prize;
}

std::optional<JadeLevel> ReadLevel(const xml::Element& element, int i) {
  const auto color = element.Attribute("color");
  const auto mutiple = element.Attribute("mutiple");
  if (!color || !mutiple) return std::nullopt;
  return JadeLevel{static_cast<std::int16_t>(i), std::string(*color), std::string(*mutiple)};
}

std::optional<JadeTask> ReadTask(const xml::Element& element, int i) {
  const auto idText = element.Attribute("id");
  const auto des = element.Attribute("des");
  const auto des2 = element.Attribute("des2");
  const auto prizeText = element.Attribute("prize");
  if (!idText || !des || !des2 || !prizeText) return std::nullopt;
  const auto id = Whole32(*idText);
  auto prize = ReadPrize(*prizeText);
  if (!id || !prize) return std::nullopt;
  return JadeTask{static_cast<std::int16_t>(i), *id, std::string(*des), std::string(*des2), std::move(*prize)};
}

// A gap in the numbering is passed over: n = 3 without "lvl2" gives two entries, levels 1 and 3.
// An entry's place in the vector is therefore not its number.
template <typename Entry, typename Read>
std::vector<Entry> ReadSection(const xml::Element& root, std::string_view section, std::string_view prefix,
                               Read read) {
  std::vector<Entry> entries;
  const xml::Element element = root.Child(section);
  if (!element) return entries;
  const int count = Count(element);
  for (int i = 1; i <= count; ++i) {
    const xml::Element child = element.Child(std::string(prefix) + std::to_string(i));
    if (!child) continue;
    if (auto entry = read(child, i)) entries.push_back(std::move(*entry));
  }
  return entries;
}

}  // namespace

JadeTasks ReadJadeTasks(std::string_view bytes) {
  const xml::Document document = xml::ReadDocument(bytes);
  const xml::Element root = document.Root();
  if (!root) return {};
  return {.levels = ReadSection<JadeLevel>(root, "rank", "lvl", ReadLevel),
          .tasks = ReadSection<JadeTask>(root, "task", "task_", ReadTask)};
}

}  // namespace rewards
