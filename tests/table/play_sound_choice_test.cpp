/*
 * Checks which sound files a play leads to, given a folder, the seat's voice record, the play type
 * code and a coin flip passed in as a bool. ChoosePlaySound returns one path to start now and one
 * for later, and an empty string means no sound. Since the coin is an argument, each expected
 * result is fixed.
 */
#include "table/player/play_sound_choice.h"

#include <gtest/gtest.h>

namespace table {
namespace {

const std::string kPk = "/game/../common/pk/";

protocol::UserRecord Voice(std::string set, std::string variant, int sex, int number) {
  protocol::UserRecord seat;
  seat.voiceSet = std::move(set);
  seat.voiceVariant = std::move(variant);
  seat.sex = sex;
  seat.voiceNo = number;
  return seat;
}

TEST(ChoosePlaySound, ByPlayTypeAndCoin) {
  struct Case {
    const char* name;
    int type;
    bool second;
    std::string now, later;
  };
  // From code 10 on, a voice comes now and an effect later. The coin swaps that effect for code
  // 10, sys050 against sys060, while code 18 gives sys060 even with the coin false.
  const Case kCases[] = {
      {"a single", 1, false, "sys070.wav", ""},
      {"a triple run", 9, true, "sys070.wav", ""},
      {"a four bomb, first effect", 10, false, "vab0205.wav", "sys050.wav"},
      {"a four bomb, second effect", 10, true, "vab0205.wav", "sys060.wav"},
      {"three small jokers", 12, false, "vab0205.wav", "sys050.wav"},
      {"a six bomb", 13, true, "vab0205.wav", "sys060.wav"},
      {"three big jokers", 14, false, "vab0204.wav", "sys040.wav"},
      {"an eight bomb", 17, true, "vab0204.wav", "sys060.wav"},
      {"five jokers", 18, false, "vab0207.wav", "sys060.wav"},
      {"six jokers, either coin", 20, false, "vab0207.wav", "sys060.wav"},
      {"a twelve bomb", 23, true, "vab0207.wav", "sys060.wav"},
  };
  const protocol::UserRecord seat = Voice("a", "b", 0, 2);
  for (const Case& k : kCases) {
    SCOPED_TRACE(k.name);
    const PlaySoundChoice got = ChoosePlaySound(kPk, seat, k.type, k.second);
    EXPECT_EQ(got.now, kPk + k.now);
    // An absent later sound must stay an empty string; the bare folder would look like a path to
    // play.
    EXPECT_EQ(got.later, k.later.empty() ? "" : kPk + k.later);
  }
}

TEST(ChoosePlaySound, VoiceNamesAreLettersAndDigitsInsideTheFolder) {
  struct Case {
    const char* name;
    protocol::UserRecord seat;
    std::string want;
  };
  // The name is v, set, variant, the low byte of the sex, the number, the two digits of the voice
  // line and .wav. So "Zh2", "x9", 1, 12 gives vZh2x9 1 12 05, and sex 257 counts as 1.
  const Case kCases[] = {
      {"empty names", Voice("", "", 1, 3), kPk + "v1305.wav"},
      {"digits and letters", Voice("Zh2", "x9", 1, 12), kPk + "vZh2x911205.wav"},
      {"a byte field is its low byte", Voice("a", "b", 257, 0), kPk + "vab1005.wav"},
      {"a path in the set", Voice("../../x", "", 0, 0), ""},
      {"a slash in the variant", Voice("a", "/etc", 0, 0), ""},
      {"a dot", Voice("a.", "b", 0, 0), ""},
      {"a GBK byte", Voice("\xC4\xE3", "", 0, 0), ""},
      {"a zero byte", Voice(std::string("a\0b", 3), "", 0, 0), ""},
  };
  for (const Case& k : kCases) {
    SCOPED_TRACE(k.name);
    const PlaySoundChoice got = ChoosePlaySound(kPk, k.seat, 10, false);
    EXPECT_EQ(got.now, k.want);
    // A refused voice name drops the later effect as well, so the whole bomb is silent.
    EXPECT_EQ(got.later, k.want.empty() ? "" : kPk + "sys050.wav");
  }
}

TEST(ChoosePlaySound, ATypeBeyondTheBombsPlaysNothing) {
  const PlaySoundChoice got = ChoosePlaySound(kPk, Voice("a", "b", 0, 0), 24, false);
  EXPECT_EQ(got.now, "");
  EXPECT_EQ(got.later, "");
}

}  // namespace
}  // namespace table
