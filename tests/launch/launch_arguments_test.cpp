/*
 * Checks how a launch line, a text of fields each closed by a dollar sign, is read into arguments
 * and built again, and which window titles follow from them. One valid list of fields is the base:
 * it is joined into a line, and most cases change one field or add a tail, so a failure points to
 * one rule. Tables of good and bad lines go through ReadLaunchArguments, and the round trip feeds
 * it what BuildLaunchLine returns.
 */
#include "launch/launch_arguments.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using launch::LaunchArguments;
using launch::LaunchLineStatus;
using launch::ReadLaunchArguments;

// The fifteen fields, the site number and the goods base folder of a seated player.
std::vector<std::string> SeatedFields() {
  // The order is the format, and the cases below pick fields by their place counted from 1: 4 is
  // the server port, 8 the proxy port, 11 the caption switch, 12 the hall title, 16 the site
  // number and 17 the base folder.
  return {"玩家一", "pw", "127.0.0.1", "8000",     "第1桌", "5", "10.0.0.9", "1080",       "pu",
          "pp",     "1",  "大厅",      "我的牌桌", "1",     "7", "3",        "/hall/goods"};
}

// The last field gets its dollar sign too, so a line without a tail ends in one. Fields a and b
// with the tail 9 give a$b$9.
std::string Join(const std::vector<std::string>& fields, const std::string& tail = "") {
  std::string line;
  for (const std::string& field : fields) line += field + "$";
  return line + tail;
}

// Takes the field's number from 1 to 17, not its index; 0 or 18 would reach outside the vector.
// With(4, "0") replaces the server port.
std::string With(size_t field, const std::string& value, const std::string& tail = "") {
  std::vector<std::string> fields = SeatedFields();
  fields[field - 1] = value;
  return Join(fields, tail);
}

TEST(LaunchArgumentsTest, ReadsEveryFieldOfASeatedPlayersLine) {
  const launch::LaunchLine read = ReadLaunchArguments(Join(SeatedFields()));
  ASSERT_EQ(read.status, LaunchLineStatus::Read);
  // Starts from the defaults, so the members not set below, such as watchMode, are compared as
  // well, and a value read into the wrong member shows up.
  LaunchArguments want;
  want.loginName = "玩家一";
  want.launchPassword = "pw";
  want.serverHost = "127.0.0.1";
  want.serverPort = 8000;
  want.tableTitle = "第1桌";
  want.proxyType = 5;
  want.proxyHost = "10.0.0.9";
  want.proxyPort = 1080;
  want.proxyUser = "pu";
  want.proxyPassword = "pp";
  want.useCustomCaption = true;
  want.hallTitle = "大厅";
  want.customCaption = "我的牌桌";
  want.Prop_Enabled = 1;
  want.Prop_InitParam = 7;
  want.siteNumber = 3;
  want.hallBaseDir = "/hall/goods";
  EXPECT_EQ(read.arguments, want);
}

TEST(LaunchArgumentsTest, GoodLines) {
  struct Case {
    const char* name;
    std::string line;
    // A plain function pointer, so the lambdas in the table can capture nothing and judge by the
    // arguments alone.
    bool (*check)(const LaunchArguments&);
  };
  // The ports are tried at 0, at 65535 and at 32768, which a signed 16-bit number could not hold.
  // A caption switch that does not equal 1, even a text, reads as off and leaves the line valid.
  // With the tail extra$9$/other$ the line has 20 elements, and the last two win over the 3 and
  // /hall/goods at places 16 and 17.
  const Case kCases[] = {
      {"ports up to 65535", With(4, "65535"), [](const LaunchArguments& a) { return a.serverPort == 65535; }},
      {"ports of 32768 and above", With(8, "32768"),
       [](const LaunchArguments& a) { return a.proxyPort == 32768; }},
      {"port 0", With(4, "0"), [](const LaunchArguments& a) { return a.serverPort == 0; }},
      {"blanks around the line and a number", "  " + With(4, " 81 ") + "  ",
       [](const LaunchArguments& a) { return a.serverPort == 81 && a.loginName == "玩家一"; }},
      {"negative props parameter", With(15, "-3"),
       [](const LaunchArguments& a) { return a.Prop_InitParam == -3; }},
      {"switch 1.0", With(11, "1.0"), [](const LaunchArguments& a) { return a.useCustomCaption; }},
      {"switch 0", With(11, "0"), [](const LaunchArguments& a) { return !a.useCustomCaption; }},
      {"switch 2", With(11, "2"), [](const LaunchArguments& a) { return !a.useCustomCaption; }},
      {"switch not a number", With(11, "x"), [](const LaunchArguments& a) { return !a.useCustomCaption; }},
      {"empty texts", With(3, ""), [](const LaunchArguments& a) { return a.serverHost.empty(); }},
      {"site and folder are the last two elements", Join(SeatedFields(), "extra$9$/other$"),
       [](const LaunchArguments& a) { return a.siteNumber == 9 && a.hallBaseDir == "/other"; }},
      {"a line ending in $ is a seated player's", Join(SeatedFields()),
       [](const LaunchArguments& a) { return !a.watchMode; }},
      {"watching mode: the watch number after the last $", Join(SeatedFields(), "1234"),
       [](const LaunchArguments& a) {
         // The watch number stands outside the fields, so the site and folder are still the last
         // two elements closed by a dollar sign.
         return a.watchMode && a.watchNumber == 1234 && a.siteNumber == 3 && a.hallBaseDir == "/hall/goods";
       }},
      {"watching mode with a fractional number", Join(SeatedFields(), " 12.5 "),
       [](const LaunchArguments& a) { return a.watchMode && a.watchNumber == 12.5; }},
  };
  for (const Case& c : kCases) {
    const launch::LaunchLine read = ReadLaunchArguments(c.line);
    EXPECT_EQ(read.status, LaunchLineStatus::Read) << c.name;
    EXPECT_TRUE(c.check(read.arguments)) << c.name;
  }
}

