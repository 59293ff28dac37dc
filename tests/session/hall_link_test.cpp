#include "session/hall_link.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <optional>

#include "app/hall_window_proc.h"
#include "hall_fixture.h"

namespace session {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

using HallLink = HallTest;

TEST_F(HallLink, WindowCommandsWaitForTheHallAndEndTheProcessWithoutIt) {
  struct Case {
    const char* name;
    std::function<void(Session&)> command;
    std::uint32_t sent;
  };
  const Case kCases[] = {{"restore", RestoreHallWindow, platform::kScRestore},
                         {"minimise", MinimizeHallWindow, platform::kScMinimize}};
  for (const Case& k : kCases) {
    SCOPED_TRACE(k.name);
    FakePlatform fresh;
    Client client(fresh.platform);
    client.data.hallTitle = kHallTitle;
    fresh.hallLink.AddWindow(kHallTitle);
    k.command(client.session);
    EXPECT_THAT(fresh.hallLink.Sent(kHallTitle), ElementsAre(platform::WindowMessage{0x112, k.sent, 0}));
    EXPECT_FALSE(fresh.processEnd.endCode);

    fresh.hallLink.AddWindow(kHallTitle, std::nullopt);  // there, but it does not answer in time
    EXPECT_THROW(k.command(client.session), ProcessEnded);
    fresh.hallLink.RemoveWindow(kHallTitle);
    client.data.hallTitle = "  ";  // a blank title: nothing is looked up, nothing ends
    k.command(client.session);
    client.data.hallTitle = "gone";
    EXPECT_THROW(k.command(client.session), ProcessEnded);
  }
}

TEST_F(HallLink, PostsReachOnlyTheHallWindowByItsTitle) {
  PostToHall(c.session, kHallHandStarted);
  EXPECT_THAT(PostedToHall(), ElementsAre(kHallHandStarted));
  EXPECT_TRUE(FindHallWindow(c.session));

  // A window whose title is blank is no hall window.
  for (const char* blank : {"", "   "}) {
    p.hallLink.AddWindow(blank);
    c.data.hallTitle = blank;
    PostToHall(c.session, kHallLeave);
    EXPECT_FALSE(FindHallWindow(c.session));
    EXPECT_THAT(p.hallLink.Posted(blank), IsEmpty());
  }

  c.data.hallTitle = "gone";
  PostToHall(c.session, kHallLeave);  // a missing hall: nothing happens
  EXPECT_FALSE(p.processEnd.endCode);
}

TEST_F(HallLink, TheTableListensOnItsCaptionUntilStopped) {
  EXPECT_EQ(p.hallLink.Deliver({kHallQueryHand, 0, 0}), std::nullopt);  // not listening yet

  ASSERT_TRUE(app::StartHallListener(c));
  EXPECT_EQ(p.hallLink.ListeningTitle(), "Pelsa逮Tolvek");
  EXPECT_EQ(p.hallLink.Deliver({kHallQueryHand, 0, 0}), 0);
  EXPECT_THAT(PostedToHall(), ElementsAre(kHallLeave));

  app::StopHallListener(c);
  EXPECT_EQ(p.hallLink.Deliver({kHallQueryHand, 0, 0}), std::nullopt);

  c.mainForm().Caption = QStringLiteral("自定义桌");  // the custom caption of the command line
  ASSERT_TRUE(app::StartHallListener(c));
  EXPECT_EQ(p.hallLink.ListeningTitle(), "自定义桌");
}

TEST_F(HallLink, ACaptionAnotherWindowHoldsIsNotTaken) {
  p.hallLink.AddWindow("Pelsa逮Tolvek");
  EXPECT_FALSE(app::StartHallListener(c));
}

}  // namespace
}  // namespace session
