/*
 * Checks the small Client methods through which the table changes session state. SessionMarks is a
 * snapshot of the fields concerned: Put writes it into the session data, the port runs, and Read
 * takes a new one to compare as a whole, so a port that touches an extra field among them fails
 * too. The last test covers the exit dialog, where being loaded and being shown are separate
 * states.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <vector>

#include "app/exit_form.h"
#include "support/scene.h"

namespace {

// The two codes must differ, so that a frame landing in the wrong slot, or leaving in the wrong
// order, is noticed.
constexpr protocol::CommandCode kFrameA{45};
constexpr protocol::CommandCode kFrameB{46};

// The session fields the table's hand and leave set through the ports.
struct SessionMarks {
  bool holdA = false;
  bool holdB = false;
  bool heldA = false;  // a frame waits in HeldFrameA
  bool heldB = false;
  bool deferLeave = false;
  bool sessionUp = false;
  int watchdogTicks = 0;
  int reconnectTries = 0;
  int reconnectSecs = 0;
  // Compares every field, so one added to the struct takes part at once, provided Put and Read
  // handle it too.
  bool operator==(const SessionMarks&) const = default;
};

// GoogleTest finds this by its name and argument type and uses it to print both snapshots when
// they differ.
void PrintTo(const SessionMarks& m, std::ostream* os) {
  *os << "hold " << m.holdA << m.holdB << " held " << m.heldA << m.heldB << " deferLeave " << m.deferLeave
      << " sessionUp " << m.sessionUp << " watchdog " << m.watchdogTicks << " reconnect " << m.reconnectTries
      << '/' << m.reconnectSecs;
}

protocol::CommandFrame FrameOf(protocol::CommandCode code) {
  protocol::CommandFrame frame;
  frame.setCommandCode(code);
  return frame;
}

void Put(session::SessionData& d, const SessionMarks& m) {
  d.holdNextFrameA = m.holdA;
  d.holdNextFrameB = m.holdB;
  d.HeldFrameA = m.heldA ? FrameOf(kFrameA) : protocol::CommandFrame();
  d.HeldFrameB = m.heldB ? FrameOf(kFrameB) : protocol::CommandFrame();
  d.deferLeave = m.deferLeave;
  d.sessionUp = m.sessionUp;
  d.watchdogTicks = m.watchdogTicks;
  d.reconnectTries = m.reconnectTries;
  d.reconnectSecs = m.reconnectSecs;
}

// A slot counts as held only if it equals the expected frame in full; an empty, swapped or altered
// frame reads as false.
SessionMarks Read(const session::SessionData& d) {
  return {.holdA = d.holdNextFrameA,
          .holdB = d.holdNextFrameB,
          .heldA = d.HeldFrameA == FrameOf(kFrameA),
          .heldB = d.HeldFrameB == FrameOf(kFrameB),
          .deferLeave = d.deferLeave,
          .sessionUp = d.sessionUp,
          .watchdogTicks = d.watchdogTicks,
          .reconnectTries = d.reconnectTries,
          .reconnectSecs = d.reconnectSecs};
}

TEST(PortsTest, TheSessionPortsSetTheirFieldsAndLeaveTheRest) {
  struct Case {
    const char* name;
    void (Client::*port)();
    SessionMarks before;
    SessionMarks after;
    std::vector<protocol::CommandCode> queued;
  };
  // Fields left out are false or 0, so an omission in the after part is a check as well. In the
  // third case both frames are awaited and stay, yet holdB ends false: B is tested while its flag
  // is still up, and the flag is lowered afterwards.
  const Case cases[] = {
      {"a settlement holds the next frames and the leave", &Client::HoldFramesForSettlement,
       {.heldA = true, .heldB = true, .sessionUp = true},
       {.holdA = true, .holdB = true, .deferLeave = true, .sessionUp = true},
       {}},
      {"a deal sends the held frames nobody awaits, A first", &Client::SendHeldFrames,
       {.heldA = true, .heldB = true, .deferLeave = true},
       {},
       {kFrameA, kFrameB}},
      {"an awaited frame stays; the hold of B ends after B's check", &Client::SendHeldFrames,
       {.holdA = true, .holdB = true, .heldA = true, .heldB = true, .deferLeave = true},
       {.holdA = true, .heldA = true, .heldB = true},
       {}},
      {"only B awaited", &Client::SendHeldFrames,
       {.holdB = true, .heldA = true, .heldB = true},
       {.heldB = true},
       {kFrameA}},
      {"the session marked down", &Client::MarkSessionDown,
       {.deferLeave = true, .sessionUp = true, .watchdogTicks = 7, .reconnectTries = 3},
       {.deferLeave = true, .reconnectTries = 3},
       {}},
      {"the reconnect count reset", &Client::ResetReconnectCount,
       {.sessionUp = true, .watchdogTicks = 7, .reconnectTries = 3, .reconnectSecs = 9},
       {.sessionUp = true, .watchdogTicks = 7},
       {}},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    Scene s;
    // Reads off whatever the setup queued, so that the list below holds just the port's own
    // frames.
    s.QueuedFrames();
    Put(s.c.data, k.before);
    (s.c.*k.port)();
    EXPECT_EQ(Read(s.c.data), k.after);
    std::vector<protocol::CommandCode> queued;
    for (const protocol::CommandFrame& frame : s.QueuedFrames()) queued.push_back(frame.commandCode());
    EXPECT_EQ(queued, k.queued);
  }
}

// A hand's start takes away a shown exit dialog only: a hidden one stays loaded, and none is made.
TEST(PortsTest, OnlyAShownExitDialogUnloads) {
  struct Case {
    bool loaded;
    bool shown;
    bool loadedAfter;
  };
  // Shown without loaded is left out, as a dialog has to exist before it can be shown.
  for (const Case k : {Case{false, false, false}, Case{true, false, true}, Case{true, true, false}}) {
    Scene s;
    // Get makes the dialog, so it must not be called in the unloaded case, which checks that the
    // port creates none.
    if (k.loaded) {
      app::ExitForm& dialog = s.c.frmExit().Get();
      if (k.shown) dialog.Show();
    }
    s.c.UnloadExitDialogIfShown();
    EXPECT_EQ(s.c.frmExit().Loaded(), k.loadedAfter) << "loaded " << k.loaded << " shown " << k.shown;
  }
}

}  // namespace
