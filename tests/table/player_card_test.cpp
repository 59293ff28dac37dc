/*
 * Checks the information card that opens when the pointer moves over a seat, a side name or a
 * video view. A hover fills the card from the seat's record, places it beside the seat and shows
 * it, but while a card is visible further hovers change nothing. That is why the cases hide the
 * card before hovering again. PlaceCard is checked on its own with plain numbers and once more
 * through a real window. Over a video view, the hover may also ask the props plug-in for a
 * preview.
 */
#include "table/display/player_card.h"

#include <gtest/gtest.h>

#include <functional>

#include "app/table_pointer.h"
#include "mainwindow/main_form.h"
#include "platform/text/gbk_codec.h"
#include "props/props.h"
#include "support/mock_props_plugin.h"
#include "support/qt_messages.h"
#include "support/scene.h"
#include "table/seat_controls.h"
#include "table/table.h"
#include "video/video.h"
#include "video/video_controls.h"

namespace table {
namespace {

using ::testing::_;
using ::testing::Eq;
using ::testing::Return;

// One twip of slack, so that rounding in the placement cannot fail a case.
constexpr double kTolerance = 1.0;

protocol::UserRecord Player(const char* nickname) {
  protocol::UserRecord r;
  r.username = platform::text::EncodeGbk(nickname);
  r.sex = 1;
  r.location = platform::text::EncodeGbk("天津");
  r.gold = 1500;
  r.level = 2;
  r.loginCount = 31;
  r.dropCount = 2;
  r.wins = 17;
  r.losses = 9;
  return r;
}

class PlayerCardTest : public ::testing::Test, public Scene {
 protected:
  PlayerCardTest() {
    // All five seats get a record, since a seat without a name opens no card. Position 2 has
    // markup in its name for the plain text check.
    for (int p = 0; p < 5; ++p) c.table().state.Detail[p] = Player(p == 2 ? "<b>二</b>" : "玩家");
  }
  InformationForm& Card() { return c.table().Information().Get(); }
  QString Line(int i) { return Card().Inf[i].Caption; }
};

TEST_F(PlayerCardTest, ShowsTheSeatsRecordAsPlainText) {
  Tou_MouseMove(c, 2);
  ASSERT_TRUE(Card().Visible);
  // The lines follow a fixed order: name, sex, place, gold, member level, logins, drops, wins,
  // losses. Level 2 shows as its name and not as a number.
  const QString want[] = {QStringLiteral("<b>二</b>"), QStringLiteral("男"),       QStringLiteral("天津"),
                          QStringLiteral("1500"),      QStringLiteral("高级会员"), QStringLiteral("31"),
                          QStringLiteral("2"),         QStringLiteral("17"),       QStringLiteral("9")};
  for (int i = 0; i <= 8; ++i) EXPECT_EQ(Line(i), want[i]) << i;
  EXPECT_EQ(Card().Inf[0].label()->textFormat(), Qt::PlainText);
  for (int i = 0; i <= 8; ++i) {
    EXPECT_TRUE(Card().Inf[i].AutoSize);
    EXPECT_EQ(Card().Inf[i].FontSize.value(), 12);
  }
}

// Its panel has no title strip, and so no font of size 0 for a title.
TEST_F(PlayerCardTest, PaintsItsPanelWithoutAFontOfNoSize) {
  QtMessages messages;
  Tou_MouseMove(c, 2);
  ASSERT_TRUE(Card().Visible);
  // grab renders the widget into a pixmap, so the paint code runs here and Qt's warnings about
  // fonts land in the collected messages.
  Card().widget()->grab();
  EXPECT_TRUE(messages.list.filter("size <= 0").isEmpty()) << messages.list.join('\n').toStdString();
}

TEST_F(PlayerCardTest, FieldTexts) {
  struct Case {
    const char* name;
    std::function<void(protocol::UserRecord&)> change;
    int line;
    QString want;
  };
  const Case cases[] = {
      {"sex 0", [](auto& r) { r.sex = 0; }, 1, QStringLiteral("女")},
      {"sex 2", [](auto& r) { r.sex = 2; }, 1, QStringLiteral("男")},
      {"gold 0", [](auto& r) { r.gold = 0; }, 3, QStringLiteral("0")},
      {"negative gold", [](auto& r) { r.gold = -20; }, 3, QStringLiteral("-20")},
      {"level 0", [](auto& r) { r.level = 0; }, 4, QStringLiteral("非会员")},
      {"level 6", [](auto& r) { r.level = 6; }, 4, QStringLiteral("钻石会员")},
      {"level 7 keeps the last name", [](auto& r) { r.level = 7; }, 4, QStringLiteral("高级会员")},
      {"level -1 keeps the last name", [](auto& r) { r.level = -1; }, 4, QStringLiteral("高级会员")},
  };
  for (const Case& k : cases) {
    InformationForm& card = Card();
    FillCard(card, Player("甲"));
    protocol::UserRecord r = Player("甲");
    k.change(r);
    FillCard(card, r);
    EXPECT_EQ(Line(k.line), k.want) << k.name;
  }
}

TEST_F(PlayerCardTest, ShowingCardIsNeitherMovedNorRefreshed) {
  Tou_MouseMove(c, 1);
  // Copied as plain numbers, because the card's own properties would follow it if it moved.
  const double left = Card().Left;
  const double top = Card().Top;
  // The new gold makes seat 2 differ from seat 1. The card still shows 1500 while it stays open,
  // and 99 once it was hidden and opened again.
  c.table().state.Detail[2].gold = 99;
  Tou_MouseMove(c, 2);
  EXPECT_EQ(Card().Left.value(), left);
  EXPECT_EQ(Card().Top.value(), top);
  EXPECT_EQ(Line(3), QStringLiteral("1500"));
  Card().Visible = false;
  Tou_MouseMove(c, 2);
  EXPECT_TRUE(Card().Visible);
  EXPECT_EQ(Line(3), QStringLiteral("99"));
}

TEST_F(PlayerCardTest, NoCardForAnEmptySeatOrAPositionWithoutSeat) {
  c.table().state.Detail[3].username.clear();
  // Position 3 has a seat but no name. 5 and -1 lie outside the five records and must be turned
  // away before they are used as an index.
  for (int p : {3, 5, -1}) {
    Tou_MouseMove(c, p);
    EXPECT_FALSE(c.table().Information().Shown()) << p;
  }
}

TEST_F(PlayerCardTest, SeatLabelsAndSideNamesOpenTheirSeatsCard) {
  c.table().state.Detail[4].username = platform::text::EncodeGbk("右边");
  mainwindow::MainForm& form = c.mainForm();
  // The number in the control's name is not the position: name2 belongs to position 4, while the
  // Cash labels use the position itself as their index.
  form.bars.name2.MouseMove(0, 0, 1, 1);
  EXPECT_EQ(Line(0), QStringLiteral("右边"));
  Card().Visible = false;
  c.table().seats().Cash.MouseMove(2, 0, 0, 1, 1);
  EXPECT_EQ(Line(0), QStringLiteral("<b>二</b>"));
}

TEST_F(PlayerCardTest, Placement) {
  // Round numbers that keep the sums readable. The surface starts at 1000 + 100 = 1100 across and
  // 2000 + 200 = 2200 down, and a window height of 10000 turns a share of 0.48 into 4800.
  const CardFrame frame{.windowLeft = 1000,
                        .windowTop = 2000,
                        .windowHeight = 10000,
                        .surfaceLeft = 100,
                        .surfaceTop = 200,
                        .surfaceWidth = 15000,
                        .cardWidth = 3570,
                        .ScaleX = 1.0f,
                        .ScaleY = 1.0f};
  CardFrame small = frame;
  // Both scales shrink together, which should affect the fixed distances in twips but not the
  // shares of the window height.
  small.ScaleX = small.ScaleY = 0.78125f;
  struct Case {
    const char* name;
    const CardFrame& frame;
    int p;
    CardSource source;
    CardPlace want;
  };
  const double left = 1100;
  const double right = 1100 + 15000;
  // The right edge is 16100. The top right seat's card starts 5100 before it, its width of 3570
  // plus 1530, and the small layout scales the whole distance to 3984.375. Cards flush with the
  // edge subtract the plain width in both layouts. Video views of the other seats add a gap of 50
  // twips, about 39 when small.
  const Case cases[] = {
      {"own seat", frame, 0, CardSource::SeatHead, {left, 2200 + 3500}},
      {"own seat, small layout", small, 0, CardSource::SeatHead, {left, 3000}},
      {"left seat", frame, 1, CardSource::SeatHead, {left, 2200 + 4800}},
      {"top left seat", frame, 2, CardSource::SeatHead, {left, 2200 + 1100}},
      {"top right seat: 1530 twips inside the edge", frame, 3, CardSource::SeatHead, {right - 5100, 3300}},
      {"top right seat, small layout", small, 3, CardSource::SeatHead, {right - 5100 * 0.78125, 3300}},
      {"right seat: flush with the edge", frame, 4, CardSource::SeatHead, {right - 3570, 2200 + 4800}},
      {"own video", frame, 0, CardSource::VideoView, {left, 2200 + 4200}},
      {"own video, small layout", small, 0, CardSource::VideoView, {left, 3000}},
      {"left video", frame, 1, CardSource::VideoView, {left, 2200 + 4800 + 50}},
      {"top right video: flush", frame, 3, CardSource::VideoView, {right - 3570, 3300 + 50}},
      {"right video, small layout",
       small,
       4,
       CardSource::VideoView,
       {right - 3570, 2200 + 4800 + 50 * 0.78125}},
  };
  for (const Case& k : cases) {
    const CardPlace got = PlaceCard(k.frame, k.p, k.source);
    EXPECT_NEAR(got.Left, k.want.Left, kTolerance) << k.name;
    EXPECT_NEAR(got.Top, k.want.Top, kTolerance) << k.name;
  }
}

TEST_F(PlayerCardTest, OpenedCardSitsWhereThePlacementSays) {
  mainwindow::MainForm& form = c.mainForm();
  // Moving the window away from its starting place shows that the card follows the window's
  // position and not just the surface.
  form.Left = 1500;
  form.Top = 900;
  Tou_MouseMove(c, 4);
  // 15 twips are one pixel at 96 dpi, so the card may be off by the rounding to whole pixels.
  EXPECT_NEAR(Card().Left + Card().Width, form.Left + form.Pic1.Left + form.Pic1.Width, 15);
  EXPECT_NEAR(Card().Top, form.Top + form.Pic1.Top + 0.48 * form.Height, 15);
}

TEST_F(PlayerCardTest, VideoViewShowsGoldOrLevelOnTheFourthLine) {
  const std::pair<int, QString> cases[] = {{1, QStringLiteral("1500金币")},
                                           {4, QStringLiteral("1500金币")},
                                           {2, QStringLiteral("2")},
                                           {3, QStringLiteral("2")}};
  for (const auto& [p, want] : cases) {
    app::vshow1_MouseMove(c, p, 0, 0);
    EXPECT_EQ(Line(4), want) << p;
    Card().Visible = false;
  }
}

TEST_F(PlayerCardTest, VideoViewAsksThePluginForOnePreviewPerHover) {
  MockPropsPlugin& plugin = LoadMockPropsPlugin(c);
  forms::VideoView& view = c.video().controls().vshow1[3];
  // The view needs a size, because a preview is asked for only when the pointer lies inside it.
  view.Width = 120;
  view.Height = 90;
  EXPECT_CALL(plugin, ShowMvVideo(Eq(3), true, 0)).WillOnce(Return(true));
  app::vshow1_MouseMove(c, 3, 10, 10);
  ::testing::Mock::VerifyAndClearExpectations(&plugin);
  // The seat is stored as position plus one, 3 + 1 = 4, which leaves 0 free to mean that no
  // preview is on.
  EXPECT_EQ(c.props().state.Prop_VideoSeat, 4);
  // Once per hover, and only while the card opens in this same event.
  EXPECT_CALL(plugin, ShowMvVideo(_, _, _)).Times(0);
  // Two hovers that must stay without a request, each for one reason. In the first the card opens
  // again, but this hover has had its preview. In the second that mark is cleared, but the card is
  // already open.
  Card().Visible = false;
  app::vshow1_MouseMove(c, 3, 10, 10);
  c.props().state.Prop_VideoHoverDone = false;
  app::vshow1_MouseMove(c, 3, 10, 10);
  ::testing::Mock::VerifyAndClearExpectations(&plugin);
}

TEST_F(PlayerCardTest, VideoPreviewNeedsThePointerInsideTheViewAndALoadedPlugin) {
  MockPropsPlugin& plugin = LoadMockPropsPlugin(c);
  forms::VideoView& view = c.video().controls().vshow1[1];
  view.Width = 120;
  view.Height = 90;
  struct Case {
    const char* name;
    double x, y;
    int propState;
  };
  // The edges count as outside: with a view of 120 by 90, x must lie above 0 and below 120, y
  // above 0 and below 90. The last row is well inside, but its plug-in state is 0.
  const Case cases[] = {{"on the left edge", 0, 10, 1},
                        {"on the top edge", 10, 0, 1},
                        {"past the right edge", 120, 10, 1},
                        {"past the bottom edge", 10, 90, 1},
                        {"no plug-in", 10, 10, 0}};
  EXPECT_CALL(plugin, ShowMvVideo(_, _, _)).Times(0);
  for (const Case& k : cases) {
    c.props().state.Prop_State = k.propState;
    app::vshow1_MouseMove(c, 1, k.x, k.y);
    EXPECT_TRUE(Card().Visible) << k.name;
    // A hover that asked for nothing must not use up the one request, so a later move into the
    // view can still make it.
    EXPECT_FALSE(c.props().state.Prop_VideoHoverDone) << k.name;
    Card().Visible = false;
  }
}

TEST_F(PlayerCardTest, PluginRefusingThePreviewLeavesNoPreviewRecorded) {
  MockPropsPlugin& plugin = LoadMockPropsPlugin(c);
  c.video().controls().vshow1[2].Width = 120;
  c.video().controls().vshow1[2].Height = 90;
  EXPECT_CALL(plugin, ShowMvVideo(Eq(2), true, 0)).WillOnce(Return(false));
  app::vshow1_MouseMove(c, 2, 5, 5);
  // The question counts as asked even when the plug-in says no, which keeps further moves from
  // repeating it. The seat stays 0, as no preview is running.
  EXPECT_TRUE(c.props().state.Prop_VideoHoverDone);
  EXPECT_EQ(c.props().state.Prop_VideoSeat, 0);
}

}  // namespace
}  // namespace table
