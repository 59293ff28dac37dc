/*
 * Runs the main loop tick by tick against a fake socket and checks both directions. Outgoing
 * frames pass from the send ring to the socket one per tick, with some held back and the leave
 * frame also acting on the window or the process. Incoming bytes collect in the receive ring and
 * are dispatched as whole frames, one per tick, after a tick's pause. Tests tell frames apart by
 * byte 100 when sending and mostly by the token byte when receiving.
 */
#include "app/main_loop.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "app/senders.h"
#include "props/props.h"
#include "support/mock_props_plugin.h"
#include "support/session_fixture.h"

namespace session {
namespace {

using ::testing::ElementsAre;

class MainLoop : public SessionTest {
 protected:
  MainLoop() {
    StartLoop();
    // Matches the window name that some tests add to the hall link, so leaving it out of the link
    // means the hall is gone.
    c.data.hallTitle = "hall";
  }

  void Queue(std::uint8_t code, std::uint8_t marker = 0) {
    protocol::CommandFrame frame = Frame(code);
    frame.setU8(100, marker);
    app::SendCommand(c, frame);
  }

  int RestoresOfTheHall() const {
    int restores = 0;
    // The comparison adds 1 for a restore and 0 for any other message sent to that window.
    for (const auto& m : p.hallLink.Sent("hall")) restores += m.wParam == platform::kScRestore;
    return restores;
  }

  // The token byte of the frame dispatched last, which the test frames use as their mark.
  std::uint8_t LastDispatched() const { return c.data.RecvFrame.token()[0]; }

