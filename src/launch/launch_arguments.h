#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// The hall's command line: "$"-separated fields in UTF-8. A seated player's line is the fifteen
// fields, the site number and the goods base folder, each ending in "$". A watcher's line (watching
// mode) carries the watch number after the last "$" in place of the final "$".
namespace launch {

inline constexpr char kDefaultHallTitle[] = "Morvane山庄";
inline constexpr char kDefaultTableCaption[] = "Pelsa逮Tolvek";

struct LaunchArguments {
  bool watchMode = false;
  std::string loginName;       // field 1: the own seat's name and Prop_UserName
  std::string launchPassword;  // field 2: also Prop_Password and the login frame's password
  std::string serverHost;
  std::uint16_t serverPort = 0;
  std::string tableTitle;  // field 5: the caption of the label Location
  std::int16_t proxyType = 0;
  std::string proxyHost;
  std::uint16_t proxyPort = 0;
  std::string proxyUser;
  std::string proxyPassword;
  bool useCustomCaption = false;  // field 11 is numerically 1
  std::string hallTitle;          // field 12, as written; HallWindowTitle says which title counts
  std::string customCaption;
  std::int16_t Prop_Enabled = 0;
  std::int16_t Prop_InitParam = 0;
  std::int16_t siteNumber = 0;
  std::string hallBaseDir;
  double watchNumber = 0;  // watching mode only; the own user record keeps it
  bool operator==(const LaunchArguments&) const = default;
};

enum class LaunchLineStatus {
  Read,
  Empty,    // nothing but blanks: the program was not started by the hall
  Invalid,  // too few fields, or a number field that is not a number in its range
};

struct LaunchLine {
  LaunchLineStatus status = LaunchLineStatus::Empty;
  // With Invalid, the fields read before the fault; hallTitle among them is the title the failure
  // path restores (empty when the fault came before field 12).
  LaunchArguments arguments;
};

// Reads the line as the hall passes it; blanks around it do not count.
LaunchLine ReadLaunchArguments(std::string_view line);

// The line that ReadLaunchArguments reads back as these arguments. Nothing when a text field holds
// a "$", which no line can carry.
std::optional<std::string> BuildLaunchLine(const LaunchArguments& arguments);

// The title of the hall window the table looks for: field 12 with the custom-caption switch, else
// the hall's own title.
std::string HallWindowTitle(const LaunchArguments& arguments);

// The caption the table window takes, and listens on for the hall's messages.
std::string TableWindowCaption(const LaunchArguments& arguments);

}  // namespace launch
