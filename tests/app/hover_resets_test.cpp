/*
 * Checks what the table window takes back when the pointer leaves a button or a click lands beside
 * one: hover pictures, hover flags, the player card, the video preview and open panels. A typical
 * test paints a marker picture on the controls, sets the hover state, runs a handler and then
 * looks for controls that no longer show the marker, so an unwanted reset fails as surely as a
 * missing one. Hover state lives in two places, the Tag text of some images and flags in the table
 * and reward state, and the two kinds are tested apart. Most tests call the handlers directly;
 * others send Qt mouse events, to prove that a control's own event leads to its handler. Tests
 * that loop over rows share one scene, so they restore by hand what a row left behind.
 */
#include "app/hover_resets.h"

#include <gtest/gtest.h>

#include <QImage>
#include <functional>
#include <optional>
#include <vector>

#include "app/exit_form.h"
#include "app/other_exit_form.h"
#include "chat/chat.h"
#include "chat/chat_controls.h"
#include "mainwindow/rules_window.h"
#include "mainwindow/settings_window.h"
#include "match/match.h"
#include "match/match_controls.h"
#include "props/props.h"
#include "rewards/reward_controls.h"
#include "rewards/rewards.h"
#include "support/event_helpers.h"
#include "support/mock_props_plugin.h"
#include "support/scene.h"
#include "table/display/player_card.h"
#include "table/player/play_controls.h"
#include "table/seat_controls.h"
#include "table/settlement/hero_window.h"
#include "table/settlement/score_window.h"
#include "table/table.h"
#include "video/video.h"
#include "video/video_controls.h"
#include "app/table_pointer.h"

namespace app {
namespace {

using ::testing::_;
using ::testing::Eq;
using ::testing::Return;

// A picture no resource has: a control that still shows it got no picture loaded.
QImage Marker() {
  // Image equality takes in size and format as well as colour, and the comparison is made after a
  // trip through QPixmap, so the marker is an opaque 32-bit image with nothing that could be
  // altered on the way.
  QImage marker(3, 3, QImage::Format_RGB32);
  marker.fill(QColor(1, 2, 3));
  return marker;
}

class HoverResetTest : public ::testing::Test, public Scene {
 protected:
  // With hoverCallButton false, the first surface move loads a picture into the call button, which
  // would add one to the LoadedCount of whichever test moved first. The flag is therefore set
  // here, and the test about that first move turns it off again.
  HoverResetTest() : plugin(LoadMockPropsPlugin(c)), form(c.mainForm()) {
    c.table().state.hoverCallButton = true;
  }

  // Every control a reset can give a picture, each marked.
  std::vector<forms::PictureTarget*> ResettableControls() {
    // The list is built from live references at each call and holds pointers into the client's own
    // controls. A control that a handler starts to reset must be added here, or LoadedCount cannot
    // see its picture change.
    match::MatchControls& m = c.match().controls();
    table::PlayControls& play = c.table().play();
    std::vector<forms::PictureTarget*> all = {
        &m.ImgOpenMatchBtn, &c.rewards().controls().ImgJadeExch,  &m.ImgCloseList[0],    &m.ImgCloseList[1],
        &m.ImgUppage[0],    &m.ImgDownpage[0],          &m.ImgUppage[1],       &m.ImgDownpage[1],
        &m.ImgRefresh,      &c.rewards().controls().bt_prizesort, &play.tanpai_Image[0], &play.tanpai_Image[1],
        &play.btnJiaofen,   &c.rewards().controls().Bank,         &c.chat().controls().imgword1,   &c.chat().controls().imgword2};
    // The bounds match the flag arrays the handlers clear: nine AnNiu buttons with indices 0 to 8,
    // and six Operation buttons with indices 0 to 5.
    for (int i = 0; i <= 8; ++i) all.push_back(&play.AnNiu[i]);
    for (int i = 0; i <= 5; ++i) all.push_back(&play.Operation[i]);
    return all;
  }
  void MarkAll() {
    // Must run before each handler whose loads are to be counted, because LoadedCount compares
    // with the marker and not with the picture shown earlier.
    for (forms::PictureTarget* target : ResettableControls()) target->Picture = QPixmap::fromImage(Marker());
  }
  int LoadedCount() {
    int loaded = 0;
    // Each comparison adds 1 for a control that differs from the marker. Loading the same normal
    // picture again therefore counts too, and so does clearing a picture.
    for (forms::PictureTarget* target : ResettableControls())
      loaded += target->Picture.value().toImage() != Marker();
    return loaded;
  }
  bool Shows(const forms::PictureTarget& target, int id) { return ShowsPicture(target, id); }

