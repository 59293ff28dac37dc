#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "net_event_wait.h"
#include "platform/net/system_host_resolver.h"

namespace {

using platform::IPv4Address;

TEST(SystemHostResolverTest, AnswersWithTheFirstIPv4AddressFromTheEventLoop) {
  struct Case {
    const char* host;
    std::optional<IPv4Address> want;
  };
  const Case kCases[] = {{"localhost", IPv4Address{127, 0, 0, 1}},
                         {"10.1.2.3", IPv4Address{10, 1, 2, 3}},
                         {"::1", std::nullopt}};
  platform::SystemHostResolver resolver;
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.host);
    std::vector<std::optional<IPv4Address>> answers;
    resolver.LookupIPv4(c.host, [&](std::optional<IPv4Address> address) { answers.push_back(address); });
    EXPECT_TRUE(answers.empty()) << "no answer inside the call";
    ASSERT_TRUE(WaitFor([&] { return !answers.empty(); }));
    EXPECT_EQ(answers, std::vector{c.want});
  }
}

}  // namespace
