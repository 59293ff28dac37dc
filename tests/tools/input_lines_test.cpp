/*
 * Feeds a pipe in uneven pieces and checks that InputLines hands over whole lines, with an
 * unfinished last one delivered when the writer closes.
 */
#include "hall/input_lines.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <string>
#include <vector>

#include "support/event_helpers.h"

namespace hall {
namespace {

using ::testing::ElementsAre;

TEST(InputLinesTest, WholeLinesAsTheyComeAndTheRestAtTheEnd) {
  int pipeFds[2];
  ASSERT_EQ(pipe(pipeFds), 0);
  std::vector<std::string> lines;
  InputLines input(pipeFds[0], [&](const std::string& line) { lines.push_back(line); });

  // The piece "po" has to wait until "st 0x400" completes it.
  ASSERT_EQ(write(pipeFds[1], "post 0x16\npo", 12), 12);
  EXPECT_TRUE(RunEventsUntil([&] { return lines.size() == 1; }));
  ASSERT_EQ(write(pipeFds[1], "st 0x400\n\nquit", 14), 14);
  close(pipeFds[1]);
  EXPECT_TRUE(RunEventsUntil([&] { return lines.size() == 4; }));
  // Gives a surplus line time to show up after the end.
  RunEventsFor(50);
  EXPECT_THAT(lines, ElementsAre("post 0x16", "post 0x400", "", "quit"));
  close(pipeFds[0]);
}

}  // namespace
}  // namespace hall
