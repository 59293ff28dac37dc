#include "video/relay_video.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "app/leave.h"
#include "protocol/departure_messages.h"
#include "support/fake_video_relay.h"
#include "support/hand_frames.h"
#include "support/mock_props_plugin.h"
#include "support/scene.h"
#include "table/handlers/hand_start.h"
#include "table/handlers/player_departure.h"
#include "table/seat_controls.h"
#include "table/table.h"
#include "video/hand_video_steps.h"
#include "video/video.h"
#include "video/video_controls.h"
#include "video/video_panel.h"

namespace {

using Requests = std::vector<std::pair<int, std::string>>;
using Slots = std::array<FakeVideoRelay::Slot, 5>;

QPixmap Filled(QColor colour) {
  QPixmap p(8, 8);
  p.fill(colour);
  return p;
}

bool SamePicture(const QPixmap& a, const QPixmap& b) { return a.toImage() == b.toImage(); }

// A seated table with the relay switched on against the fake and the hand's login made; the
// players at positions 1..4 are "a", "b", "c" and "d".
class RelayVideoTest : public ::testing::Test {
 protected:
  RelayVideoTest() {
    s.SeatFiveAtLaidOutTable();
    for (int k = 1; k <= 4; ++k) Name(k) = std::string(1, static_cast<char>('a' + k - 1));
    s.c.video().relay.Use(relay);
    video::InitVideoState(s.c.video().state);
    s.c.video().state.videoOn = true;
    ui::TableBars& bars = s.c.mainForm().bars;
    bars.img_SP_RDinglan1024.Picture = Filled(Qt::red);
    bars.img_old_RDinglan.Picture = Filled(Qt::blue);
    bars.img_RDinglan.Picture = Filled(Qt::blue);
  }

  std::string& Name(int k) { return s.c.table().state.Seats[static_cast<std::size_t>(k)].name; }
  void StartHand() {
    table::HandleHandStart(s.c, protocol::ReadHandStart(DealFrame(Scene::kOwnSeatBit, 1)));
  }
  video::VideoControls& v() { return s.c.video().controls(); }
  video::VideoState& state() { return s.c.video().state; }
  bool BannerIs(Qt::GlobalColor colour) {
    return SamePicture(s.c.mainForm().bars.img_RDinglan.Picture.value(), Filled(colour));
  }

  FakeVideoRelay relay;
  Scene s;
};

TEST_F(RelayVideoTest, TheHandStartLogsInWithTheOwnNameAndTheGameServersHost) {
  s.c.data.serverHost = "game.example";
  StartHand();
  ASSERT_EQ(relay.logins.size(), 1u);
  EXPECT_EQ(relay.logins[0].host, "game.example");
  EXPECT_EQ(relay.logins[0].port, 8888);
  EXPECT_EQ(relay.logins[0].slotCount, 4);
  EXPECT_EQ(relay.logins[0].name, Name(0));
  StartHand();
  EXPECT_EQ(relay.logins.size(), 1u) << "once per hand";
}

// The relay's login state picks the last slot of the name or free (slot 1 otherwise) and skips
// empty names; the show-hand picks the first (the position's own otherwise), empty names included.
// A connected slot is asked nothing.
TEST_F(RelayVideoTest, TheSlotChoiceDiffersBetweenTheLoginStateAndTheShowHand) {
  struct Case {
    const char* what;
    Slots peers;
    const char* fourth;
    Requests onLogin, onShowHand;
  };
  const Case kCases[] = {
      {"all free", {}, "d", {{4, "a"}, {4, "b"}, {4, "c"}, {4, "d"}}, {{1, "a"}, {1, "b"}, {1, "c"}, {1, "d"}}},
      {"taken slots",
       {{{}, {"b", 3}, {"x", 3}, {"b", 12}, {"y", 3}}},
       "",
       {{1, "a"}, {1, "c"}},
       {{1, "a"}, {1, "b"}, {4, ""}}},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.what);
    relay = FakeVideoRelay();
    relay.peers = c.peers;
    Name(4) = c.fourth;
    state().VideoPhaseDone.fill(false);
    StartHand();
    relay.State(2);
    EXPECT_EQ(relay.requests, c.onLogin);
    relay.requests.clear();
    relay.State(2);
    relay.State(0);
    relay.State(2);
    EXPECT_TRUE(relay.requests.empty()) << "the seats are asked once per login";
    video::ConnectSeatVideos(s.c);
    EXPECT_EQ(relay.requests, c.onShowHand);
  }
}

