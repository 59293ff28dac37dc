#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <string>

#include "session/login.h"
#include "session/reconnect.h"
#include "support/login_network.h"
#include "support/loopback_ports.h"

namespace session {
namespace {

using connection_test::ExpectedLogin;
using connection_test::kToken;

constexpr std::uint32_t kSessionNumber = 0x00010380;

// A logged-in session lost its connection; the host it reconnects to, the server or the proxy, goes
// by a name whose lookup takes longer than the time between attempts.
class ReconnectLookup : public SessionNetworkTest {
 protected:
  ReconnectLookup() {
    s.data.loggedIn = s.data.reconnectAllowed = true;
    s.data.SessionToken = kToken;
    s.data.SessionNumber = kSessionNumber;
  }

  // An attempt, and the login step after it, as the main loop runs it.
  void Attempt() {
    ASSERT_EQ(NextReconnectAttempt(s), ReconnectTurn::Attempted);
    if (s.data.loginPending) LoginStep(s);
  }

  // The first attempt's lookup is answered only once two more attempts have come, and a lookup
  // started later is never answered.
  void AttemptsWhileTheFirstLookupHangs(const std::string& name) {
    Attempt();
    // A lookup asks for the IPv4 and the IPv6 addresses.
    ASSERT_TRUE(RunEventsUntil([&] { return p.names.TimesAsked(name) >= 2; }));
    const std::size_t firstLookupsQueries = p.names.Asked().size();
    Attempt();
    Attempt();
    EXPECT_EQ(s.data.reconnectTries, 3);
    p.names.AnswerFirstAsked(firstLookupsQueries, name, {{127, 0, 0, 1}});
  }
};

TEST_F(ReconnectLookup, LandsWhenTheServersNameIsAnsweredLate) {
  s.data.serverHost = "game.test";
  AttemptsWhileTheFirstLookupHangs("game.test");
  EXPECT_EQ(NextFrameAtServer(), ExpectedLogin(28, kToken, kSessionNumber));
  EXPECT_EQ(server.Connections(), 1);
}

TEST_F(ReconnectLookup, LandsThroughAProxyWhoseNameIsAnsweredLate) {
  if (Microsocks::Program().isEmpty())
    GTEST_SKIP() << "microsocks is not installed (Debian package microsocks)";
  Microsocks proxy;
  ASSERT_TRUE(proxy.Start());
  s.data.proxyType = kProxySocks5;
  s.data.proxyHost = "proxy.test";
  s.data.proxyPort = proxy.Port();
  AttemptsWhileTheFirstLookupHangs("proxy.test");
  EXPECT_EQ(NextFrameAtServer(), ExpectedLogin(28, kToken, kSessionNumber));
  EXPECT_EQ(events.tunnels, 1);
  EXPECT_EQ(server.Connections(), 1);
}

}  // namespace
}  // namespace session
