#include <gtest/gtest.h>
#include <signal.h>

#include "platform/end_signals.h"
#include "support/event_helpers.h"

namespace platform {
namespace {

TEST(EndSignalsTest, EachSignalIsAnsweredOnTheEventLoopAndTheOldHandlingComesBack) {
  for (const int signal : {SIGTERM, SIGINT}) {
    struct sigaction before {};
    ASSERT_EQ(sigaction(signal, nullptr, &before), 0);
    int requests = 0;
    {
      EndSignals endSignals([&requests] { ++requests; });
      ASSERT_EQ(::raise(signal), 0) << signal;
      EXPECT_EQ(requests, 0) << "nothing runs inside the handler";
      EXPECT_TRUE(RunEventsUntil([&] { return requests > 0; })) << signal;
      RunEventsFor(50);
      EXPECT_EQ(requests, 1) << signal;
    }
    struct sigaction after {};
    ASSERT_EQ(sigaction(signal, nullptr, &after), 0);
    EXPECT_EQ(after.sa_handler, before.sa_handler) << signal;
  }
}

}  // namespace
}  // namespace platform