// A slot that wants every frame gets each; another connected one the first three, then every
// 21st; an unconnected one none. A peer's request gets the stream parameters and the last frame.
TEST_F(RelayVideoTest, OwnFramesGoToThePeersByTheirState) {
  relay.peers = {{{}, {"a", 12}, {"b", 15}, {"c", 9}, {}}};
  StartHand();
  std::vector<QByteArray> frames;
  for (int n = 0; n < 66; ++n) frames.push_back(s.p.camera.Deliver());
  std::vector<QByteArray> toA, toB;
  for (const auto& [slot, frame] : relay.sent) {
    EXPECT_NE(slot, 3);
    (slot == 1 ? toA : toB).push_back(frame);
  }
  EXPECT_EQ(toA, (std::vector<QByteArray>{frames[0], frames[1], frames[2], frames[23], frames[44], frames[65]}));
  EXPECT_EQ(toB, frames);

  relay.sent.clear();
  relay.Request(2, 14);
  relay.Request(2, 3);
  relay.Request(7, 15);
  EXPECT_EQ(relay.paramsA, (std::vector<std::pair<int, int>>{{2, 0}}));
  EXPECT_EQ(relay.paramsB, (std::vector<std::pair<int, int>>{{2, 2}}));
  EXPECT_EQ(relay.sent, (std::vector<std::pair<int, QByteArray>>{{2, frames.back()}}));
}

// Position 1 keeps only frames it shows; the others keep the last frame also while closed or not
// connected. A first frame opens the seat's window, at position 3 with its banner; the close button
// puts the banner back. Frames of nobody and frames that are no whole picture are dropped.
TEST_F(RelayVideoTest, ReceivedFramesOpenTheSeatsWindowsOrAreKeptOrDropped) {
  relay.peers = {{{}, {"a", 12}, {"b", 5}, {"c", 12}, {"zz", 12}}};
  StartHand();
  const QByteArray good = FakeCamera::Synthetic(1, 32, 24);
  QByteArray truncated = good;
  truncated.chop(1);
  QByteArray claimsMore = good;
  claimsMore[2] = static_cast<char>(0xFF);  // the file size of the header
  for (const QByteArray& bad : {truncated, claimsMore, QByteArray("BM"), QByteArray()}) relay.Frame(3, bad);
  EXPECT_TRUE(state().VideoFrame[3].isEmpty());
  EXPECT_FALSE(v().vshow1[3].Visible);

  relay.Frame(4, good);
  state().VideoClosedByUser[1] = true;
  relay.Frame(1, good);
  relay.Frame(2, good);
  for (int k = 1; k <= 4; ++k) EXPECT_EQ(state().VideoFrame[k].isEmpty(), k != 2) << k;
  EXPECT_FALSE(v().vshow1[2].Visible) << "kept, not drawn";

  EXPECT_TRUE(BannerIs(Qt::blue));
  relay.Frame(3, good);
  EXPECT_EQ(state().VideoFrame[3], good);
  EXPECT_TRUE(v().vshow1[3].Visible);
  EXPECT_TRUE(v().ImgKuang[3].Visible);
  EXPECT_TRUE(v().PicLocal[3].Visible);
  EXPECT_FALSE(v().vshow1[3].Shown().isNull());
  EXPECT_TRUE(BannerIs(Qt::red));

  video::ImCmd_Click(s.c, 12);
  EXPECT_TRUE(BannerIs(Qt::blue));
  EXPECT_FALSE(v().vshow1[3].Visible);
  EXPECT_TRUE(v().ImgShow[3].Visible);
  video::ImgShow_Click(s.c, 3);
  EXPECT_TRUE(v().vshow1[3].Visible);
  EXPECT_TRUE(BannerIs(Qt::red));
}

