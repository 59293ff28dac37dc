/*
 * Two steps of the main loop work on the seats' controls. One takes the speech bubble and its
 * words away and restarts their tick count. The other moves the visible VIP badges on, with a tick
 * count and a frame kept per seat in the table state, which a player's arrival sets up.
 */
#include "table/display/seat_tick_steps.h"

#include "client/client.h"
#include "resources/picture_loader.h"
#include "table/seat_controls.h"
#include "table/table.h"

namespace table {
namespace {

constexpr int kBadgeTicks = 10;
constexpr int kBadgeFrames = 4;
constexpr int kBadgePictureBase = 1032;
constexpr int kLowestVip = 1;
constexpr int kHighestVip = 6;

}  // namespace

void SpeechBubbleStep(Client& c) {
  SeatControls& seats = c.table().seats();
  const int seat = c.table().state.speakBubbleSeat;
  if (seat >= 1 && seat <= 4 && seats.Speak.Exists(seat)) seats.Speak[seat].Visible = false;
  seats.words.Visible = false;
  c.table().state.bubbleTicks = 0;
}

void VipBadgeStep(Client& c) {
  TableState& t = c.table().state;
  if (!t.vipBadgeAnimOn) return;
  auto& badges = c.table().seats().img_vip;
  for (int i = 0; i < kSeatCount; ++i) {
    forms::Image& badge = badges[i];
    if (!badge.Visible) continue;
    // A hidden badge is skipped before this line, so its count stands still until it shows again.
    if (++t.VipBadgeTicks[i] != kBadgeTicks) continue;
    t.VipBadgeFrame[i] = (t.VipBadgeFrame[i] + 1) % kBadgeFrames + 1;
    const int level = t.Detail[i].vip;
    if (level >= kLowestVip && level <= kHighestVip) {
      // Level 2 in frame 3 loads picture 1032 + 4 * 2 + 3 = 1043.
      resources::LoadResPicture(c.pictures, kBadgePictureBase + kBadgeFrames * level + t.VipBadgeFrame[i],
                                "GIF", badge);
      badge.ZOrder(0);
    } else {
      badge.Visible = false;
    }
    t.VipBadgeTicks[i] = 0;
  }
}

}  // namespace table