  std::vector<int> SentMarkers() {
    std::vector<int> markers;
    for (const auto& f : SentFrames()) markers.push_back(f.u8(100));
    return markers;
  }
};

TEST_F(MainLoop, SendsOneQueuedFramePerTickWhileConnected) {
  Connect();
  Queue(24, 1);
  Queue(24, 2);
  Tick();
  EXPECT_THAT(SentMarkers(), ElementsAre(1));
  Tick();
  EXPECT_THAT(SentMarkers(), ElementsAre(2));
  // The ring is already empty here, but the flag falls only on the next tick, which finds nothing
  // to send.
  EXPECT_TRUE(c.data.sendPending);
  Tick();
  EXPECT_FALSE(c.data.sendPending);
  EXPECT_TRUE(c.mainForm().TimerBong.Enabled);
}

TEST_F(MainLoop, DropsFramesOnePerTickWhileTheSocketIsDown) {
  Queue(24, 1);
  Queue(24, 2);
  Tick();
  // Two frames were queued and one tick dropped the older, so one frame's worth of bytes remains
  // and goes out after the connect.
  EXPECT_EQ(c.data.SendRing.Size(), protocol::kFrameSize);
  Connect();
  Tick();
  EXPECT_THAT(SentMarkers(), ElementsAre(2));
}

TEST_F(MainLoop, HoldsBackTheTwoKindsOfPlugInFramesOnce) {
  struct Case {
    const char* name;
    std::uint16_t bytes8and9;
    bool heldA, heldB;
    bool wantSent;
  };
  // The value is big-endian, so 1032 puts 4 in byte 8 and 8 in byte 9. The cases 1039 and 1040
  // mark the upper edge of kind A: the first is still held, the second is sent although the flag
  // is set.
  const Case kCases[] = {
      {"1032 is kind A", 1032, true, false, false},   {"1039 is kind A too", 1039, true, false, false},
      {"1040 is no kind A", 1040, true, false, true}, {"kind A without its flag", 1032, false, true, true},
      {"3088 is kind B", 3088, false, true, false},
  };
  Connect();
  for (const Case& k : kCases) {
    SCOPED_TRACE(k.name);
    // Written for every case, since a frame that is sent can leave its flag standing for the next
    // one.
    c.data.holdNextFrameA = k.heldA;
    c.data.holdNextFrameB = k.heldB;
    protocol::CommandFrame frame = Frame(45);
    frame.setU16be(8, k.bytes8and9);
    app::SendCommand(c, frame);
    Tick();
    EXPECT_EQ(SentFrames().size(), k.wantSent ? 1u : 0u);
    if (!k.wantSent) {
      EXPECT_EQ(k.heldA ? c.data.HeldFrameA : c.data.HeldFrameB, frame);
      // Holding a frame uses up its flag, so a second frame of that kind would go out.
      EXPECT_FALSE(c.data.holdNextFrameA || c.data.holdNextFrameB);
    }
  }
}

TEST_F(MainLoop, TheLeaveFrameMinimisesTheTableWhileTheHallIsThere) {
  p.hallLink.AddWindow("hall");
  Connect();
  protocol::CommandFrame leave = Frame(16);
  app::SendCommand(c, leave);
  Tick();
  EXPECT_EQ(SentFrames().size(), 1u);
  EXPECT_EQ(c.mainForm().WindowState, forms::WindowState::Minimized);
  EXPECT_EQ(RestoresOfTheHall(), 1);
}

TEST_F(MainLoop, TheLeaveFrameEndsTheProcessWithoutTheHall) {
  Connect();
  protocol::CommandFrame leave = Frame(16);
  app::SendCommand(c, leave);
  EXPECT_THROW(Tick(), ProcessEnded);
  // The frame counts as sent although the tick threw, so sending comes before the check for the
  // hall.
  EXPECT_EQ(SentFrames().size(), 1u);
}

TEST_F(MainLoop, DispatchesFromTheSecondTickAfterDataArrives) {
  p.socket.PushServerBytes(FrameBytes({Frame(2, 1), Frame(2, 2), Frame(2, 3)}));
  Tick();
  EXPECT_EQ(LastToken(), 0);
  Tick();
  EXPECT_EQ(LastToken(), 1);
  Tick();
  EXPECT_EQ(LastToken(), 2);
  Tick();
  EXPECT_EQ(LastToken(), 3);
}

TEST_F(MainLoop, AFrameGoesOnlyOnceItsLastByteHasArrived) {
  const std::vector<std::uint8_t> bytes = FrameBytes({Frame(2, 7)});
  // Everything but the last byte: five ticks must leave the partial frame in place. The closing
  // byte then starts the one-tick pause anew.
  p.socket.PushServerBytes({bytes.begin(), bytes.end() - 1});
  Tick(5);
  EXPECT_EQ(LastToken(), 0);
  p.socket.PushServerBytes({bytes.back()});
  Tick();
  EXPECT_EQ(LastToken(), 0);
  Tick();
  EXPECT_EQ(LastToken(), 7);
}

TEST_F(MainLoop, NewDataPostponesTheNextDispatch) {
  p.socket.PushServerBytes(FrameBytes({Frame(2, 1), Frame(2, 2)}));
  Tick(2);
  ASSERT_EQ(LastToken(), 1);
  // The arrival costs the next tick its dispatch, even though frame 2 was already complete in the
  // ring.
  p.socket.PushServerBytes(FrameBytes({Frame(2, 3)}));
  Tick();
  EXPECT_EQ(LastToken(), 1);
  Tick();
  EXPECT_EQ(LastToken(), 2);
}

TEST_F(MainLoop, SettlementPartsPassADeferredLeaveAndTheLeaveGoesFirstAfterwards) {
  c.data.deferLeave = true;
  // While the leave is deferred, the two frames of code 9 overtake the rest, giving 3 and then 5.
  // The 21, 20 and 6 stay behind in their arrival order and follow as 1, 2, 4 once the flag drops.
  // The session token must stay at 5 through that, since going back to an older frame's token
  // would undo a newer one.
  p.socket.PushServerBytes(FrameBytes({Frame(21, 1), Frame(20, 2), Frame(9, 3), Frame(6, 4), Frame(9, 5)}));
  Tick(2);
  EXPECT_EQ(LastDispatched(), 3);
  Tick();
  EXPECT_EQ(LastDispatched(), 5);
  Tick(3);
  EXPECT_EQ(LastDispatched(), 5) << "the 21 and the frames behind it wait";

  c.data.deferLeave = false;
  std::vector<int> order;
  for (int i = 0; i < 3; ++i) {
    Tick();
    order.push_back(LastDispatched());
  }
  EXPECT_THAT(order, ElementsAre(1, 2, 4));
  EXPECT_EQ(LastToken(), 5) << "the frames that waited are older than the last settlement part";

  p.socket.PushServerBytes(FrameBytes({Frame(6, 6)}));
  Tick(2);
  EXPECT_EQ(LastToken(), 6) << "a frame received later takes its token again";
}

TEST_F(MainLoop, HandsUnhandledCodesToALoadedPlugInInArrivalOrder) {
  auto plugin = std::make_unique<MockPropsPlugin>();
  std::vector<int> seen;
  // Any number of calls is accepted here, so the check of the collected markers is what proves
  // count and order.
  EXPECT_CALL(*plugin, Rec_MSG).WillRepeatedly([&](const protocol::CommandFrame& f) {
    seen.push_back(f.u8(100));
  });
  c.setPropsPlugin(std::move(plugin));
  c.props().state.Prop_State = 1;
  protocol::CommandFrame a = Frame(2), b = Frame(200);
  a.setU8(100, 1);
  b.setU8(100, 2);
  p.socket.PushServerBytes(FrameBytes({a, b}));
  // One tick of pause after the arrival, then one for each of the two frames.
  Tick(3);
  EXPECT_THAT(seen, ElementsAre(1, 2));
}

TEST_F(MainLoop, AFullRecvRingRestoresTheHallAndEndsTheProcessAsAFailure) {
  p.hallLink.AddWindow("hall");
  // The ring holds one byte less than its size. No tick runs in between, so nothing is taken out
  // and the next byte overflows it during the push itself.
  p.socket.PushServerBytes(std::vector<std::uint8_t>(kRingBytes - 1, 2));
  EXPECT_EQ(c.data.RecvRing.Size(), kRingBytes - 1);
  EXPECT_THROW(p.socket.PushServerBytes({2}), ProcessEnded);
  EXPECT_EQ(RestoresOfTheHall(), 1);
  EXPECT_EQ(p.processEnd.endCode, 1) << "a failure, not a normal end";
  EXPECT_EQ(p.processEnd.failure, "receive overflow: the game server sent more than the 512 frames the table holds unread");
}

TEST_F(MainLoop, BytesOfTheProxyStageGoToTheProxyBuffer) {
  c.data.proxyStageDone = false;
  p.socket.PushServerBytes({5, 0});
  EXPECT_TRUE(c.data.RecvRing.Empty());
  EXPECT_FALSE(c.data.recvArrived);
  // With the 2 bytes already stored, the 1022 pushed next make 1024, one more than the buffer's
  // limit of 1023.
  EXPECT_EQ(c.data.ProxyBuffer.Size(), 2u);
  // No hall window answers the restore here: the end still says why.
  EXPECT_THROW(p.socket.PushServerBytes(std::vector<std::uint8_t>(1022, 1)), ProcessEnded);
  EXPECT_EQ(p.processEnd.endCode, 1);
  EXPECT_EQ(p.processEnd.failure, "receive overflow: the proxy sent more than 1023 bytes in one step of its exchange");
}

TEST_F(MainLoop, TheCloseEventClosesTheSocket) {
  Connect();
  p.socket.CloseFromServer();
  EXPECT_EQ(p.socket.State(), platform::kSocketClosed);
}

}  // namespace
}  // namespace session