// The props plug-in hears each seat video shown (false) or hidden (true) with its position; a seat
// without a player is not reported at the end of the hand.
TEST_F(RelayVideoTest, ThePluginHearsEachSeatVideoShownOrHidden) {
  relay.peers = {{{}, {"a", 12}, {"b", 12}, {"c", 12}, {}}};
  Name(4).clear();
  std::vector<std::pair<bool, int>> told;
  EXPECT_CALL(LoadMockPropsPlugin(s.c), rec_state(props::PluginReport::SeatVideo, ::testing::_, ::testing::_))
      .WillRepeatedly([&told](props::PluginReport, bool hidden, std::optional<int> k) {
        told.emplace_back(hidden, k.value_or(-1));
      });
  StartHand();
  const QByteArray frame = FakeCamera::Synthetic(1, 32, 24);
  relay.Frame(1, frame);
  relay.Frame(1, frame);  // already shown
  relay.Frame(3, frame);
  video::ImCmd_Click(s.c, 12);
  video::ImCmd_Click(s.c, 12);  // already closed
  video::ImCmd_Click(s.c, 8);   // closing a seat video never shown
  video::ImgShow_Click(s.c, 3);
  video::CloseTableVideo(s.c);
  EXPECT_EQ(told, (std::vector<std::pair<bool, int>>{{false, 0},
                                                     {false, 1},
                                                     {false, 3},
                                                     {true, 3},
                                                     {false, 3},
                                                     {true, 1},
                                                     {true, 2},
                                                     {true, 3},
                                                     {true, 0}}));
}

// Only position 1's timer has an interval: it redraws the stored frame once, 30 ms later.
TEST_F(RelayVideoTest, OnlyTheFirstSeatGetsTheDelayedRedraw) {
  relay.peers = {{{}, {"a", 12}, {"b", 12}, {}, {}}};
  StartHand();
  const QByteArray first = FakeCamera::Synthetic(1, 32, 24);
  relay.Frame(1, first);
  relay.Frame(2, first);
  const QImage stored = v().vshow1[1].Shown();
  v().vshow1[1].ShowFrame(FakeCamera::Synthetic(2, 32, 24));
  s.p.clock.Advance(29);
  EXPECT_NE(v().vshow1[1].Shown(), stored);
  s.p.clock.Advance(1);
  EXPECT_EQ(v().vshow1[1].Shown(), stored);
  EXPECT_FALSE(s.c.video().Timer_Vshow(1).Enabled);
  s.p.clock.Advance(1000);
  EXPECT_TRUE(s.c.video().Timer_Vshow(2).Enabled) << "never fires";
}

