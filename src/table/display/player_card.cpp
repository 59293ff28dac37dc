/*
 * Fills one shared pop-up card with a player's record and places it beside that player's seat.
 * Both openers go through OpenCard, which takes the record from the table state, asks PlaceCard
 * for a position, fills the labels and returns the card without showing it. The opener then makes
 * its own changes and sets Visible last. That flag also works as a lock: while it is set neither
 * opener touches the card, so the card must be hidden before another player can appear on it.
 */
#include "table/display/player_card.h"

#include <array>

#include "client/client.h"
#include "platform/forms/form.h"
#include "platform/forms/picture_box.h"
#include "platform/text/gbk_text.h"
#include "table/table.h"
#include "ui/window_backgrounds.h"

namespace table {
namespace {

constexpr int kWidth = 238;
constexpr int kHeight = 341;
constexpr int kValueLeft = 115;
constexpr int kRowTop = 31;
// Painted captions and value labels both take their rows from these numbers, which keeps them
// level. The ninth row starts at 31 + 8 * 33 = 295 and ends at 310, inside the height of 341.
constexpr int kRowStep = 33;
constexpr int kRowHeight = 15;
constexpr int kCaptionLeft = 16;
constexpr int kMembershipLine = 4;

QPixmap CardBackground() {
  // The order must match the indexes of Inf, as caption i is painted on the row where label i
  // stands.
  static const std::array<QString, 9> kCaptions = {
      QStringLiteral("玩家昵称"), QStringLiteral("性别"),     QStringLiteral("所在地"),
      QStringLiteral("积分"),     QStringLiteral("会员等级"), QStringLiteral("登录次数"),
      QStringLiteral("掉线次数"), QStringLiteral("胜场次数"), QStringLiteral("败场次数")};
  QPixmap panel = ui::PanelBackground(kWidth, kHeight, 0, {});
  for (int i = 0; i < 9; ++i)
    ui::PaintPanelLabel(panel, kCaptionLeft, kRowTop + kRowStep * i, kRowHeight, kCaptions[i]);
  return panel;
}

CardFrame FrameOf(Client& c, const InformationForm& card) {
  const forms::Form& window = c.tableWindow();
  const forms::PictureBox& surface = c.tableSurface();
  return {.windowLeft = window.Left,
          .windowTop = window.Top,
          .windowHeight = window.Height,
          .surfaceLeft = surface.Left,
          .surfaceTop = surface.Top,
          .surfaceWidth = surface.Width,
          .cardWidth = card.Width,
          .ScaleX = c.window.ScaleX,
          .ScaleY = c.window.ScaleY};
}

// The card of position p, placed and filled, or null when no card opens: one already shows, the
// position names no seat, or the seat is empty.
InformationForm* OpenCard(Client& c, int p, CardSource source) {
  if (p < 0 || p >= kSeatCount) return nullptr;
  // Fetched before the tests below, so even a request for an empty seat creates the card.
  InformationForm& card = c.table().Information().Get();
  const protocol::UserRecord& record = c.table().state.Detail[p];
  if (card.Visible || record.username.empty()) return nullptr;
  const CardPlace place = PlaceCard(FrameOf(c, card), p, source);
  card.Left = place.Left;
  card.Top = place.Top;
  FillCard(card, record);
  return &card;
}

}  // namespace

InformationForm::InformationForm(platform::Clock& clock) : Form(clock, forms::kPixelUnits) {
  // The form itself is sized in twips, hence the factor, while the labels inside it are placed in
  // pixels.
  Width = kWidth * forms::kTwipsPerPixel;
  Height = kHeight * forms::kTwipsPerPixel;
  MakeTopmost();
  Picture = CardBackground();
  for (int i = 0; i < 9; ++i) Inf[i].Move(kValueLeft, kRowTop + kRowStep * i, 68, kRowHeight);
}

std::unique_ptr<InformationForm> CreateInformationForm(Client& c) {
  auto form = std::make_unique<InformationForm>(c.platform().clock);
  form->Load = [&c] { Information::Form_Load(c); };
  return form;
}

// With window Top 1000, surface Top 200 and window height 10000, position 2 gets Top 1200 + 1100 =
// 2300 from the seat head, and 2350 from the video view when ScaleY is 1.
CardPlace PlaceCard(const CardFrame& f, int p, CardSource source) {
  const bool video = source == CardSource::VideoView;
  const double left = f.windowLeft + f.surfaceLeft;
  const double right = left + f.surfaceWidth;
  const double top = f.windowTop + f.surfaceTop;
  const double below = video ? 50 * f.ScaleY : 0;
  switch (p) {
    case 0: {
      const double ownTop =
          f.ScaleX < 1 ? 0.3 * f.windowHeight : top + (video ? 0.42 : 0.35) * f.windowHeight;
      return {left, ownTop};
    }
    case 1:
      return {left, top + 0.48 * f.windowHeight + below};
    case 2:
      return {left, top + 0.11 * f.windowHeight + below};
    case 3:
      // From the video view the card ends flush with the surface's right edge; from the seat head
      // it starts a scaled 5100 twips left of that edge, whatever its own width.
      return {video ? right - f.cardWidth : right - 5100 * f.ScaleX, top + 0.11 * f.windowHeight + below};
    default:
      return {right - f.cardWidth, top + 0.48 * f.windowHeight + below};
  }
}

std::optional<QString> MembershipName(std::int64_t level) {
  static const std::array<QString, 7> kNames = {QStringLiteral("非会员"),   QStringLiteral("初级会员"),
                                                QStringLiteral("高级会员"), QStringLiteral("白银会员"),
                                                QStringLiteral("黄金会员"), QStringLiteral("铂金会员"),
                                                QStringLiteral("钻石会员")};
  // Compared as a signed 64-bit number, so a negative or huge level is turned away before the cast
  // to an index.
  if (level < 0 || level >= static_cast<std::int64_t>(kNames.size())) return std::nullopt;
  return kNames[static_cast<std::size_t>(level)];
}

void FillCard(InformationForm& card, const protocol::UserRecord& r) {
  card.Inf[0].Caption = platform::text::GbkText(r.username);
  card.Inf[1].Caption = r.sex == 0 ? QStringLiteral("女") : QStringLiteral("男");
  card.Inf[2].Caption = platform::text::GbkText(r.location);
  card.Inf[3].Caption = QString::number(r.gold);
  if (const std::optional<QString> name = MembershipName(r.level)) card.Inf[kMembershipLine].Caption = *name;
  card.Inf[5].Caption = QString::number(r.loginCount);
  card.Inf[6].Caption = QString::number(r.dropCount);
  card.Inf[7].Caption = QString::number(r.wins);
  card.Inf[8].Caption = QString::number(r.losses);
}

void Tou_MouseMove(Client& c, int Index) {
  // Further moves over the head do nothing while the card shows, since OpenCard then returns null;
  // the card is neither moved nor refilled.
  if (InformationForm* card = OpenCard(c, Index, CardSource::SeatHead)) card->Visible = true;
}

bool OpenCardBesideVideo(Client& c, int Index) {
  InformationForm* card = OpenCard(c, Index, CardSource::VideoView);
  if (!card) return false;
  // A non-null card means OpenCard has accepted Index as a seat, so it can index Detail here.
  const protocol::UserRecord& record = c.table().state.Detail[Index];
  // Replaces the membership name FillCard has just written, so it must come after OpenCard: level
  // 3 at position 2 reads "3" here.
  card->Inf[kMembershipLine].Caption = Index == 1 || Index == 4
                                           ? QString::number(record.gold) + QStringLiteral("金币")
                                           : QString::number(record.level);
  card->Visible = true;
  return true;
}

void HidePlayerCard(Client& c) {
  InformationForm& card = c.table().Information().Get();
  if (card.Visible) card.Visible = false;
}

namespace Information {

void Form_Load(Client& c) {
  InformationForm& card = c.table().Information().Get();
  for (int i = 0; i < 9; ++i) {
    card.Inf[i].AutoSize = true;
    card.Inf[i].FontSize = 12;
  }
}

}  // namespace Information
}  // namespace table
