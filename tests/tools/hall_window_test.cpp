/*
 * Drives the hall window inside the test process over the real link, with a second link in the
 * table's role. Messages sent to the hall's title reach the window, which reports them as text in
 * lines_, while button clicks arrive in postRequests_. Window and test share one thread, so events
 * must run before a message is handled, and a send that waits for an answer has to go through
 * WhileServing.
 */
#include "hall/hall_window.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QPushButton>
#include <future>
#include <string>
#include <vector>

#include "platform/hall/local_hall_link.h"
#include "support/event_helpers.h"
#include "support/runtime_folder.h"

namespace hall {
namespace {

using namespace std::chrono_literals;
using ::testing::ElementsAre;

const std::string kTitle = "Morvane山庄";
const std::string kTableCaption = "Pelsa逮Tolvek";

// Runs a blocking call on another thread while this one serves the windows.
template <class Call>
auto WhileServing(Call call) {
  // The window answers from this thread's event loop. Calling the blocking send here directly
  // would keep that loop from running, and the answer could not come.
  auto result = std::async(std::launch::async, call);
  EXPECT_TRUE(RunEventsUntil([&] { return result.wait_for(0s) == std::future_status::ready; }));
  return result.get();
}

// The hall window on the real link in a fresh runtime folder, and a second link that plays the table.
class HallWindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(runtime_.Valid());
    ASSERT_TRUE(window_.Listen());
  }

  RuntimeFolder runtime_;
  platform::LocalHallLink hallLink_;
  platform::LocalHallLink tableLink_{kLongWait};
  std::vector<std::string> lines_;
  std::vector<std::uint32_t> postRequests_;
  // Declared last because it is built with hallLink_ and its callbacks write to the vectors above;
  // being destroyed first, it does not outlive them.
  HallWindow window_{hallLink_, QString::fromStdString(kTitle),
                     [this](const std::string& line) { lines_.push_back(line); },
                     [this](std::uint32_t message) { postRequests_.push_back(message); }};
};

TEST_F(HallWindowTest, RestoresAndMinimisesItselfBeforeAnsweringZero) {
  window_.show();
  EXPECT_EQ(WhileServing([&] { return tableLink_.SendSysCommand(kTitle, platform::kScMinimize); }), 0);
  // Nothing runs events between the answer and this check, so the window must have changed its
  // state before it answered 0.
  EXPECT_TRUE(window_.isMinimized());
  EXPECT_EQ(WhileServing([&] { return tableLink_.SendSysCommand(kTitle, platform::kScRestore); }), 0);
  EXPECT_FALSE(window_.isMinimized());
  EXPECT_THAT(lines_, ElementsAre("received 0x112 0xf020 0x0", "received 0x112 0xf120 0x0"));
}

TEST_F(HallWindowTest, ReportsEveryPostedMessage) {
  for (const std::uint32_t message : {0x466u, 0x467u, 0x400u}) {
    // Posting needs no second thread, unlike the sends above; the lines are awaited afterwards.
    ASSERT_TRUE(tableLink_.PostMessage(kTitle, {message, 0, 7}));
  }
  EXPECT_TRUE(RunEventsUntil([&] { return lines_.size() == 3; }));
  EXPECT_THAT(lines_,
              ElementsAre("received 0x466 0x0 0x7", "received 0x467 0x0 0x7", "received 0x400 0x0 0x7"));
}

TEST_F(HallWindowTest, PostsToTheTableWindowAndSaysWhenItIsMissing) {
  // Nobody listens under the table's caption yet, so this post must report the missing window. The
  // same call after Listen succeeds.
  PostToTable(hallLink_, kTableCaption, 0x400, [this](const std::string& line) { lines_.push_back(line); });
  std::vector<platform::WindowMessage> received;
  ASSERT_TRUE(tableLink_.Listen(kTableCaption, [&](const platform::WindowMessage& message) {
    received.push_back(message);
    return 0;
  }));
  PostToTable(hallLink_, kTableCaption, 0x465, [this](const std::string& line) { lines_.push_back(line); });
  EXPECT_TRUE(RunEventsUntil([&] { return received.size() == 1; }));
  EXPECT_THAT(received, ElementsAre(platform::WindowMessage{0x465, 0, 0}));
  EXPECT_THAT(lines_, ElementsAre("not posted 0x400: no window Pelsa逮Tolvek", "posted 0x465"));
}

TEST_F(HallWindowTest, ItsButtonsAskToPostTheHallsMessages) {
  // The matcher below also fixes the order of the buttons, as findChildren lists them.
  for (QPushButton* button : window_.findChildren<QPushButton*>()) button->click();
  EXPECT_THAT(postRequests_, ElementsAre(0x16, 0x303, 0x400, 0x465));
}

TEST_F(HallWindowTest, ASecondHallOfTheSameTitleIsRefused) {
  platform::LocalHallLink otherLink(kLongWait);
  HallWindow other(
      otherLink, QString::fromStdString(kTitle), [](const std::string&) {}, [](std::uint32_t) {});
  // The fixture's own window already listens under this title, and the first holder keeps it.
  EXPECT_FALSE(other.Listen());
}

}  // namespace
}  // namespace hall
