/*
 * Feeds small XML files to ReadMatchConfig and checks the three parts of its result: the ok flag,
 * the tournaments and the optional stake rows. Empty stake rows tell the caller to keep its old
 * ones, so the tests separate a file that merely offers no tournaments, whose stake rows still
 * count, from one that breaks the format and yields nothing. The fee and prize texts are then
 * checked directly through EntryFeeText and MakePrizeTable. The last test covers the number
 * readers in platform/text, whose rounding and tolerance of stray text match what the file tests
 * expect of counts and ids.
 */
#include "match/match_config.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/text/gbk_codec.h"
#include "platform/text/number_text.h"

namespace match {
namespace {

// The ids are neither in order nor equal to the positions, so a lookup by index would give the
// wrong name. Id 1 gets its own wording and count column in prize tables.
const std::vector<catalog::GoodsItem> kGoods = {
    {.id = 4, .na = "小喇叭", .un = "个"}, {.id = 7, .na = "香烟", .un = "包"}, {.id = 1, .na = "翡翠", .un = "块"}};

// The number is part of the element name (m1, m2), so a tournament's place comes from its name.
std::string Match(int i, const std::string& attributes) {
  return "<m" + std::to_string(i) + " " + attributes + "/>";
}

// Builds a complete tournament; the parameters are the attributes the tests vary, so a rejected
// file can be traced to the one that was changed.
std::string Tournament(int i, const std::string& id, const std::string& pz = "1;g:100",
                       const std::string& mtype = "1") {
  return Match(i, "id=\"" + id + "\" na=\"比赛" + std::to_string(i) + "\" rm=\"r\" mtype=\"" + mtype +
                      "\" ex=\"g:100\" ut=\"50\" utl=\"10\" des=\"d\" rl=\"规则\" pz=\"" + pz + "\"");
}

std::string File(const std::string& children) { return "<?xml version=\"1.0\"?><cfg>" + children + "</cfg>"; }

TEST(MatchConfig, ReadsTournamentsAndStakeRowsInAnyOrder) {
  // Row 2 is left out although the count is 3: its slot must stay, empty, so that row 3 keeps its
  // position.
  const std::string chips =
      "<room_chip n=\"3\"><roomchipnum1 id=\"5\" num=\"1000\"/><roomchipnum3 id=\"other\" num=\"9\"/>"
      "</room_chip>";
  // Ids are read leniently: \"12abc\" stops at the first letter and gives 12, while the blank in
  // \"1 000\" is skipped and gives 1000.
  const std::string matches =
      "<matchinfo n=\"2\">" + Tournament(1, "12abc") + Tournament(2, "1 000") + Tournament(3, "3") + "</matchinfo>";
  for (const std::string& file : {File(chips + matches), File(matches + chips)}) {
    const MatchConfig config = ReadMatchConfig(file, kGoods);
    ASSERT_TRUE(config.ok);
    ASSERT_EQ(config.matches.size(), 2u) << "m3 lies beyond the count";
    EXPECT_EQ(config.matches[0].MId, 12);
    EXPECT_EQ(config.matches[1].MId, 1000);
    EXPECT_EQ(config.matches[0].MName, "比赛1");
    EXPECT_EQ(config.matches[0].exText, "100金币");
    EXPECT_EQ(config.matches[0].utl, 10);
    EXPECT_EQ(config.matches[0].ut, 50);
    EXPECT_EQ(config.matches[0].rl, "规则");
    ASSERT_TRUE(config.roomChips);
    EXPECT_EQ(*config.roomChips,
              (std::vector<RoomChip>{{"5", 1000}, {"", 0}, {"other", 9}}))
        << "a missing row stays empty";
  }
}

TEST(MatchConfig, ReadsAFileInGbk) {
  // The declaration can stay unencoded because ASCII characters have the same bytes in GBK. The
  // root element is named differently from the one File writes, and the reader accepts both.
  const std::string file = "<?xml version=\"1.0\" encoding=\"GBK\"?>" +
                           platform::text::EncodeGbk("<a><matchinfo n=\"1\">" + Tournament(1, "8") +
                                                     "</matchinfo></a>");
  const MatchConfig config = ReadMatchConfig(file, kGoods);
  ASSERT_TRUE(config.ok);
  EXPECT_EQ(config.matches[0].MName, "比赛1");
  EXPECT_EQ(config.matches[0].rl, "规则");
}

TEST(MatchConfig, CountsRoundHalvesToEven) {
  std::string many;
  // Four tournaments are supplied so that the rounded count alone decides how many are read: 2.5
  // gives 2 and 3.5 gives 4. A count above the supply would fail the file instead.
  for (int i = 1; i <= 4; ++i) many += Tournament(i, std::to_string(i));
  EXPECT_EQ(ReadMatchConfig(File("<matchinfo n=\"2.5\">" + many + "</matchinfo>"), kGoods).matches.size(), 2u);
  EXPECT_EQ(ReadMatchConfig(File("<matchinfo n=\"3.5\">" + many + "</matchinfo>"), kGoods).matches.size(), 4u);
}

TEST(MatchConfig, TheFilesOwnFailuresKeepTheNewStakeRows) {
  const std::string chips = "<room_chip n=\"1\"><roomchipnum1 id=\"1\" num=\"5\"/></room_chip>";
  // No list, a count of 0, and a count without digits, which reads as 0: each leaves no
  // tournaments, yet the stake rows read before are handed over.
  for (const std::string& rest : {std::string(), std::string("<matchinfo n=\"0\"/>"),
                                  std::string("<matchinfo n=\"x\"/>")}) {
    const MatchConfig config = ReadMatchConfig(File(chips + rest), kGoods);
    EXPECT_FALSE(config.ok) << rest;
    EXPECT_TRUE(config.matches.empty());
    EXPECT_TRUE(config.roomChips) << rest;
  }
  EXPECT_FALSE(ReadMatchConfig("", kGoods).ok);
  EXPECT_FALSE(ReadMatchConfig("<a>", kGoods).ok);
  EXPECT_FALSE(ReadMatchConfig(File("<matchinfo n=\"1\">" + Tournament(1, "1") + "</matchinfo>"), kGoods).roomChips)
      << "a file without stake rows leaves the old ones";
}

TEST(MatchConfig, AFileOutsideTheFormatReadsAsNothing) {
  const std::string chips = "<room_chip n=\"1\"><roomchipnum1 id=\"1\" num=\"5\"/></room_chip>";
  const std::string good = Tournament(1, "1");
  // Each case spoils one thing in an otherwise good file: an absent count or attribute, a negative
  // count, a number too large for its field, more tournaments announced than present, an empty
  // prize list, or a type that is not a whole number. A stake row that is present must be
  // complete, although one that is absent altogether is allowed.
  const std::string cases[] = {
      "<room_chip><roomchipnum1 id=\"1\" num=\"5\"/></room_chip><matchinfo n=\"1\">" + good + "</matchinfo>",
      "<room_chip n=\"1\"><roomchipnum1 num=\"5\"/></room_chip><matchinfo n=\"1\">" + good + "</matchinfo>",
      "<room_chip n=\"1\"><roomchipnum1 id=\"1\"/></room_chip><matchinfo n=\"1\">" + good + "</matchinfo>",
      "<room_chip n=\"-1\"/><matchinfo n=\"1\">" + good + "</matchinfo>",
      "<room_chip n=\"1\"><roomchipnum1 id=\"1\" num=\"3000000000\"/></room_chip><matchinfo n=\"1\">" + good +
          "</matchinfo>",
      chips + "<matchinfo>" + good + "</matchinfo>",
      chips + "<matchinfo n=\"-2\">" + good + "</matchinfo>",
      chips + "<matchinfo n=\"40000\">" + good + "</matchinfo>",
      chips + "<matchinfo n=\"2\">" + good + "</matchinfo>",
      chips + "<matchinfo n=\"1\">" + Tournament(1, "1", "") + "</matchinfo>",
      chips + "<matchinfo n=\"1\">" + Tournament(1, "1", "1;g:1", "2x") + "</matchinfo>",
      chips + "<matchinfo n=\"1\">" + Tournament(1, "1", "1;g:1", "") + "</matchinfo>",
      chips + "<matchinfo n=\"1\">" + Tournament(1, "1", "1;g:1", "40000") + "</matchinfo>",
      chips + "<matchinfo n=\"1\">" + Tournament(1, "9999999999") + "</matchinfo>",
      chips + "<matchinfo n=\"1\"><m1 id=\"1\" na=\"n\"/></matchinfo>",
  };
  for (const std::string& children : cases) {
    const MatchConfig config = ReadMatchConfig(File(children), kGoods);
    EXPECT_FALSE(config.ok) << children;
    EXPECT_TRUE(config.matches.empty()) << children;
    // Most cases carry good stake rows, so this shows that a format error in the tournaments
    // withdraws them too.
    EXPECT_FALSE(config.roomChips) << "the stake rows stay as they were: " << children;
  }
  const MatchConfig spaced = ReadMatchConfig(
      File("<matchinfo n=\"1\">" + Tournament(1, "1", "1;g:1", " 3 ") + "</matchinfo>"), kGoods);
  ASSERT_TRUE(spaced.ok) << "blanks around the type are allowed";
  EXPECT_EQ(spaced.matches[0].mtype, 3);
}

TEST(MatchConfig, EntryFeeTexts) {
  // Pieces are split at semicolons and joined with a plus. An empty piece ends the text, so the
  // item after \";;\" is lost; an unknown id adds nothing. Zero and negative amounts are shown
  // here, unlike in prize tables.
  const std::pair<std::string, std::string> kCases[] = {
      {"g:100;4:1", "100金币+1小喇叭"}, {" g:100 ", "100金币"}, {"g:100;;4:1", "100金币"},
      {"g:100;4", "100金币"},           {"g:0", "0金币"},       {"9:1;8:2", ""},
      {"", ""},                         {"1:2", "2翡翠"},       {"g:-5;7:1", "-5金币+1香烟"},
  };
  for (const auto& [ex, text] : kCases) EXPECT_EQ(EntryFeeText(ex, kGoods), text) << ex;
}

TEST(MatchConfig, PrizeTables) {
  struct Case {
    std::string pz;
    PrizeTable table;
  };
  // Ranks are split at '|' and their prizes at ';'. An entry that is empty, has no ';' or has no
  // rank ends the whole table, while a malformed piece such as \"x\" ends that rank alone. Amounts
  // that are not positive are skipped and reading goes on. The third column holds the count of
  // item 1, the last one winning: 5 then 8 gives \"8\". An unknown item leaves the row in place
  // with no text.
  const Case kCases[] = {
      {"1;g:5000;1:10|2;7:2",
       {{"第1名", "5000金币+翡翠奖励×10", "10"}, {"第2名", "2包香烟", ""}}},
      {"1;g:100|", {{"第1名", "100金币", ""}}},
      {"1;g:100||3;g:5", {{"第1名", "100金币", ""}}},
      {"2|1;g:5", {}},
      {";g:5|1;g:5", {}},
      {"1;|2;g:5", {{"第1名", "", ""}}},
      {"1;g:100;x;g:5|2;g:1", {{"第1名", "100金币", ""}, {"第2名", "1金币", ""}}},
      {"1;g:0;g:-5;g:abc;g:7", {{"第1名", "7金币", ""}}},
      {"1-3;g:50", {{"第1-3名", "50金币", ""}}},
      {"1;1:5;1:8", {{"第1名", "翡翠奖励×5+翡翠奖励×8", "8"}}},
      {"1;9:5", {{"第1名", "", ""}}},
  };
  for (const Case& k : kCases) EXPECT_EQ(MakePrizeTable(k.pz, kGoods), k.table) << k.pz;

  // Twelve valid ranks exceed the limit; the table must stop after the ninth and keep the first
  // ones.
  std::string twelveRanks;
  for (int rank = 1; rank <= 12; ++rank) twelveRanks += std::to_string(rank) + ";g:" + std::to_string(rank) + "|";
  const PrizeTable table = MakePrizeTable(twelveRanks, kGoods);
  ASSERT_EQ(table.size(), kMaxPrizeRows) << "no more ranks than the panel shows";
  EXPECT_EQ(table.back().rank, "第9名");
}

// A tournament whose prize list is one rank and then millions of separators, in a file just under
// the reader's bound, and an entry fee of one item and then millions of separators: one row and one
// piece, whatever follows them.
TEST(MatchConfig, ListsOfSeparatorsCostNothingBeyondWhatTheyHold) {
  // The second separator already closes an empty entry, which ends the list, so the reader has no
  // reason to split or store the rest.
  const std::string file =
      File("<matchinfo n=\"1\">" + Tournament(1, "1", "1;g:5000" + std::string(4'190'000, '|')) + "</matchinfo>");
  const MatchConfig config = ReadMatchConfig(file, kGoods);
  ASSERT_TRUE(config.ok);
  EXPECT_EQ(config.matches[0].PrizeTable, (PrizeTable{{"第1名", "5000金币", ""}}));
  EXPECT_EQ(EntryFeeText("g:100" + std::string(4'190'000, ';'), kGoods), "100金币");
}

TEST(NumberText, ReadsAsTheOriginalPlatformDoes) {
  using platform::text::ReadLeadingNumber;
  // Blanks are skipped wherever they stand, D works as an exponent letter like E, and &H and &O
  // introduce hexadecimal and octal: &H1F is 16 + 15 = 31. An exponent without digits is dropped,
  // and text without a number gives 0.
  const std::pair<const char*, double> kLeading[] = {
      {"12abc", 12}, {"1 000", 1000}, {"\t-2.5\n", -2.5}, {"abc", 0}, {"", 0},   {"1e3x", 1000},
      {"2D2", 200},  {"&H1F", 31},    {"&O17", 15},       {".5", 0.5}, {"1e", 1}, {"+7", 7},
  };
  for (const auto& [text, value] : kLeading) EXPECT_DOUBLE_EQ(ReadLeadingNumber(text), value) << text;
  // The strict reader takes surrounding blanks but no other extra characters, and tells \"no
  // number\" apart from 0 by returning nothing.
  EXPECT_EQ(platform::text::WholeNumber(" 12 "), 12);
  EXPECT_FALSE(platform::text::WholeNumber("12abc"));
  EXPECT_FALSE(platform::text::WholeNumber(" "));
  EXPECT_EQ(platform::text::RoundedInt16(2.5), 2);
  EXPECT_EQ(platform::text::RoundedInt16(3.5), 4);
  // The range is checked after rounding: -32768.4 rounds into the 16-bit range, while 32767.5
  // rounds to 32768 and falls just outside it.
  EXPECT_EQ(platform::text::RoundedInt16(-32768.4), -32768);
  EXPECT_FALSE(platform::text::RoundedInt16(32767.5));
  EXPECT_FALSE(platform::text::RoundedInt32(1e300));
}

}  // namespace
}  // namespace match