TEST(LaunchArgumentsTest, BadLinesAndTheHallTitleKnownAtTheFault) {
  struct Case {
    const char* name;
    std::string line;
    LaunchLineStatus want;
    std::string hallTitle;
  };
  const std::vector<std::string> fields = SeatedFields();
  // The expected title shows how far the reading came. The hall title is field 12, so a fault in
  // field 4, 6 or 8, or a line of eleven fields, leaves it empty, while a fault from field 14 on
  // finds it already set. The value 40000 fails because a signed 16-bit number ends at 32767.
  const Case kCases[] = {
      {"empty", "", LaunchLineStatus::Empty, ""},
      {"blanks only", "   ", LaunchLineStatus::Empty, ""},
      {"eleven fields", Join({fields.begin(), fields.begin() + 11}), LaunchLineStatus::Invalid, ""},
      {"fourteen fields", Join({fields.begin(), fields.begin() + 14}), LaunchLineStatus::Invalid, "大厅"},
      {"port above 65535", With(4, "65536"), LaunchLineStatus::Invalid, ""},
      {"negative port", With(4, "-1"), LaunchLineStatus::Invalid, ""},
      {"port with a letter", With(4, "80a"), LaunchLineStatus::Invalid, ""},
      {"empty port", With(4, ""), LaunchLineStatus::Invalid, ""},
      {"proxy type not a number", With(6, "socks"), LaunchLineStatus::Invalid, ""},
      {"proxy port above 65535", With(8, "70000"), LaunchLineStatus::Invalid, ""},
      {"props switch a fraction", With(14, "1.5"), LaunchLineStatus::Invalid, "大厅"},
      {"props parameter beyond 16 bits", With(15, "40000"), LaunchLineStatus::Invalid, "大厅"},
      {"site number not a number", With(16, "site"), LaunchLineStatus::Invalid, "大厅"},
      {"watch number not a number", Join(fields, "abc"), LaunchLineStatus::Invalid, "大厅"},
  };
  for (const Case& c : kCases) {
    const launch::LaunchLine read = ReadLaunchArguments(c.line);
    EXPECT_EQ(read.status, c.want) << c.name;
    // The arguments are looked at even after a failed read, since the title found before the fault
    // has to survive it.
    EXPECT_EQ(read.arguments.hallTitle, c.hallTitle) << c.name;
  }
}

TEST(LaunchArgumentsTest, TheBuiltLineReadsBackAsTheSameArguments) {
  for (bool watching : {false, true}) {
    LaunchArguments a = ReadLaunchArguments(Join(SeatedFields())).arguments;
    a.watchMode = watching;
    // The number is 0 for a seated player because the built line has no place for it then, and the
    // comparison at the end covers every member.
    a.watchNumber = watching ? 4096 : 0;
    const std::optional<std::string> line = launch::BuildLaunchLine(a);
    // Has to stop the test on an empty result, as the lines below dereference it.
    ASSERT_TRUE(line) << watching;
    // The closing dollar sign alone tells the two modes apart: a seated player's line ends in it,
    // a watcher's in 4096.
    EXPECT_EQ(line->back() == '$', !watching);
    const launch::LaunchLine read = ReadLaunchArguments(*line);
    EXPECT_EQ(read.status, LaunchLineStatus::Read);
    EXPECT_EQ(read.arguments, a) << *line;
  }
}

TEST(LaunchArgumentsTest, NoLineCarriesADollarInAField) {
  LaunchArguments a;
  // Written as it is, this title would read back as two fields and shift all that follow.
  a.tableTitle = "a$b";
  EXPECT_FALSE(launch::BuildLaunchLine(a));
  // Cleared so that the second refusal can come only from the login name. That name opens the
  // line, where the reader drops leading blanks, so it would come back changed.
  a.tableTitle.clear();
  a.loginName = " name";
  EXPECT_FALSE(launch::BuildLaunchLine(a));
}

TEST(LaunchArgumentsTest, WindowTitlesFollowTheCaptionSwitch) {
  LaunchArguments a;
  a.hallTitle = "大厅";
  a.customCaption = "我的牌桌";
  // The switch is off by default, so the fixed titles appear although both custom texts are set.
  EXPECT_EQ(launch::HallWindowTitle(a), "Morvane山庄");
  EXPECT_EQ(launch::TableWindowCaption(a), "Pelsa逮Tolvek");
  a.useCustomCaption = true;
  EXPECT_EQ(launch::HallWindowTitle(a), "大厅");
  EXPECT_EQ(launch::TableWindowCaption(a), "我的牌桌");
}

}  // namespace
