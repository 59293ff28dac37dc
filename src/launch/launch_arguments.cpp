/*
 * Turns the hall's command line into a LaunchArguments and back, and picks the window titles from
 * it. Reading goes in two passes over the same trimmed line: the first fifteen fields are taken
 * from the front, each by its function in kFieldStores, and then the trailing elements are counted
 * from the end. The first field that cannot be stored stops the reading, with the earlier ones
 * kept. BuildLaunchLine writes the fields in the same order, so the two must change together.
 */
#include "launch/launch_arguments.h"

#include <array>
#include <charconv>
#include <cmath>
#include <type_traits>
#include <vector>

namespace launch {
namespace {

constexpr char kSeparator = '$';
constexpr size_t kFieldCount = 15;

std::string_view TrimBlanks(std::string_view text) {
  while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
  while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
  return text;
}

std::optional<double> ReadNumber(std::string_view text) {
  text = TrimBlanks(text);
  double value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // The whole text must be used up, so "12x" is no number. The finite check is needed because
  // from_chars also accepts "inf" and "nan".
  if (text.empty() || error != std::errc() || end != text.data() + text.size() || !std::isfinite(value))
    return std::nullopt;
  return value;
}

template <std::string LaunchArguments::*field>
bool StoreText(LaunchArguments& a, std::string_view text) {
  // Copies the characters, so the arguments do not depend on the caller's line; blanks inside the
  // field are kept.
  a.*field = text;
  return true;
}

// A whole decimal integer that fits the field (16 bits, ports unsigned); blanks around it are allowed.
template <auto field>
bool StoreInteger(LaunchArguments& a, std::string_view text) {
  text = TrimBlanks(text);
  // The local has the field's own type, so from_chars itself refuses what does not fit: 70000 or
  // -1 for a port, 40000 for a signed field. The field keeps its old value unless the whole text
  // was read.
  std::remove_reference_t<decltype(a.*field)> value{};
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (text.empty() || error != std::errc() || end != text.data() + text.size()) return false;
  a.*field = value;
  return true;
}

// Any value but 1, a text among them, leaves the switch off.
bool StoreCaptionSwitch(LaunchArguments& a, std::string_view text) {
  // An unreadable text yields no value, which never equals 1.0; "1", " 1 " and "1.0" all turn the
  // switch on.
  a.useCustomCaption = ReadNumber(text) == 1.0;
  return true;
}

// How each of the fifteen fields is stored, in order; false when it cannot be.
using FieldStore = bool (*)(LaunchArguments&, std::string_view);
// The position in this table is the field's place on the line. An entry too few would still
// compile and leave a null pointer at the end, which the loop in ReadLaunchArguments would call.
constexpr std::array<FieldStore, kFieldCount> kFieldStores = {
    StoreText<&LaunchArguments::loginName>,
    StoreText<&LaunchArguments::launchPassword>,
    StoreText<&LaunchArguments::serverHost>,
    StoreInteger<&LaunchArguments::serverPort>,
    StoreText<&LaunchArguments::tableTitle>,
    StoreInteger<&LaunchArguments::proxyType>,
    StoreText<&LaunchArguments::proxyHost>,
    StoreInteger<&LaunchArguments::proxyPort>,
    StoreText<&LaunchArguments::proxyUser>,
    StoreText<&LaunchArguments::proxyPassword>,
    StoreCaptionSwitch,
    StoreText<&LaunchArguments::hallTitle>,
    StoreText<&LaunchArguments::customCaption>,
    StoreInteger<&LaunchArguments::Prop_Enabled>,
    StoreInteger<&LaunchArguments::Prop_InitParam>,
};

// Keeps empty elements, so n separators give n + 1 elements: "a$$" becomes "a", "" and "". The
// elements are views into the line and must not outlive it.
std::vector<std::string_view> SplitAll(std::string_view line) {
  std::vector<std::string_view> elements;
  size_t start = 0;
  for (size_t at = line.find(kSeparator); at != std::string_view::npos; at = line.find(kSeparator, start)) {
    elements.push_back(line.substr(start, at - start));
    start = at + 1;
  }
  elements.push_back(line.substr(start));
  return elements;
}

// The elements after the fields, counted from the end: the last is the watch number (empty on a
// seated player's line), the two before it the goods base folder and the site number.
bool ReadTrailingElements(std::string_view line, LaunchArguments& a) {
  const std::vector<std::string_view> elements = SplitAll(line);
  const size_t last = elements.size() - 1;  // at least fifteen separators were found
  if (a.watchMode) {
    const std::optional<double> watchNumber = ReadNumber(elements[last]);
    if (!watchNumber) return false;
    a.watchNumber = *watchNumber;
  }
  // A seated player's line with 17 separators has 18 elements: 17 is empty, 16 the folder and 15
  // the site number. Further elements between the fields and these three are passed over.
  a.hallBaseDir = elements[last - 1];
  return StoreInteger<&LaunchArguments::siteNumber>(a, elements[last - 2]);
}

std::string NumberText(double value) {
  std::array<char, 32> text{};
  // Without a format, to_chars writes the shortest text that reads back as the same double, at
  // most 24 characters, so the buffer is large enough.
  const auto [end, error] = std::to_chars(text.data(), text.data() + text.size(), value);
  return std::string(text.data(), end);
}

}  // namespace

LaunchLine ReadLaunchArguments(std::string_view line) {
  LaunchLine result;
  line = TrimBlanks(line);
  if (line.empty()) return result;
  // Set before the first field is read, so that each early return below reports Invalid along with
  // the fields stored so far.
  result.status = LaunchLineStatus::Invalid;
  LaunchArguments& a = result.arguments;
  // The blanks must be trimmed by now: one after the final "$" would make a seated player's line
  // look like a watcher's.
  a.watchMode = line.back() != kSeparator;

  std::string_view rest = line;
  for (const FieldStore store : kFieldStores) {
    const size_t end = rest.find(kSeparator);
    if (end == std::string_view::npos || !store(a, rest.substr(0, end))) return result;
    rest.remove_prefix(end + 1);
  }
  if (!ReadTrailingElements(line, a)) return result;
  result.status = LaunchLineStatus::Read;
  return result;
}

std::optional<std::string> BuildLaunchLine(const LaunchArguments& a) {
  const std::string fields[] = {a.loginName,
                                a.launchPassword,
                                a.serverHost,
                                std::to_string(a.serverPort),
                                a.tableTitle,
                                std::to_string(a.proxyType),
                                a.proxyHost,
                                std::to_string(a.proxyPort),
                                a.proxyUser,
                                a.proxyPassword,
                                a.useCustomCaption ? "1" : "0",
                                a.hallTitle,
                                a.customCaption,
                                std::to_string(a.Prop_Enabled),
                                std::to_string(a.Prop_InitParam),
                                std::to_string(a.siteNumber),
                                a.hallBaseDir};
  // Blanks at the start of the line are not read back.
  if (a.loginName.starts_with(' ') || (a.watchMode && !std::isfinite(a.watchNumber))) return std::nullopt;
  std::string line;
  for (const std::string& field : fields) {
    if (field.find(kSeparator) != std::string::npos) return std::nullopt;
    line += field;
    line += kSeparator;
  }
  // Each field above has closed with a separator, so a seated player's line is complete here. A
  // watch number that is not finite was refused earlier because ReadNumber would not take it back.
  if (a.watchMode) line += NumberText(a.watchNumber);
  return line;
}

std::string HallWindowTitle(const LaunchArguments& arguments) {
  // With the switch on, an empty field 12 gives an empty title; the default does not step in.
  return arguments.useCustomCaption ? arguments.hallTitle : kDefaultHallTitle;
}

std::string TableWindowCaption(const LaunchArguments& arguments) {
  return arguments.useCustomCaption ? arguments.customCaption : kDefaultTableCaption;
}

}  // namespace launch
