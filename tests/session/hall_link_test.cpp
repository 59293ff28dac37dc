/*
 * Checks how a session reaches the hall window by its title, against a fake hall link. Window
 * commands are sent and need an answer, so a hall that is missing or silent ends the process.
 * Posts expect none, and a missing hall is simply passed over. A blank title turns both into no
 * action.
 */
#include "session/hall_link.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <optional>

#include "platform/hall/hall_messages.h"
#include "support/session_scene.h"

namespace session {
namespace {

using connection_test::kSessionHallTitle;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

class HallLink : public ::testing::Test, public SessionScene {};

TEST(HallWindowCommands, WaitForTheHallAndEndTheProcessWithoutIt) {
  struct Case {
    const char* name;
    std::function<void(Session&)> command;
    std::uint32_t sent;
  };
  const Case kCases[] = {{"restore", RestoreHallWindow, platform::kScRestore},
                         {"minimise", MinimizeHallWindow, platform::kScMinimize}};
  for (const Case& k : kCases) {
    SCOPED_TRACE(k.name);
    // Each case needs a scene of its own, because the steps below remove the hall window and
    // change the title.
    SessionScene scene;
    FakeHallLink& hall = scene.p.hallLink;
    k.command(scene.s);
    EXPECT_THAT(hall.Sent(kSessionHallTitle), ElementsAre(platform::WindowMessage{0x112, k.sent, 0}));
    EXPECT_FALSE(scene.p.processEnd.endCode);

    hall.AddWindow(kSessionHallTitle, std::nullopt);  // there, but it does not answer in time
    // The fake process end throws ProcessEnded, which lets the test go on after the command has
    // ended the process.
    EXPECT_THROW(k.command(scene.s), ProcessEnded);
    hall.RemoveWindow(kSessionHallTitle);
    scene.s.data.hallTitle = "  ";  // a blank title: nothing is looked up, nothing ends
    k.command(scene.s);
    scene.s.data.hallTitle = "gone";
    EXPECT_THROW(k.command(scene.s), ProcessEnded);
  }
}

TEST_F(HallLink, PostsReachOnlyTheHallWindowByItsTitle) {
  PostToHall(s, platform::kHallHandStarted);
  EXPECT_THAT(PostedToHall(), ElementsAre(platform::kHallHandStarted));
  EXPECT_TRUE(FindHallWindow(s));

  // A window whose title is blank is no hall window.
  for (const char* blank : {"", "   "}) {
    // A window does exist under this very title, so an empty list of posts shows that the blank
    // title itself was refused.
    p.hallLink.AddWindow(blank);
    s.data.hallTitle = blank;
    PostToHall(s, platform::kHallLeave);
    EXPECT_FALSE(FindHallWindow(s));
    EXPECT_THAT(p.hallLink.Posted(blank), IsEmpty());
  }

  s.data.hallTitle = "gone";
  PostToHall(s, platform::kHallLeave);  // a missing hall: nothing happens
  EXPECT_FALSE(p.processEnd.endCode);
}

}  // namespace
}  // namespace session
