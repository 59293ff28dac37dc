/*
 * Turns fields of a user record into what a seat presents: a gold tier, an avatar index, a
 * nickname colour and a voice. The first three are plain lookups; AssignSeatVoices writes into the
 * records.
 */
#include "table/display/seat_labels.h"

#include <algorithm>

namespace table {
namespace {

constexpr int kVoiceSlots = 5;

int Digit(char ch) {
  return ch >= '0' && ch <= '9' ? ch - '0' : -1;
}

}  // namespace

int GoldTier(std::int64_t gold) {
  if (gold < 20000) return 0;
  return gold < 60000 ? 1 : 2;
}

int AvatarIndex(std::string_view code, int goldTier) {
  int a = goldTier;
  if (code.size() == 2) {
    const int d = Digit(code[1]);
    a = d < 0 ? 0 : d - 1;
  } else if (code.size() == 3) {
    const int tens = Digit(code[1]);
    const int ones = Digit(code[2]);
    a = tens < 0 || ones < 0 ? 0 : tens * 10 + ones - 1;
  }
  // Catches a gold tier or code outside 0..9 before the 'w' offset is added: "m11" gives 10 and so
  // falls back to 0, while "w11" ends at 10.
  if (a >= 10 || a < 0) a = 0;
  if (!code.empty() && code[0] == 'w') a += 10;
  return std::clamp(a, 0, kAvatarCount - 1);
}

bool NicknameColor(int vip, forms::Color& color) {
  static constexpr forms::Color kColors[] = {
      forms::RGB(128, 255, 255), forms::RGB(112, 245, 137), forms::RGB(2, 101, 237), forms::RGB(255, 255, 0),
      forms::RGB(235, 36, 36),   forms::RGB(181, 46, 238),  forms::RGB(255, 132, 0)};
  // On false the caller's colour is left as it was.
  if (vip < 0 || vip > 6) return false;
  color = kColors[vip];
  return true;
}


void AssignSeatVoices(std::array<protocol::UserRecord, 5>& Detail, std::minstd_rand& random) {
  std::array<bool, kVoiceSlots> usedByMen{};
  std::array<bool, kVoiceSlots> usedByWomen{};
  static constexpr const char* kVariants[] = {"10", "20", "30", "40", "50"};
  for (protocol::UserRecord& seat : Detail) {
    if (seat.sex != 0 && seat.sex != 1) continue;
    auto& used = seat.sex == 0 ? usedByWomen : usedByMen;
    // The draw covers slots 0..3; slot 4 is reached through the search below, when five seats
    // share one sex and the first four slots are taken.
    int j = static_cast<int>(std::uniform_int_distribution<int>(0, 3)(random));
    if (used[j]) {
      const auto free = std::find(used.begin(), used.end(), false);
      if (free != used.end()) j = static_cast<int>(free - used.begin());
    }
    used[j] = true;
    seat.voiceSet = "27";
    seat.voiceVariant = kVariants[j];
    seat.voiceNo = seat.sex == 0 ? 2 : 3;
  }
}

}  // namespace table
