/*
 * Checks how HandleReadyMark finds a seat by login name and shows its mark, and when the marks
 * reset the table. The Visible flags of the OK controls serve both purposes: they are what the
 * player sees, and they are what the handler counts, so the tests set them directly to prepare a
 * case.
 */
#include <gtest/gtest.h>

#include "protocol/table_messages.h"
#include "support/seat_fixture.h"
#include "table/player/play_controls.h"
#include "table/seat_controls.h"
#include "table/table.h"
#include "table/handlers/table_notices.h"

namespace table {
namespace {

TEST(ReadyMark, ShowsTheMarkOfANamedOccupiedSeat) {
  struct Case {
    const char* name;
    protocol::ReadyMark mark;
    int shown;  // the position whose mark shows, -1 none
  };
  const Case kCases[] = {
      {"another seat", {true, "p3"}, 3}, {"the own seat", {true, "p0"}, 0},
      {"not ready", {false, "p3"}, -1},  {"nobody's name", {true, "stranger"}, -1},
      {"an empty name", {true, ""}, -1},
  };
  for (const Case& k : kCases) {
    SeatedTable s;
    HandleReadyMark(s.c, protocol::ReadReadyMark(protocol::MakeReadyMarkFrame(k.mark)));
    // Each position is checked, so a mark on a wrong seat fails as well; -1 equals no position and
    // expects them all hidden.
    for (int p = 0; p < kSeatCount; ++p) {
      EXPECT_EQ(s.c.table().seats().OK[p].Visible, p == k.shown) << k.name << ", position " << p;
    }
  }

  SeatedTable unnamed;
  // Only the label is emptied, so the missing mark shows that the label counts as well as the
  // login name.
  unnamed.c.table().seats().Nid[2].Caption = QString();
  HandleReadyMark(unnamed.c, protocol::ReadReadyMark(protocol::MakeReadyMarkFrame({true, "p2"})));
  EXPECT_FALSE(unnamed.c.table().seats().OK[2].Visible) << "a seat without a name label shows no mark";
}

TEST(ReadyMark, TheFourOtherMarksResetTheTableBeforeTheFirstHand) {
  struct Case {
    const char* name;
    std::vector<int> markedBefore;
    protocol::ReadyMark mark;
    bool handDealt;
    bool reset;
  };
  // In the second case four marks already stand and a not-ready message still brings the reset, so
  // it does not depend on a mark being added. The third case also has four marks, but one is the
  // own, which leaves three that count.
  const Case kCases[] = {
      {"the fourth other mark", {1, 2, 3}, {true, "p4"}, false, true},
      {"a not-ready mark after all four", {1, 2, 3, 4}, {false, "p4"}, false, true},
      {"the own mark does not count", {0, 1, 2, 3}, {true, "p0"}, false, false},
      {"a hand was dealt", {1, 2, 3}, {true, "p4"}, true, false},
  };
  for (const Case& k : kCases) {
    SeatedTable s;
    for (int p : k.markedBefore) s.c.table().seats().OK[p].Visible = true;
    s.c.table().state.handDealt = k.handDealt;
    s.c.table().state.inGame = true;
    // A card count and a visible clock are left over on purpose: the reset has to bring them to 0
    // and hidden, and without a reset both must stay.
    s.c.table().state.Seats[2].count = 31;
    s.c.table().play().Time_Img.Visible = true;
    HandleReadyMark(s.c, protocol::ReadReadyMark(protocol::MakeReadyMarkFrame(k.mark)));
    EXPECT_EQ(s.c.table().state.tableResetDone, k.reset) << k.name;
    EXPECT_EQ(s.c.table().state.Seats[2].count, k.reset ? 0 : 31) << k.name << ": the seat records";
    EXPECT_EQ(s.c.table().play().Time_Img.Visible, !k.reset) << k.name << ": the table";
    EXPECT_EQ(s.c.table().state.Seats[2].name, "p2") << k.name << ": the seats stay";
  }
}

}  // namespace
}  // namespace table