// The seat strip's zoom opens the seat's window above the table, its snapshot writes the seat's
// frame; the end of the hand hides every seat video, stops the camera and leaves the relay.
TEST_F(RelayVideoTest, SeatButtonsAndTheEndOfTheHand) {
  QTemporaryDir folder;
  s.c.programFolder = folder.path().toStdString();
  relay.peers = {{{}, {"a", 12}, {"b", 12}, {"c", 12}, {}}};
  StartHand();
  const QByteArray frame = FakeCamera::Synthetic(3, 32, 24);
  relay.Frame(1, frame);
  relay.Frame(3, frame);

  video::ImCmd_Click(s.c, 5);
  forms::Window<video::ZoomForm>& zoom = s.c.video().zoomWindows()[1];
  ASSERT_TRUE(zoom.Shown());
  const forms::Form& table = s.c.mainForm();
  const video::ZoomForm& f = zoom.Get();
  EXPECT_NEAR(f.Left, (table.Width - f.Width) / 2 + table.Left - 0.25 * table.Width, 0.01);
  EXPECT_NEAR(f.Top, (table.Height - f.Height) / 2 + table.Top - 0.2 * table.Height, 0.01);
  EXPECT_EQ(state().ZoomWindowIndex, 1);
  relay.Frame(1, frame);
  EXPECT_FALSE(zoom.Get().vshow1.Shown().isNull()) << "the seat's frames reach its zoom window";

  video::ImCmd_Click(s.c, 6);
  const QStringList saved = QDir(folder.path() + "/photo").entryList(QDir::Files);
  ASSERT_EQ(saved.size(), 1);
  QFile file(folder.path() + "/photo/" + saved[0]);
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  EXPECT_EQ(file.readAll(), frame);

  ASSERT_TRUE(state().videoDevice);
  video::CloseTableVideo(s.c);
  for (int k = 1; k <= 4; ++k) {
    EXPECT_FALSE(v().vshow1[k].Visible) << k;
    EXPECT_TRUE(s.c.table().seats().Tou[k].Visible) << k;
    EXPECT_TRUE(state().VideoFrame[k].isEmpty()) << k;
  }
  EXPECT_FALSE(zoom.Shown());
  EXPECT_EQ(relay.closed, (std::vector<int>{1, 2, 3}));
  EXPECT_EQ(relay.logouts, 1);
  EXPECT_FALSE(state().videoDevice);
  EXPECT_FALSE(s.p.camera.running);
  EXPECT_FALSE(v().vcap1.Visible);
  EXPECT_TRUE(BannerIs(Qt::red)) << "the end of the hand leaves the banner";
}

// A departure closes the leaving player's peers and clears the seat; the leave closes every slot and
// every seat's zoom window.
TEST_F(RelayVideoTest, ADepartureAndTheLeaveEndTheSeatsVideos) {
  relay.peers = {{{}, {"b", 12}, {"b", 12}, {"c", 12}, {}}};
  StartHand();
  relay.Frame(1, FakeCamera::Synthetic(1, 32, 24));
  ASSERT_TRUE(v().vshow1[2].Visible);
  video::ImCmd_Click(s.c, 9);
  ASSERT_TRUE(s.c.video().zoomWindows()[2].Shown());
  table::HandlePlayerDeparture(s.c, protocol::PlayerDeparture{.loginName = "b"});
  EXPECT_EQ(relay.closed, (std::vector<int>{1, 2}));
  EXPECT_FALSE(v().vshow1[2].Visible);
  EXPECT_TRUE(state().VideoFrame[2].isEmpty());
  EXPECT_FALSE(s.c.video().zoomWindows()[2].Shown());

  relay.closed.clear();
  app::ResetSeatsAndLeave(s.c);
  EXPECT_EQ(relay.closed, (std::vector<int>{1, 2, 3, 4}));
  EXPECT_FALSE(s.c.video().zoomWindows()[2].Loaded());
}

// With the switch off, as the program always runs, nothing reaches the relay and no seat video opens.
TEST(RelayVideoOffTest, WithTheSwitchOffNothingReachesTheRelay) {
  Scene s;
  s.SeatFiveAtLaidOutTable();
  FakeVideoRelay relay;
  s.c.video().relay.Use(relay);
  video::InitVideoState(s.c.video().state);
  table::HandleHandStart(s.c, protocol::ReadHandStart(DealFrame(Scene::kOwnSeatBit, 1)));
  video::ConnectSeatVideos(s.c);
  s.p.camera.Deliver();
  video::CloseTableVideo(s.c);
  EXPECT_TRUE(relay.logins.empty());
  EXPECT_TRUE(relay.requests.empty());
  EXPECT_TRUE(relay.sent.empty());
  EXPECT_EQ(relay.logouts, 0);
  EXPECT_TRUE(s.p.camera.running) << "the end of the hand leaves the camera alone";
  for (int k = 1; k <= 4; ++k) EXPECT_FALSE(s.c.video().controls().vshow1[k].Visible);
}

}  // namespace
