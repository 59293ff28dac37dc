/*
 * Checks that host lookups answer through the event loop, with an IPv4 address or with none, and
 * that a destroyed resolver stays silent. A HoldingNameServer gives the scripted answers,
 * ScopedLookupSources is built from its address before any lookup starts, and WaitFor runs the
 * loop in which callbacks come.
 */
#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "net_event_wait.h"
#include "platform/net/system_host_resolver.h"
#include "support/holding_name_server.h"
#include "support/scoped_lookup_sources.h"

namespace {

using platform::IPv4Address;

TEST(SystemHostResolverTest, AnswersWithTheFirstIPv4AddressFromTheEventLoop) {
  struct Case {
    const char* host;
    std::optional<IPv4Address> want;
  };
  const Case kCases[] = {{"localhost", IPv4Address{127, 0, 0, 1}},
                         {"10.1.2.3", IPv4Address{10, 1, 2, 3}},
                         {"::1", std::nullopt},
                         {"server.test", IPv4Address{10, 9, 8, 7}},
                         {"nowhere.test", std::nullopt}};
  HoldingNameServer names;
  names.Answer("server.test", {{10, 9, 8, 7}, {10, 9, 8, 6}});
  names.Answer("nowhere.test", {});
  const ScopedLookupSources sources(names.Address());
  platform::SystemHostResolver resolver;
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.host);
    // A list tells an answer of nullopt from no answer yet, and shows a second answer that came
    // along with the first.
    std::vector<std::optional<IPv4Address>> answers;
    resolver.LookupIPv4(c.host, [&](std::optional<IPv4Address> address) { answers.push_back(address); });
    EXPECT_TRUE(answers.empty()) << "no answer inside the call";
    ASSERT_TRUE(WaitFor([&] { return !answers.empty(); }));
    EXPECT_EQ(answers, std::vector{c.want});
  }
}

// A resolver that ends while a lookup still asks cancels it: no answer ever comes.
TEST(SystemHostResolverTest, ALookupStillAskingAtTheEndNeverAnswers) {
  HoldingNameServer names;
  const ScopedLookupSources sources(names.Address());
  bool answered = false;
  {
    platform::SystemHostResolver resolver;
    resolver.LookupIPv4("stalls.test", [&](std::optional<IPv4Address>) { answered = true; });
    // The scope may end only once the query has reached the name server, or no lookup would be
    // under way to cancel.
    ASSERT_TRUE(WaitFor([&] { return names.TimesAsked("stalls.test") > 0; }));
  }
  names.Answer("stalls.test", {{127, 0, 0, 1}});
  EXPECT_FALSE(WaitFor([&] { return answered; }, 300));
}

}  // namespace