  MockPropsPlugin& plugin;
  mainwindow::MainForm& form;
};

TEST_F(HoverResetTest, UntouchedTableLoadsNothingAndCallsNoPlugin) {
  // The panels are opened so that the page buttons and the refresh button are not left alone
  // merely because their panel is hidden. What holds the handlers back here is the absence of any
  // hover state.
  c.match().controls().Pic_matchDetail.Visible = true;
  c.match().controls().Pic_sortDetail.Visible = true;
  c.match().controls().ImgRefresh.Visible = true;
  // Set before the first handler runs, since the mock checks calls against the expectations in
  // place at that moment.
  EXPECT_CALL(plugin, ShowMvVideo(_, _, _)).Times(0);
  const std::vector<std::pair<const char*, std::function<void()>>> handlers = {
      {"table surface", [&] { Pic1_MouseMove(c); }},
      {"bottom bar", [&] { imgDilan_MouseMove(c); }},
      {"top bar", [&] { imgDinglan_MouseMove(c); }},
      {"top bar end", [&] { img_LDinglan_MouseMove(c); }},
      {"chat strip", [&] { imgLocation_MouseMove(c); }}};
  for (const auto& [name, handler] : handlers) {
    // Marked again for each handler, so that a picture loaded by one is not counted against the
    // next.
    MarkAll();
    handler();
    EXPECT_EQ(LoadedCount(), 0) << name;
  }
}

TEST_F(HoverResetTest, SurfaceMoveSendsTheThreeStateButtonsOutOfTheirHover) {
  for (controls::inode_pic* button : {&c.match().controls().ImgShowMatch, &c.match().controls().ImgShowSort}) {
    // These buttons hold their hover in iState and not in Tag, so they get a picture and state 1
    // by hand, and the move has to bring the state back to 0.
    button->MouseOriPic = QPixmap::fromImage(Marker());
    button->iState = 1;
  }
  Pic1_MouseMove(c);
  EXPECT_EQ(c.match().controls().ImgShowMatch.iState.value(), 0);
  EXPECT_EQ(c.match().controls().ImgShowSort.iState.value(), 0);
}

TEST_F(HoverResetTest, FirstSurfaceMoveGivesTheCallButtonItsNormalPictureOnce) {
  // Undoes what the fixture set. The first move then loads picture 212 and sets the flag; the
  // second finds it set and loads nothing, so the count after MarkAll is 0.
  c.table().state.hoverCallButton = false;
  Pic1_MouseMove(c);
  EXPECT_TRUE(c.table().state.hoverCallButton);
  EXPECT_TRUE(Shows(c.table().play().btnJiaofen, 212));
  MarkAll();
  Pic1_MouseMove(c);
  EXPECT_EQ(LoadedCount(), 0);
}

// Tag resets of the surface: which buttons go back, and to which picture.
TEST_F(HoverResetTest, SurfaceTagResets) {
  struct Case {
    const char* name;
    // A function and not a reference, so the same table can name controls from different groups
    // and the button is fetched after the row has been arranged.
    std::function<forms::Image&()> button;
    // Runs after the loop has hidden the panels and made the page buttons visible and enabled, so
    // a row states only what differs from that.
    std::function<void()> arrange;
    const char* tag;
    // False means that the move must leave both the tag and the marker picture alone; the picture
    // number of such a row is not read.
    bool reset;
    int picture;
  };
  match::MatchControls& m = c.match().controls();
  const auto show = [](forms::Control& control) { control.Visible = true; };
  // A page button goes back when its tag is 1, its own panel is open and the button itself is
  // visible and enabled. Index 0 goes with Pic_matchDetail and index 1 with Pic_sortDetail, which
  // is why opening only the ranking does nothing for ImgUppage[0]. The list button has two normal
  // pictures: 950 while ImgShowMatch is hidden and 952 while it is shown.
  const Case cases[] = {
      {"list button, tournament button hidden", [&]() -> forms::Image& { return m.ImgOpenMatchBtn; }, [] {},
       "1", true, 950},
      {"list button, tournament button shown", [&]() -> forms::Image& { return m.ImgOpenMatchBtn; },
       [&] { show(m.ImgShowMatch); }, "1", true, 952},
      {"jade exchange", [&]() -> forms::Image& { return c.rewards().controls().ImgJadeExch; }, [] {}, "1", true, 948},
      {"ranking close", [&]() -> forms::Image& { return m.ImgCloseList[1]; }, [] {}, "1", true, 918},
      {"prize ranking", [&]() -> forms::Image& { return c.rewards().controls().bt_prizesort; }, [] {}, "1", true, 964},
      {"list page up, list shown", [&]() -> forms::Image& { return m.ImgUppage[0]; },
       [&] { show(m.Pic_matchDetail); }, "1", true, 934},
      {"list page down, list shown", [&]() -> forms::Image& { return m.ImgDownpage[0]; },
       [&] { show(m.Pic_matchDetail); }, "1", true, 937},
      {"list page up, list hidden", [&]() -> forms::Image& { return m.ImgUppage[0]; }, [] {}, "1", false, 0},
      {"list page, only the ranking shown", [&]() -> forms::Image& { return m.ImgUppage[0]; },
       [&] { show(m.Pic_sortDetail); }, "1", false, 0},
      {"ranking page up, ranking shown", [&]() -> forms::Image& { return m.ImgUppage[1]; },
       [&] { show(m.Pic_sortDetail); }, "1", true, 928},
      {"ranking page down, ranking shown", [&]() -> forms::Image& { return m.ImgDownpage[1]; },
       [&] { show(m.Pic_sortDetail); }, "1", true, 931},
      {"ranking page down, ranking hidden", [&]() -> forms::Image& { return m.ImgDownpage[1]; }, [] {}, "1",
       false, 0},
      {"page button hidden", [&]() -> forms::Image& { return m.ImgDownpage[1]; },
       [&] {
         show(m.Pic_sortDetail);
         // The panel is open and the tag is 1, so the button's own visibility is the one thing
         // that prevents the reset.
         m.ImgDownpage[1].Visible = false;
       },
       "1", false, 0},
      {"page button disabled", [&]() -> forms::Image& { return m.ImgUppage[0]; },
       [&] {
         show(m.Pic_matchDetail);
         // The same check for Enabled: panel open, tag 1, button visible, and still no new
         // picture.
         m.ImgUppage[0].Enabled = false;
       },
       "1", false, 0},
      {"refresh shown", [&]() -> forms::Image& { return m.ImgRefresh; },
       [&] {
         show(m.Pic_sortDetail);
         show(m.ImgRefresh);
       },
       "1", true, 945},
      {"refresh pending a request", [&]() -> forms::Image& { return m.ImgRefresh; },
       [&] {
         show(m.Pic_sortDetail);
         show(m.ImgRefresh);
         // A refresh button that waits for an answer is disabled and carries tag 2. Moving over
         // the surface must not bring it back to its normal look, so the tag and the marker have
         // to survive.
         m.ImgRefresh.Enabled = false;
       },
       "2", false, 0},
  };
  for (const Case& k : cases) {
    // The rows share one scene, so a panel opened by an earlier row would still be open here and
    // could let a reset through that this row expects to be held back.
    for (forms::Control* control : std::initializer_list<forms::Control*>{&m.ImgShowMatch, &m.Pic_matchDetail,
                                                                          &m.Pic_sortDetail, &m.ImgRefresh}) {
      control->Visible = false;
    }
    for (int i = 0; i <= 1; ++i) {
      // Undoes the rows that hide or disable a page button.
      m.ImgUppage[i].Visible = m.ImgDownpage[i].Visible = true;
      m.ImgUppage[i].Enabled = m.ImgDownpage[i].Enabled = true;
    }
    m.ImgRefresh.Enabled = true;
    k.arrange();
    forms::Image& button = k.button();
    button.Tag = QString::fromUtf8(k.tag);
    // The marker goes on last, after arranging, so that whatever picture is found afterwards was
    // loaded by the move itself.
    button.Picture = QPixmap::fromImage(Marker());
    Pic1_MouseMove(c);
    if (k.reset) {
      EXPECT_EQ(button.Tag.value(), QStringLiteral("0")) << k.name;
      EXPECT_TRUE(Shows(button, k.picture)) << k.name;
    } else {
      // A kept button must keep its tag as well. If the handler cleared the tag but not the
      // picture, the button would look hovered and no later move would put it back.
      EXPECT_EQ(button.Tag.value(), QString::fromUtf8(k.tag)) << k.name;
      EXPECT_EQ(button.Picture.value().toImage(), Marker()) << k.name;
    }
    // A row that expects no reset leaves its 1 on the button, and a later row that opens the panel
    // would then reset this button too.
    button.Tag = QStringLiteral("0");
  }
}

// The hover flags: which handler puts which button back, and to which picture.
TEST_F(HoverResetTest, FlagResets) {
  struct Case {
    const char* name;
    // Sets the flag that the button's own handler would set, together with any table state that
    // decides the picture.
    std::function<void()> hover;
    std::function<forms::PictureTarget&()> button;
    // Evaluated only when the result is checked, after the handler has run.
    std::function<int()> picture;
    bool bottomBar;  // the bottom bar puts it back too
  };
  table::TableState& t = c.table().state;
  table::PlayControls& play = c.table().play();
  // Both helpers return a function that keeps its own copy of the element number, because the
  // parameter is gone by the time a row is checked.
  const auto tablePicture = [this](int element) { return [this, element] { return TablePicture(element); }; };
  const auto playPicture = [this](int element) {
    return [this, element] { return resources::PictureId(c.pictures.PlayButtonPics[element]); };
  };
  // Rows with bottomBar set expect the same picture from the surface and from the bottom bar. The
  // two hand-showing answers are the exception: the surface puts them back and the bottom bar
  // leaves them.
  const Case cases[] = {
      {"send button", [&] { t.AnNiuHover[0] = true; },
       [&]() -> forms::PictureTarget& { return play.AnNiu[0]; }, tablePicture(0), true},
      {"start button before the first hand",
       [&] {
         // The start button gets element 4 only while roundNum is 0 and firstStart is true. The
         // next two rows each change one of these, roundNum to 1 or firstStart to false, and both
         // expect element 6.
         t.AnNiuHover[2] = true;
         t.roundNum = 0;
         t.firstStart = true;
       },
       [&]() -> forms::PictureTarget& { return play.AnNiu[2]; }, tablePicture(4), true},
      {"start button after a settled hand",
       [&] {
         t.AnNiuHover[2] = true;
         t.roundNum = 1;
         t.firstStart = true;
       },
       [&]() -> forms::PictureTarget& { return play.AnNiu[2]; }, tablePicture(6), true},
      {"start button after the first start",
       [&] {
         t.AnNiuHover[2] = true;
         t.roundNum = 0;
         t.firstStart = false;
       },
       [&]() -> forms::PictureTarget& { return play.AnNiu[2]; }, tablePicture(6), true},
      {"rules button", [&] { t.AnNiuHover[7] = true; },
       [&]() -> forms::PictureTarget& { return play.AnNiu[7]; }, tablePicture(16), true},
      {"hint button", [&] { t.OperationHover[1] = true; },
       [&]() -> forms::PictureTarget& { return play.Operation[1]; }, playPicture(3), true},
      {"previous-trick button", [&] { t.OperationHover[4] = true; },
       [&]() -> forms::PictureTarget& { return play.Operation[4]; }, playPicture(11), true},
      {"show the hand", [&] { t.TanpaiHover[0] = 1; },
       [&]() -> forms::PictureTarget& { return play.tanpai_Image[0]; }, [] { return 71; }, false},
      {"do not show the hand", [&] { t.TanpaiHover[1] = 1; },
       [&]() -> forms::PictureTarget& { return play.tanpai_Image[1]; }, [] { return 184; }, false},
      {"goods button", [&] { c.rewards().state.bankHover = true; },
       [&]() -> forms::PictureTarget& { return c.rewards().controls().Bank; }, [] { return 450; }, true},
  };
  const std::pair<const char*, std::function<void()>> handlers[] = {
      {"table surface", [&] { Pic1_MouseMove(c); }}, {"bottom bar", [&] { imgDilan_MouseMove(c); }}};
  for (const Case& k : cases) {
    for (const auto& [where, handler] : handlers) {
      // Compares the text through string_view, as comparing two char pointers would compare
      // addresses.
      const bool bottomBar = std::string_view(where) == "bottom bar";
      MarkAll();
      // Set anew for each handler, because the one before has already cleared the flag.
      k.hover();
      handler();
      if (bottomBar && !k.bottomBar) {
        EXPECT_EQ(LoadedCount(), 0) << k.name << " / " << where;
        // The bottom bar left this flag set, so the test clears it. Otherwise the next row's
        // surface move would put that button back as well and the count would be 2 where 1 is
        // expected.
        t.TanpaiHover = {};
        continue;
      }
      EXPECT_TRUE(Shows(k.button(), k.picture())) << k.name << " / " << where;
      // Exactly one load shows that the flag of one button does not drag any other listed control
      // along.
      EXPECT_EQ(LoadedCount(), 1) << k.name << " / " << where;
      // The flags must be down after the reset, or each further move would load the picture again.
      EXPECT_EQ(t.AnNiuHover, (std::array<bool, 9>{})) << k.name;
      EXPECT_EQ(t.OperationHover, (std::array<bool, 6>{})) << k.name;
      EXPECT_EQ(t.TanpaiHover, (std::array<int, 2>{})) << k.name;
      EXPECT_FALSE(c.rewards().state.bankHover) << k.name;
    }
  }
}

TEST_F(HoverResetTest, ChatStripPutsBackIconsWhoseTagReadsAsOne) {
  struct Case {
    const char* tag;
    bool reset;
  };
  // The tag is read as a number and not compared as text: 1.0 and a 1 with a space in front both
  // count as one, while an empty tag, or one that starts with a letter, does not and is left as it
  // stands.
  const Case cases[] = {{"1", true}, {"1.0", true}, {" 1", true}, {"2", false}, {"", false}, {"x1", false}};
  for (const Case& k : cases) {
    for (const auto& [icon, picture] : {std::pair{&c.chat().controls().imgword1, 992}, {&c.chat().controls().imgword2, 996}}) {
      icon->Tag = QString::fromUtf8(k.tag);
      icon->Picture = QPixmap::fromImage(Marker());
      imgLocation_MouseMove(c);
      if (k.reset) {
        EXPECT_EQ(icon->Tag.value(), QStringLiteral("0")) << k.tag;
        EXPECT_TRUE(Shows(*icon, picture)) << k.tag;
      } else {
        EXPECT_EQ(icon->Tag.value(), QString::fromUtf8(k.tag)) << k.tag;
        EXPECT_EQ(icon->Picture.value().toImage(), Marker()) << k.tag;
      }
      // Puts the icon back to its resting tag, so that while the other icon is tested this one
      // does not react.
      icon->Tag = QStringLiteral("0");
    }
  }
}

TEST_F(HoverResetTest, PreviewCloseCallsThePluginOnceForAnOpenPreview) {
  struct Case {
    const char* name;
    int propState;
    int videoSeat;
    int closedSeat;  // -1: no call
  };
  // Prop_VideoSeat counts from 1, with 0 for no preview, while the plug-in counts from 0, so 3
  // closes seat 2 and 5 closes seat 4. A seat of 6 lies past the five of the table and makes no
  // call. The second row shows that an open preview is closed even when Prop_State is 0.
  const Case cases[] = {{"open preview", 1, 3, 2},
                        {"plug-in shut down since", 0, 5, 4},
                        {"no preview", 1, 0, -1},
                        {"seat out of range", 1, 6, -1}};
  const std::pair<const char*, std::function<void()>> handlers[] = {
      {"table surface", [&] { Pic1_MouseMove(c); }},
      {"bottom bar", [&] { imgDilan_MouseMove(c); }},
      {"left top bar",
       [&] {
         // The two ends of the top bar are driven through their widgets, which also proves that
         // their move events are connected.
         SendMouse(form.bars.img_LDinglan.widget(), QEvent::MouseMove, {2, 2});
       }},
      {"right top bar", [&] {
         SendMouse(form.bars.img_RDinglan.widget(), QEvent::MouseMove, {2, 2});
       }}};
  for (const Case& k : cases) {
    for (const auto& [where, handler] : handlers) {
      c.props().state.Prop_State = k.propState;
      c.props().state.Prop_VideoSeat = k.videoSeat;
      c.props().state.Prop_VideoHoverDone = true;
      if (k.closedSeat < 0) {
        EXPECT_CALL(plugin, ShowMvVideo(_, _, _)).Times(0);
      } else {
        // WillOnce allows a single call. The handler runs twice below, so a second close of the
        // same preview would fail here.
        EXPECT_CALL(plugin, ShowMvVideo(Eq(k.closedSeat), false, 0)).WillOnce(Return(true));
      }
      handler();
      handler();
      ::testing::Mock::VerifyAndClearExpectations(&plugin);
      // The flag drops in all rows, including those in which the plug-in is not called.
      EXPECT_FALSE(c.props().state.Prop_VideoHoverDone) << k.name << " / " << where;
      // Closing sets the seat to 0, which is what keeps the second move quiet. A seat that led to
      // no call stays as it was, so 6 remains 6.
      EXPECT_EQ(c.props().state.Prop_VideoSeat, k.closedSeat < 0 ? k.videoSeat : 0)
          << k.name << " / " << where;
    }
  }
}

TEST_F(HoverResetTest, CardHidesOverTheSurfaceAndTheBarsButNotTheChatStrip) {
  const std::pair<const char*, std::function<void()>> handlers[] = {
      {"table surface", [&] { Pic1_MouseMove(c); }},
      {"bottom bar", [&] { imgDilan_MouseMove(c); }},
      {"top bar", [&] { imgDinglan_MouseMove(c); }},
      {"chat strip", [&] { imgLocation_MouseMove(c); }}};
  for (const auto& [where, handler] : handlers) {
    // Shown again for each handler, since the one before may have hidden it.
    c.table().Information().Get().Visible = true;
    handler();
    // True is expected for the chat strip alone; the other three must have hidden the card.
    EXPECT_EQ(c.table().Information().Get().Visible.value(), std::string_view(where) == "chat strip")
        << where;
  }
}

TEST_F(HoverResetTest, FirstSurfaceMoveCreatesTheHiddenCard) {
  // Makes sure that the card was not created by the fixture, so that the move is what creates it.
  ASSERT_FALSE(c.table().Information().Loaded());
  Pic1_MouseMove(c);
  // Loaded is asked before Get, because Get is also how the tests bring a window into being and
  // would blur who created it.
  ASSERT_TRUE(c.table().Information().Loaded());
  EXPECT_FALSE(c.table().Information().Get().Visible);
}

// Only moves over the bare surface reach its handler; a control on it takes its own moves.
TEST_F(HoverResetTest, SurfaceHandlerRunsForMovesOverTheBareSurfaceOnly) {
  c.table().state.AnNiuHover[3] = true;
  SendMouse(c.table().play().AnNiu[3].widget(), QEvent::MouseMove, {2, 2});
  // The flag was set by hand and is still up, so the move over the button did not pass on to the
  // surface, whose handler clears it.
  EXPECT_TRUE(c.table().state.AnNiuHover[3]);
  SendMouse(form.Pic1.widget(), QEvent::MouseMove, {500, 300});
  EXPECT_FALSE(c.table().state.AnNiuHover[3]);
  EXPECT_TRUE(Shows(c.table().play().AnNiu[3], TablePicture(8)));
}

// A point of the control that the pointer reaches over it: where Qt picks it, in pixels of its window.
std::optional<QPoint> ExposedPoint(const forms::Control& control) {
  QWidget* widget = control.widget();
  const QWidget* window = widget->window();
  // Samples every fourth pixel, starting 2 pixels inside the edge, which is enough to find a gap
  // in whatever overlaps the control. A control 2 pixels wide or high or smaller has no sample at
  // all.
  for (int y = 2; y < widget->height(); y += 4) {
    for (int x = 2; x < widget->width(); x += 4) {
      // childAt works in window coordinates, and so does the event sent later, so the point is
      // converted once and returned in that form.
      const QPoint at = widget->mapTo(window, QPoint(x, y));
      const QWidget* picked = window->childAt(at);
      // A child of the control counts as the control. childAt gives null where there is no child
      // widget, which matches neither test.
      if (picked == widget || widget->isAncestorOf(picked)) return at;
    }
  }
  // Reached when the control is hidden, lies outside the window or is covered at all sampled
  // points.
  return std::nullopt;
}

// The pointer moved over a bar, a seat or an answer button, as the window system reports it to the
// table window: each reaches its handler through the control's own event.
TEST(PointerMoveTest, MovesOverBarsSeatsAndAnswerButtonsReachTheirHandlers) {
  Scene s;
  s.SeatFiveAtLaidOutTable();
  Client& c = s.c;
  mainwindow::MainForm& form = s.c.mainForm();
  // The window is shown with its layout in place before any point is looked up, because the test
  // depends on what really lies on top.
  form.Show();
  table::TableState& t = c.table().state;
  table::PlayControls& play = c.table().play();
  table::SeatControls& seats = c.table().seats();
  const auto cardShown = [&] { return c.table().Information().Shown(); };
  // Both properties matter: childAt passes over a hidden widget, and Qt gives no mouse events to a
  // disabled one.
  const auto show = [](forms::Control& control) {
    control.Visible = true;
    control.Enabled = true;
  };
  struct Case {
    const char* name;
    forms::Control& control;
    std::function<void()> arrange;
    // Reads the trace that the handler leaves, since the handler itself cannot be observed.
    std::function<bool()> reached;
  };
  // The trace differs by control: a bar clears a flag or hides the card, a seat shows the card,
  // and a button raises its own hover flag. Each row starts from the opposite state, so the result
  // cannot be true before the move.
  const Case kCases[] = {
      {"bottom bar", form.bars.imgDilan, [&] { t.AnNiuHover[2] = true; }, [&] { return !t.AnNiuHover[2]; }},
      {"top bar", form.bars.imgDinglan, [&] { table::Tou_MouseMove(c, 2); }, [&] { return !cardShown(); }},
      {"chat strip", form.bars.imgLocation, [&] { c.rewards().state.bankHover = true; },
       [&] { return !c.rewards().state.bankHover; }},
      {"seat head", seats.Tou[3], [] {}, cardShown},
      {"seat name", seats.Nid[2], [] {}, cardShown},
      {"seat gold", seats.Cash[0], [] {}, cardShown},
      {"left name", form.bars.name1, [] {}, cardShown},
      {"right name", form.bars.name2, [] {}, cardShown},
      {"video view", c.video().controls().vshow1[2], [&] { show(c.video().controls().vshow1[2]); }, cardShown},
      {"play button", play.Operation[0], [&] { show(play.Operation[0]); }, [&] { return t.OperationHover[0]; }},
      {"show the hand", play.tanpai_Image[0], [&] { show(play.tanpai_Image[0]); },
       [&] { return t.TanpaiHover[0] != 0; }},
      {"keep it hidden", play.tanpai_Image[1], [&] { show(play.tanpai_Image[1]); },
       [&] { return t.TanpaiHover[1] != 0; }},
      {"call", play.btnJiaofen,
       [&] {
         show(play.btnJiaofen);
         // The call button works the other way round from the surface: its own move lowers the
         // flag, and the next surface move then loads the normal picture once and raises it.
         t.hoverCallButton = true;
       },
       [&] { return !t.hoverCallButton; }},
  };
  for (const Case& k : kCases) {
    // Hides a card left by the row before, which would otherwise make the next cardShown true
    // without any handler.
    table::HidePlayerCard(c);
    k.arrange();
    // Looked up after arranging, because several controls are hidden until their row shows them.
    const std::optional<QPoint> at = ExposedPoint(k.control);
    ASSERT_TRUE(at) << k.name;
    // Sent to the top window and not to the control, so that Qt itself picks the receiver. No
    // button is held, as in a plain hover.
    SendMouseToWindow(form.widget(), QEvent::MouseMove, *at, Qt::NoButton);
    EXPECT_TRUE(k.reached()) << k.name;
  }
}

TEST_F(HoverResetTest, ClickOnTheSurfaceClosesEveryPopupAndPanel) {
  rewards::RewardControls& rewards = c.rewards().controls();
  for (forms::Control* shown : std::initializer_list<forms::Control*>{
           &rewards.img_vipshow, &rewards.img_buyvip, &rewards.img_vipclose, &rewards.Pic_prizesort,
           &rewards.Pic_chipinfo}) {
    shown->Visible = true;
  }
  // Opened beforehand so that the click has a visible window to close.
  c.table().Hero().Get().Visible = true;
  ClickAt(form.Pic1.widget(), {500, 300});
  const std::vector<std::pair<const char*, forms::AnyWindow*>> windows = {
      {"Score", &c.table().Score()},
      {"Hero", &c.table().Hero()},
      {"VosSet", &c.VosSet()},
      {"frmExit", &c.frmExit()},
      {"frmOtherExit", &c.frmOtherExit()},
      {"Information", &c.table().Information()},
      {"rule", &c.rule()}};
  for (const auto& [name, window] : windows) EXPECT_FALSE(window->Shown()) << name;
  // After the click these windows exist but are hidden. Hero is left out because the test loaded
  // it itself.
  EXPECT_TRUE(c.table().Score().Loaded() && c.VosSet().Loaded() && c.frmExit().Loaded() &&
              c.frmOtherExit().Loaded() && c.table().Information().Loaded() && c.rule().Loaded());
  for (forms::Control* hidden : std::initializer_list<forms::Control*>{
           &rewards.img_vipshow, &rewards.img_buyvip, &rewards.img_vipclose, &rewards.Pic_prizesort,
           &rewards.Pic_chipinfo}) {
    EXPECT_FALSE(hidden->Visible);
  }
}

TEST_F(HoverResetTest, ClickOnTheSmallBackgroundLeavesThePrizeAndStakePanelsOpen) {
  rewards::RewardControls& rewards = c.rewards().controls();
  rewards.Pic_prizesort.Visible = true;
  rewards.Pic_chipinfo.Visible = true;
  rewards.img_vipshow.Visible = true;
  c.rule().Get().Visible = true;
  // The small background is shown first, as it has to take the click.
  form.Pic2.Visible = true;
  ClickAt(form.Pic2.widget(), {5, 5});
  EXPECT_FALSE(c.rule().Shown());
  EXPECT_FALSE(rewards.img_vipshow.Visible);
  // The difference from Pic1: both backgrounds close the rules window and the VIP picture, but
  // only the large one closes these two panels as well.
  EXPECT_TRUE(rewards.Pic_prizesort.Visible);
  EXPECT_TRUE(rewards.Pic_chipinfo.Visible);
}

}  // namespace
}  // namespace app
