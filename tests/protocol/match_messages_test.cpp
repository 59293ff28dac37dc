/*
 * Checks the match frames: where writers put their fields, what readers take back, and what
 * readers do with numbers they cannot accept. A number outside its range makes a reader return an
 * empty optional, which drops the frame, while too large an entry count in the list frames only
 * cuts the list to the entries that fit. A start time may also be absent in some frames. Most
 * cases begin with a frame from the matching writer and then overwrite single fields, so they rely
 * on the writers' layout.
 */
#include "protocol/match_messages.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace protocol {
namespace {

// The shift binds tighter than the or, and both bytes are promoted to int first, so nothing is
// lost before the cast. Bytes 0x2C and 0x01 give 0x2C + 0x100 = 300.
std::uint16_t U16le(const CommandFrame& frame, std::size_t at) {
  return static_cast<std::uint16_t>(frame.u8(at) | frame.u8(at + 1) << 8);
}
// Plants 16-bit values, also out-of-range ones, straight into a frame without passing through a
// writer.
void SetU16le(CommandFrame& frame, std::size_t at, std::uint16_t value) {
  frame.setU8(at, static_cast<std::uint8_t>(value & 0xFF));
  frame.setU8(at + 1, static_cast<std::uint8_t>(value >> 8));
}

TEST(MatchMessages, WritersPutFieldsAtTheirBytesAndReadersTakeThemBack) {
  const CommandFrame signUp = MakeMatchSignUpAnswerFrame(
      {.matchId = 7, .startTime = 3600, .result = 1, .signUpCount = 300, .prizeFactor = 30, .noticeGbk = "ok"});
  EXPECT_EQ(signUp.u8(3), 72);
  EXPECT_EQ(signUp.u32le(16), 7u);
  EXPECT_EQ(signUp.u32le(20), 3600u);
  // The result takes a single byte, so the fields behind it are unaligned: the count is at 25, the
  // factor at 27 and the text at 31.
  EXPECT_EQ(signUp.u8(24), 1);
  EXPECT_EQ(signUp.u8(25) | signUp.u8(26) << 8, 300) << "the count is least significant byte first";
  EXPECT_EQ(signUp.u32le(27), 30u);
  EXPECT_EQ(signUp.gbkText(31, 20), "ok");
  const auto answer = ReadMatchSignUpAnswer(signUp);
  // Readers return an optional, and the ASSERT keeps the lines below from dereferencing an empty
  // one.
  ASSERT_TRUE(answer);
  EXPECT_EQ(answer->signUpCount, 300);
  EXPECT_EQ(answer->prizeFactor, 30u);
  EXPECT_EQ(answer->noticeGbk, "ok");

  const CommandFrame list = MakeMatchCurrentListFrame(
      {.entries = {{.matchId = 5, .startTime = 100, .duration = 1800, .jadeFactor = 2},
                   {.matchId = 6, .startTime = std::nullopt, .duration = 60, .jadeFactor = 0}}});
  EXPECT_EQ(list.u8(16), 2);
  // Entries take 14 bytes each from byte 17: the id at +0, the start at +4, the duration at +8 and
  // the factor at +12. Entry 1 therefore begins at 31.
  EXPECT_EQ(list.u32le(17 + 14), 6u);
  EXPECT_EQ(list.u8(17 + 14 + 7), 0xFF) << "no start is written with its top byte set";
  const auto current = ReadMatchCurrentList(list);
  ASSERT_TRUE(current);
  ASSERT_EQ(current->entries.size(), 2u);
  EXPECT_EQ(current->entries[0].startTime, 100u);
  EXPECT_EQ(current->entries[0].jadeFactor, 2);
  EXPECT_FALSE(current->entries[1].startTime);

  const CommandFrame ranking = MakeMatchRankingFrame(
      {.matchId = 5, .startTime = 100, .firstPlace = 11, .lines = {{"a", 90}, {"b", 80}}});
  EXPECT_EQ(U16le(ranking, 24), 11);
  EXPECT_EQ(U16le(ranking, 26), 2);
  EXPECT_EQ(ranking.gbkText(28 + 36, 32), "b");
  EXPECT_EQ(ranking.u32le(28 + 36 + 32), 80u);
  const auto lines = ReadMatchRanking(ranking);
  ASSERT_TRUE(lines);
  ASSERT_EQ(lines->lines.size(), 2u);
  EXPECT_EQ(lines->lines[1].nickGbk, "b");

  // Checked by round trip only, which shows that writer and reader agree but not where the bytes
  // lie.
  const auto champion = ReadMatchChampion(
      MakeMatchChampionFrame({.matchId = 5, .startTime = 100, .nickGbk = "nick", .prizeGbk = "prize"}));
  ASSERT_TRUE(champion);
  EXPECT_EQ(champion->nickGbk, "nick");
  EXPECT_EQ(champion->prizeGbk, "prize");

  const auto seats = ReadMatchSeatScores(MakeMatchSeatScoresFrame(
      {.matchValue = 9, .seats = {{"p1", 10, 1}, {"p2", 5, 2}}}));
  ASSERT_TRUE(seats);
  EXPECT_EQ(seats->matchValue, 9);
  ASSERT_EQ(seats->seats.size(), 2u);
  EXPECT_EQ(seats->seats[1].usernameGbk, "p2");
  EXPECT_EQ(seats->seats[1].place, 2u);
}

TEST(MatchMessages, RequestsCarryTheIdAndNothingElse) {
  struct Case {
    CommandFrame frame;
    int code;
    std::uint32_t id;
  };
  const Case kCases[] = {{MakeMatchSignUpRequest(0x01020304), 72, 0x01020304},
                         {MakeMatchRankingRequest(9), 79, 9},
                         {MakeServerTimeRequest(), 81, 0}};
  for (const Case& k : kCases) {
    // The whole frame is compared, so a request that set one more byte would fail. The server time
    // request names no match, and its id bytes read as 0.
    CommandFrame expected;
    expected.setU8(3, static_cast<std::uint8_t>(k.code));
    expected.setU32le(16, k.id);
    EXPECT_EQ(k.frame, expected) << k.code;
    EXPECT_EQ(ReadRequestedMatchId(k.frame), k.id);
  }
  EXPECT_EQ(MakeMatchSignUpRequest(0x01020304).u8(16), 4) << "least significant byte first";
}

// The limits are those of signed numbers: a 32-bit field may go up to 0x7FFFFFFF and a 16-bit one
// up to 0x7FFF, although the bytes could hold more. Each case spoils one field of a frame and
// expects the whole frame to be dropped.
TEST(MatchMessages, NumbersOutsideTheirRangesDropTheFrame) {
  using Drops = std::function<bool(const CommandFrame&)>;
  struct Case {
    const char* name;
    CommandFrame frame;
    // Position of the first byte that the bad value overwrites.
    std::size_t at;
    std::uint32_t value;  // written as 32 bits little-endian, or 16 when wide16
    bool wide16;
    Drops drops;
  };
  const auto answer = [](const CommandFrame& f) { return !ReadMatchSignUpAnswer(f); };
  const CommandFrame signUp = MakeMatchSignUpAnswerFrame({.matchId = 1});
  // The first place is 1 because 0 alone drops the frame, and the line score case would then pass
  // for the wrong reason.
  const CommandFrame ranking = MakeMatchRankingFrame({.matchId = 1, .firstPlace = 1, .lines = {{"a", 1}}});
  // The value of command 47 is 32 bits wide in the frame but has to fit in 16, so a 1 written at
  // byte 18, its high half, already puts it at 65536.
  const Case kCases[] = {
      {"72 id", signUp, 16, 0x80000000, false, answer},
      {"72 count", signUp, 25, 0x8000, true, answer},
      {"72 factor", signUp, 27, 0xFFFFFFFF, false, answer},
      {"75 start", MakeMatchStartOrEndFrame({}), 20, 0x80000000, false,
       [](const CommandFrame& f) { return !ReadMatchStartOrEnd(f); }},
      {"77 score", MakeMatchOwnPlaceFrame(CommandCode::MatchOwnPlace, {}), 28, 0x80000000, false,
       [](const CommandFrame& f) { return !ReadMatchOwnPlace(f); }},
      {"79 line score", ranking, 28 + 32, 0x80000000, false,
       [](const CommandFrame& f) { return !ReadMatchRanking(f); }},
      {"79 first place 0", ranking, 24, 0, true, [](const CommandFrame& f) { return !ReadMatchRanking(f); }},
      {"81 clock", MakeServerTimeFrame(0), 16, 0x80000000, false,
       [](const CommandFrame& f) { return !ReadServerTime(f); }},
      {"82 duration", MakeMatchCurrentListFrame({.entries = {{}}}), 17 + 8, 0x80000000, false,
       [](const CommandFrame& f) { return !ReadMatchCurrentList(f); }},
      {"82 factor", MakeMatchCurrentListFrame({.entries = {{}}}), 17 + 12, 0x8000, true,
       [](const CommandFrame& f) { return !ReadMatchCurrentList(f); }},
      {"87 count", MakeMatchSignUpCountFrame({}), 24, 0xFFFF, true,
       [](const CommandFrame& f) { return !ReadMatchSignUpCount(f); }},
      {"88 factor", MakeMatchPrizeBasisFrame({}), 24, 0x80000000, false,
       [](const CommandFrame& f) { return !ReadMatchPrizeBasis(f); }},
      {"90 lead", MakeAutoSignUpLeadFrame(0), 16, 0x80000000, false,
       [](const CommandFrame& f) { return !ReadAutoSignUpLead(f); }},
      {"47 seat count", MakeMatchSeatScoresFrame({}), 24, 5, true,
       [](const CommandFrame& f) { return !ReadMatchSeatScores(f); }},
      {"47 value high half", MakeMatchSeatScoresFrame({}), 18, 1, true,
       [](const CommandFrame& f) { return !ReadMatchSeatScores(f); }},
  };
  for (const Case& k : kCases) {
    // The table is const and some cases share a base frame, so the value goes into a copy.
    CommandFrame frame = k.frame;
    if (k.wide16) {
      SetU16le(frame, k.at, static_cast<std::uint16_t>(k.value));
    } else {
      frame.setU32le(k.at, k.value);
    }
    EXPECT_TRUE(k.drops(frame)) << k.name;
  }
  // Each stored number is in range here. Line i has the place firstPlace + i, so the second line
  // would be 0x7FFF + 1 = 32768, and the reader has to check the derived place too.
  CommandFrame twoLines = MakeMatchRankingFrame({.matchId = 1, .firstPlace = 0x7FFF, .lines = {{"a", 1}, {"b", 2}}});
  EXPECT_FALSE(ReadMatchRanking(twoLines)) << "place 32768 lies past a 16-bit place";
}

// This is an exception to the range rule: 0x80000000 as a start drops a MatchStartOrEnd frame, but
// in a next-start frame it only leaves startTime empty and the rest stays readable.
TEST(MatchMessages, StartFieldsWithTheTopByteSetMeanNoStart) {
  const auto next = ReadMatchNextStart(MakeMatchNextStartFrame({.matchId = 3, .duration = 60}));
  ASSERT_TRUE(next);
  EXPECT_FALSE(next->startTime);
  CommandFrame frame = MakeMatchNextStartFrame({.matchId = 3, .startTime = 0, .duration = 60});
  // The start lies at bytes 20 to 23, least significant first, so byte 23 is its top byte and the
  // start becomes 0x80000000.
  frame.setU8(23, 0x80);
  ASSERT_TRUE(ReadMatchNextStart(frame));
  EXPECT_FALSE(ReadMatchNextStart(frame)->startTime);
}

TEST(MatchMessages, CountedListsKeepOnlyWholeEntriesInsideTheFrame) {
  struct Case {
    const char* name;
    std::size_t countAt;
    bool count16;
    std::function<std::size_t(const CommandFrame&)> entriesRead;
    // Number of whole entries the 272-byte frame has room for. Command 82 fits 18, as 17 + 18 * 14
    // = 269 while a 19th would end at 283; command 79 fits 6, as 28 + 6 * 36 = 244 while a 7th
    // would end at 280.
    std::size_t fit;
  };
  const Case kCases[] = {
      {"74", 16, false, [](const CommandFrame& f) { return ReadMatchOwnSignUps(f)->entries.size(); }, 28},
      {"82", 16, false, [](const CommandFrame& f) { return ReadMatchCurrentList(f)->entries.size(); }, 18},
      {"79", 26, true, [](const CommandFrame& f) { return ReadMatchRanking(f)->lines.size(); }, 6},
  };
  for (const Case& k : kCases) {
    // 29 is one more than the longest of the three lists can hold, so it is too large for each of
    // them.
    for (int count : {29, 255}) {
      CommandFrame frame;
      // Without it the ranking reader would return an empty optional, which the lambdas
      // dereference unchecked. In the command 82 frame the same bytes fall into entry 0 and leave
      // its numbers in range.
      SetU16le(frame, 24, 1);  // a first place for the ranking
      if (k.count16) {
        SetU16le(frame, k.countAt, static_cast<std::uint16_t>(count));
      } else {
        frame.setU8(k.countAt, static_cast<std::uint8_t>(count));
      }
      EXPECT_EQ(k.entriesRead(frame), k.fit) << k.name << " with count " << count;
    }
  }
  EXPECT_EQ(MakeMatchOwnSignUpsFrame({.entries = std::vector<OwnSignUp>(40)}).u8(16), 28)
      << "a writer holds to the same bound";
}

TEST(MatchMessages, NoticeTextsRunToByte255AndKeepACharacterCutThere) {
  CommandFrame frame = MakeMatchStartOrEndFrame({.matchId = 1});
  // The text begins at byte 25, and 25 + 231 - 1 = 255, so it fills the field to its last byte.
  frame.setBytes(25, std::vector<std::uint8_t>(231, 'x'));
  const auto whole = ReadMatchStartOrEnd(frame);
  ASSERT_TRUE(whole);
  EXPECT_EQ(whole->noticeGbk, std::string(231, 'x')) << "a text without a zero byte is taken whole";
  // The lead byte replaces the last x, which leaves 230 of them, and its trail byte goes to 256,
  // outside the field.
  frame.setU8(255, 0xB0);
  frame.setU8(256, 0xA1);
  EXPECT_EQ(ReadMatchStartOrEnd(frame)->noticeGbk, std::string(230, 'x') + "\xB0\xA1")
      << "a double-byte character that starts at byte 255 takes the byte after it";
  EXPECT_EQ(ReadMarqueeText(MakeMarqueeFrame("news")), "news");
}

// The room base has no fixed place: it begins four bytes after the zero byte that ends the
// address. The 14-byte address here starts at 48, so its zero is at 62 and the base at 66 to 69.
// The base counts only if all four bytes lie at or before byte 255.
TEST(MatchMessages, TheRoomBaseIsReadOnlyInsideThePayload) {
  const auto read = ReadMatchConfigAnnounce(MakeMatchConfigAnnounceFrame(
      {.md5Gbk = std::string(32, 'a'), .addressGbk = "http://h/m.xml", .roomBase = 500}));
  EXPECT_EQ(read.md5Gbk, std::string(32, 'a'));
  EXPECT_EQ(read.addressGbk, "http://h/m.xml");
  EXPECT_EQ(read.roomBase, 500u);

  CommandFrame frame;
  frame.setCommandCode(CommandCode::MatchConfig);
  frame.setBytes(48, std::vector<std::uint8_t>(205, 'u'));  // the zero byte falls at 253
  // A value is planted at 253 + 4 = 257, so a reader without the bound would return 77 instead of
  // nothing.
  frame.setU32le(257, 77);
  const auto tooLong = ReadMatchConfigAnnounce(frame);
  EXPECT_EQ(tooLong.addressGbk.size(), 205u);
  EXPECT_FALSE(tooLong.roomBase) << "a room base behind byte 255 overlaps the session token";
  // 208 bytes from 48 run to byte 255 and overwrite the earlier zero at 253.
  frame.setBytes(48, std::vector<std::uint8_t>(208, 'u'));
  EXPECT_FALSE(ReadMatchConfigAnnounce(frame).roomBase) << "no zero byte ends the address";
  // From here each new zero is placed before the last one. The first zero ends the address, so the
  // later write decides and the older ones need not be undone.
  frame.setU8(252, 0);  // zero at 252: the base lies at 256..259, outside
  EXPECT_FALSE(ReadMatchConfigAnnounce(frame).roomBase);
  frame.setU8(251, 0);  // zero at 251: the base lies at 255..258, outside
  EXPECT_FALSE(ReadMatchConfigAnnounce(frame).roomBase);
  frame.setU8(248, 0);
  // With the zero at 248 the base fills bytes 252 to 255, the last position that is still
  // accepted.
  frame.setU32le(252, 9);
  EXPECT_EQ(ReadMatchConfigAnnounce(frame).roomBase, 9u);
}

}  // namespace
}  // namespace protocol
