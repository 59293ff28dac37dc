#include "table/display/played_cards.h"

#include <QString>
#include <algorithm>
#include <cmath>

#include "client/client.h"
#include "table/card_controls.h"
#include "table/display/card_faces.h"
#include "table/display/open_hands.h"
#include "table/seat_controls.h"
#include "table/table.h"
#include "table/table_state.h"

namespace table {
namespace {

constexpr int kBombTypes = 9;  // play types above this are bombs and joker groups
constexpr int kCardsLeftHint = 9;

int Nearest(double v) {
  return static_cast<int>(std::nearbyint(v));
}

// The width of a fanned play of n cards.
double PlayWidth(int n, float S) {
  return 17.6 * S * S * (n - 1) + 46 * S;
}

double PlayStep(float S) {
  return 0.22 * 80 * S * S;
}

cards::CardValue BeatValue(cards::CardValue v) {
  return cards::Rank(v) * 256 + cards::Suit(v);
}

// The own hand entries holding the played values, each the last one not yet taken.
std::vector<int> FindPlayedEntries(const SeatRecord& own, const std::vector<std::uint32_t>& played) {
  std::vector<int> found;
  for (const std::uint32_t value : played) {
    for (int k = own.count - 1; k >= 0; --k) {
      if (own.Cards[k].value == static_cast<cards::CardValue>(value) &&
          std::find(found.begin(), found.end(), k) == found.end()) {
        found.push_back(k);
        break;
      }
    }
  }
  return found;
}

bool ShowOwnPlay(TableState& t, CardControls& cards, resources::PictureState& pictures, float S,
                 const protocol::Turn& turn) {
  SeatRecord& own = t.Seats[0];
  auto& images = cards.cardImage0;
  const std::vector<int> entries = FindPlayedEntries(own, turn.playedCards);
  // A play reported again (the reconnect answer repeats the last prompt) is no longer in the hand:
  // the play on show stays as it is, and stays listed for the next trick to hide.
  if (entries.empty()) return true;
  const int n = static_cast<int>(entries.size());
  own.anchorX = Nearest(495 * S - PlayWidth(static_cast<int>(turn.playedCards.size()), S) / 2);
  const bool sized = cards.cardImage1.Exists(0);
  bool drawn = true;
  for (int j = 0; j < n; ++j) {
    const CardEntry entry = own.Cards[entries[j]];
    t.PlayShown[0].images[j] = entry.ind;
    t.FormerCards[j] = BeatValue(entry.value);
    if (!images.Exists(entry.ind)) continue;
    forms::Image& image = images[entry.ind];
    image.Visible = false;
    if (sized) {
      image.Width = cards.cardImage1[0].Width;
      image.Height = cards.cardImage1[0].Height;
    }
    image.Top = own.anchorY;
    image.Left = own.anchorX + j * PlayStep(S);
    image.Visible = true;
    drawn = ShowCardFace(pictures, images, entry.ind, entry.value, FaceSize::Small) && drawn;
    image.ZOrder(0);
  }
  t.PlayShown[0].count = n;
  // Exactly the played cards leave the hand; a card still raised stays in it.
  std::vector<int> leaving = entries;
  std::sort(leaving.rbegin(), leaving.rend());
  for (const int k : leaving) {
    std::copy(own.Cards.begin() + k + 1, own.Cards.begin() + own.count, own.Cards.begin() + k);
    --own.count;
  }
  const double step = S == 1.0f ? 19.8 : 17.1;
  const double firstWidth = images.Exists(0) ? images[0].Width : 0;
  const int x0 = Nearest(515 * S - ((own.count - 1) * step + firstWidth) / 2);
  for (int k = 0; k < own.count; ++k) {
    const int ind = own.Cards[k].ind;
    if (!images.Exists(ind)) continue;
    images[ind].Visible = false;
    images[ind].Left = x0 * S + k * (S == 1.0f ? 0.22 : 0.19) * 90;
    images[ind].Visible = true;
  }
  return drawn;
}

// The anchor of another seat's play area, and the Top of its cards.
void PlaceSeatAnchor(TableState& t, int p, int n, float S) {
  SeatRecord& seat = t.Seats[p];
  const double half = PlayWidth(n, S) / 2;
  const bool raised = t.SeatShowsCards[2] || t.SeatShowsCards[3];
  switch (p) {
    case 1:
      seat.anchorX = Nearest(345 * S - half);
      seat.anchorY = Nearest(325 * S);
      break;
    case 2:
      seat.anchorX = Nearest(345 * S - half);
      seat.anchorY = Nearest((raised ? 235 : 175) * S);
      break;
    case 3:
      seat.anchorX = Nearest(690 * S - half);
      seat.anchorY = Nearest((raised ? 235 : 175) * S);
      break;
    default:
      seat.anchorX = Nearest(690 * S - half);
      seat.anchorY = Nearest(325 * S);
      break;
  }
}

double SeatCardTop(const TableState& t, int p, float S) {
  const bool top_seat = p == 2 || p == 3;
  return t.Seats[p].anchorY + (top_seat && S < 1.0f ? 20 * S : 0);
}

// Takes the first known entry of the value out of the seat's record, moving the later values down.
// A card the client never saw leaves the known entries as they are.
void RemoveSeatCard(SeatRecord& seat, cards::CardValue v) {
  const int known = KnownCards(seat);
  for (int i = 0; i < known; ++i) {
    if (seat.Cards[i].value != v) continue;
    for (int k = i; k + 1 < known; ++k) seat.Cards[k].value = seat.Cards[k + 1].value;
    seat.known = known - 1;
    return;
  }
}

bool ShowSeatPlay(TableState& t, Client& c, resources::PictureState& pictures, float S,
                  float SY, int p, const protocol::Turn& turn) {
  auto& images = c.table().cards().cardImage(p);
  // The open hand is drawn again after the play; the images of the cards it gives up must not stay.
  if (t.SeatShowsCards[p]) HideOpenHand(t, c.table().cards(), p);
  HidePlayArea(images, t.PlayPrev[p]);
  t.PlayPrev[p].count = t.PlayShown[p].count;
  for (int j = 0; j < t.PlayShown[p].count && j < kMaxHandCards; ++j) {
    const int m = t.PlayShown[p].images[j];
    if (!IsCardImageIndex(m)) continue;
    if (images.Exists(m)) images[m].Visible = false;
    t.PlayPrev[p].images[j] = m;
  }
  t.formerType = turn.playType;
  const int n = static_cast<int>(turn.playedCards.size());
  t.formerCount = n;
  if (t.speakBubbleSeat > 0 && t.speakBubbleSeat != p && c.table().seats().Speak.Exists(t.speakBubbleSeat)) {
    c.table().seats().Speak[t.speakBubbleSeat].Visible = false;
  }
  t.speakBubbleSeat = p;
  bool drawn = true;
  for (int j = 0; j < n; ++j) {
    const int k = t.PlayLayoutN[p] + j;
    // The seat has no image left for another card: the play is not counted.
    if (k >= kMaxHandCards) return drawn;
    const int m = t.SeatImageBase[p] - k;
    const auto v = static_cast<cards::CardValue>(turn.playedCards[j]);
    t.FormerCards[j] = BeatValue(v);
    drawn = ShowCardFace(pictures, images, m, v, FaceSize::Small) && drawn;
    PlaceSeatAnchor(t, p, n, S);
    if (IsCardImageIndex(m) && images.Exists(m)) {
      forms::Image& image = images[m];
      image.Visible = false;
      image.Left = t.Seats[p].anchorX + j * PlayStep(S);
      image.Top = SeatCardTop(t, p, S);
      image.Width = 46 * S;
      image.Height = 61 * SY;
      image.ZOrder(0);
      image.Stretch = true;
    }
    t.PlayShown[p].images[j] = m;
    RemoveSeatCard(t.Seats[p], v);
  }
  // The loop above brought them to the front in their order.
  for (int j = 0; j < n; ++j) {
    const int m = t.PlayShown[p].images[j];
    if (IsCardImageIndex(m) && images.Exists(m)) images[m].Visible = true;
  }
  const bool bomb = turn.playType > kBombTypes && c.table().seats().Speak.Exists(p);
  if (bomb) {
    forms::Image& bubble = c.table().seats().Speak[p];
    resources::LoadResPicture(pictures, resources::PictureId(pictures.SpeakBubblePics[p + 4]), "GIF", bubble);
    bubble.Visible = true;
    bubble.ZOrder(0);
  }
  t.PlayShown[p].count = n;
  t.Seats[p].count = std::max(t.Seats[p].count - n, 0);
  t.PlayLayoutN[p] += n;
  if (t.SeatShowsCards[p]) {
    drawn = ShowOpenHand(t, c, pictures, p, S, SY) && drawn;
    if (bomb) c.table().seats().Speak[p].ZOrder(0);
  } else if (t.Seats[p].count < kCardsLeftHint && c.table().seats().tishi.Exists(p)) {
    forms::Label& hint = c.table().seats().tishi[p];
    hint.Caption = QStringLiteral("还剩") + QString::number(t.Seats[p].count) + QStringLiteral("张");
    hint.Visible = true;
    hint.ZOrder(0);
  }
  return drawn;
}

}  // namespace

void HidePlayArea(forms::ControlArray<forms::Image>& images, const PlayArea& area) {
  for (int j = 0; j < area.count && j < kMaxHandCards; ++j) {
    const int m = area.images[j];
    if (IsCardImageIndex(m) && images.Exists(m)) images[m].Visible = false;
  }
}

bool ShowPlay(TableState& t, Client& c, resources::PictureState& pictures, float ScaleX,
              float ScaleY, int p, const protocol::Turn& turn) {
  for (int k = 1; k < kSeatCount; ++k) {
    if (c.table().seats().Speak.Exists(k)) c.table().seats().Speak[k].Visible = false;
  }
  if (turn.trickState == protocol::kTrickLead || turn.trickState == protocol::kTrickReset ||
      turn.trickState == protocol::kTrickNoTurn) {
    t.formerType = 0;
  }
  if (p == 0) return ShowOwnPlay(t, c.table().cards(), pictures, ScaleX, turn);
  return ShowSeatPlay(t, c, pictures, ScaleX, ScaleY, p, turn);
}

}  // namespace table
