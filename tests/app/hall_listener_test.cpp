/*
 * Checks that the table window hears the hall, first on the fake link and then between two real
 * LocalHallLink objects. StartHallListener listens under the main form's caption, and
 * StopHallListener gives that title up. A hand query is answered by a message posted back to the
 * hall: kHallLeave without a hand, kHallQueryHand while inGame is set.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <chrono>
#include <optional>
#include <vector>

#include "app/hall_window_proc.h"
#include "platform/hall/hall_messages.h"
#include "platform/hall/local_hall_link.h"
#include "session/hall_link.h"
#include "support/event_helpers.h"
#include "support/hall_fixture.h"
#include "support/runtime_folder.h"
#include "table/table.h"

namespace app {
namespace {

using platform::kHallLeave;
using platform::kHallQueryHand;
using ::testing::ElementsAre;

using HallListener = HallTest;

TEST_F(HallListener, TheTableListensOnItsCaptionUntilStopped) {
  EXPECT_EQ(p.hallLink.Deliver({platform::kHallQueryHand, 0, 0}), std::nullopt);  // not listening yet

  ASSERT_TRUE(StartHallListener(c));
  EXPECT_EQ(p.hallLink.ListeningTitle(), "Pelsa逮Tolvek");
  // The 0 is only the window procedure's return value; the answer about the hand travels
  // separately, as the posted message checked next.
  EXPECT_EQ(p.hallLink.Deliver({platform::kHallQueryHand, 0, 0}), 0);
  EXPECT_THAT(PostedToHall(), ElementsAre(platform::kHallLeave));

  StopHallListener(c);
  EXPECT_EQ(p.hallLink.Deliver({platform::kHallQueryHand, 0, 0}), std::nullopt);

  c.mainForm().Caption = QStringLiteral("自定义桌");  // the custom caption of the command line
  ASSERT_TRUE(StartHallListener(c));
  EXPECT_EQ(p.hallLink.ListeningTitle(), "自定义桌");
}

TEST_F(HallListener, ACaptionAnotherWindowHoldsIsNotTaken) {
  p.hallLink.AddWindow("Pelsa逮Tolvek");
  EXPECT_FALSE(StartHallListener(c));
}

// Two windows over the real hall link: a hall that records what it receives, and the table
// window of a client on otherwise fake services.
class HallOverRealLink : public ::testing::Test {
 protected:
  // The client finds the hall by this title, so it must equal the one the hall listens on in
  // SetUp.
  HallOverRealLink() { client.data.hallTitle = Scene::kHallTitle; }

  void SetUp() override {
    ASSERT_TRUE(runtime.Valid());
    ASSERT_TRUE(hall.Listen(Scene::kHallTitle, [this](const platform::WindowMessage& message) {
      received.push_back(message.message);
      return 0;
    }));
  }

  // Declared first, so the folder exists before both links are built and outlives them.
  RuntimeFolder runtime;
  // Both windows answer, however long a starved machine takes.
  platform::LocalHallLink hall{kLongWait};
  platform::LocalHallLink tableLink{kLongWait};
  FakePlatform fakes;
  // Only the hall link is real here. The client is built on these services, so they must be
  // declared before it.
  platform::Platform services = fakes.With(fakes.socket, tableLink);
  app::Program client{services};
  std::vector<std::uint32_t> received;
};

TEST_F(HallOverRealLink, AHandQueryOfTheHallIsAnsweredThroughTheTableWindow) {
  ASSERT_TRUE(StartHallListener(client));
  ASSERT_TRUE(hall.PostMessage("Pelsa逮Tolvek", {platform::kHallQueryHand, 0, 0}));
  ASSERT_TRUE(RunEventsUntil([&] { return !received.empty(); }));
  EXPECT_THAT(received, ElementsAre(platform::kHallLeave));

  client.table().state.inGame = true;
  ASSERT_TRUE(hall.PostMessage("Pelsa逮Tolvek", {platform::kHallQueryHand, 0, 0}));
  // Received messages accumulate, so the second answer is awaited as a size of 2 and the first one
  // still leads the list.
  ASSERT_TRUE(RunEventsUntil([&] { return received.size() == 2; }));
  EXPECT_THAT(received, ElementsAre(platform::kHallLeave, platform::kHallQueryHand));

  StopHallListener(client);
  EXPECT_FALSE(hall.FindWindow("Pelsa逮Tolvek"));
}

}  // namespace
}  // namespace app
