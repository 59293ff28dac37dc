#pragma once

#include <QString>
#include <memory>
#include <optional>

#include "platform/clock.h"
#include "platform/forms/control_array.h"
#include "platform/forms/form.h"
#include "platform/forms/label.h"
#include "protocol/user_record.h"

class Client;

namespace table {

// Information, the player card: nine facts about the player at one seat, beside the caption rows of
// its background picture.
class InformationForm : public forms::Form {
 public:
  explicit InformationForm(platform::Clock& clock);

  // 0 nickname, 1 sex, 2 location, 3 gold, 4 membership, 5 logins, 6 disconnections, 7 wins, 8 losses.
  forms::ControlArray<forms::Label> Inf{*this, 0, 8};
};

std::unique_ptr<InformationForm> CreateInformationForm(Client& c);

// What the card is opened from: a seat's head or labels, or the seat's peer video view.
enum class CardSource { SeatHead, VideoView };

// The rectangles the card is placed from, in twips: the table window on the screen and the table
// surface inside it.
struct CardFrame {
  double windowLeft = 0;
  double windowTop = 0;
  double windowHeight = 0;
  double surfaceLeft = 0;
  double surfaceTop = 0;
  double surfaceWidth = 0;
  double cardWidth = 0;
  float ScaleX = 1.0f;
  float ScaleY = 1.0f;
};

struct CardPlace {
  double Left = 0;
  double Top = 0;
};

// The card's screen position for the seat at screen position p (0..4).
CardPlace PlaceCard(const CardFrame& frame, int p, CardSource source);
// The name of a membership level 0..6; none for any other value.
std::optional<QString> MembershipName(std::int64_t level);
// Inf(0..8) from the record; Inf(4) keeps its text for a level without a name.
void FillCard(InformationForm& card, const protocol::UserRecord& record);

// The pointer over the head of the seat at screen position Index (also its gold, level and name
// labels, and the props plug-in's request): opens the card unless one is showing or the seat is
// empty.
void Tou_MouseMove(Client& c, int Index);
// The card of position Index opened from its peer video view: placed beside the view and with gold
// or level on its fourth line. False when no card opens, as for Tou_MouseMove.
bool OpenCardBesideVideo(Client& c, int Index);
// Hides the card when it shows; creates the window when it does not exist yet.
void HidePlayerCard(Client& c);

namespace Information {

void Form_Load(Client& c);

}  // namespace Information
}  // namespace table
