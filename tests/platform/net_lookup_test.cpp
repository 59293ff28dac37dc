#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QTemporaryDir>
#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "net_event_wait.h"
#include "platform/net/hosts_file.h"
#include "platform/net/kept_answers.h"
#include "platform/net/program_resolver.h"
#include "support/holding_name_server.h"

namespace {

using platform::HostAddresses;

std::string Text(const platform::SocketAddress& address) {
  char text[INET6_ADDRSTRLEN] = {};
  const auto& storage = address.storage;
  const void* bytes =
      storage.ss_family == AF_INET
          ? static_cast<const void*>(&reinterpret_cast<const sockaddr_in&>(storage).sin_addr)
          : static_cast<const void*>(&reinterpret_cast<const sockaddr_in6&>(storage).sin6_addr);
  return inet_ntop(storage.ss_family, bytes, text, sizeof text) ? text : "?";
}

std::vector<std::string> Texts(const std::optional<HostAddresses>& addresses) {
  std::vector<std::string> texts;
  if (addresses) {
    for (const auto& address : *addresses) texts.push_back(Text(address));
  }
  return texts;
}

class HostsFileTest : public ::testing::Test {
 protected:
  std::string Write(const std::string& text) {
    const std::string path = folder.filePath("hosts").toStdString();
    std::ofstream(path, std::ios::binary | std::ios::trunc) << text;
    return path;
  }

  QTemporaryDir folder;
};

TEST_F(HostsFileTest, FindsEveryLineThatNamesTheHostWholeAndInAnyCase) {
  const std::string path = Write(
      "# 10.0.0.9 shop.test\n"
      "127.0.0.1\tlocalhost\n"
      "10.0.0.1 shop.test  www.shop.test # 10.0.0.8 shop.test\n"
      "  10.0.0.2 SHOP.Test\r\n"
      "10.0.0.3 shop.test.example shop.tes\n"
      "bogus shop.test\n"
      "::1 ip6-localhost shop.test\n"
      "10.0.0.4 last.test");
  const struct {
    const char* name;
    std::vector<std::string> want;
  } kCases[] = {
      {"shop.test", {"10.0.0.1", "10.0.0.2", "::1"}},
      {"www.shop.test", {"10.0.0.1"}},
      {"last.test", {"10.0.0.4"}},
      {"localhost", {"127.0.0.1"}},
      {"shop", {}},
      {"example", {}},
      {"", {}},
  };
  for (const auto& k : kCases) EXPECT_EQ(Texts(platform::HostsFileAddresses(path, k.name)), k.want) << k.name;
}

// A line longer than a read, and a name on the last of many lines, are still found.
TEST_F(HostsFileTest, ReadsPastItsBufferWithoutLosingALine) {
  std::string text;
  for (int n = 0; n < 20000; ++n) text += "0.0.0.0 ads" + std::to_string(n) + ".test\n";
  text += "10.1.1.1 " + std::string(300 * 1024, 'a') + " long.test\n";
  text += "10.2.2.2 wanted.test\n";
  const std::string path = Write(text);
  EXPECT_EQ(Texts(platform::HostsFileAddresses(path, "wanted.test")), std::vector<std::string>{"10.2.2.2"});
  EXPECT_EQ(Texts(platform::HostsFileAddresses(path, "long.test")), std::vector<std::string>{"10.1.1.1"});
}

// Only a regular file is read: a FIFO in its place, which no one writes, holds nothing up.
TEST_F(HostsFileTest, SomethingOtherThanARegularFileIsNotRead) {
  const std::string fifo = folder.filePath("fifo").toStdString();
  ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
  for (const std::string& path :
       {fifo, folder.path().toStdString(), folder.filePath("missing").toStdString()})
    EXPECT_EQ(platform::HostsFileAddresses(path, "localhost"), std::nullopt) << path;
}

TEST(KeptAnswersTest, KeepsAnAnswerForItsTimeAndTheMostNamesItMay) {
  platform::KeptAnswers kept;
  const HostAddresses one = *platform::NumericHostAddresses("10.0.0.1");
  kept.Keep("Shop.test", one, 1000, 500);
  kept.Keep("never.test", one, 1000, 0);
  EXPECT_EQ(Texts(kept.Find("shop.TEST", 1499)), std::vector<std::string>{"10.0.0.1"});
  EXPECT_EQ(kept.Find("shop.test", 1500), std::nullopt);
  EXPECT_EQ(kept.Find("never.test", 1000), std::nullopt);
  // Full: the one to expire first makes room.
  for (std::size_t n = 0; n < platform::KeptAnswers::kMaxNames; ++n)
    kept.Keep("n" + std::to_string(n), one, 1000, 10'000 + static_cast<std::int64_t>(n));
  kept.Keep("newest.test", one, 1000, 60'000);
  EXPECT_EQ(kept.Find("n0", 1000), std::nullopt);
  EXPECT_NE(kept.Find("n1", 1000), std::nullopt);
  EXPECT_NE(kept.Find("newest.test", 1000), std::nullopt);
}

// The resolver's own sources, apart from the program's.
class ProgramResolverTest : public HostsFileTest {
 protected:
  std::optional<HostAddresses> LookUp(const std::string& host) {
    std::optional<HostAddresses> got;
    const auto lookup = resolver.Lookup(host, [&](HostAddresses addresses) { got = std::move(addresses); });
    EXPECT_FALSE(got) << "no answer inside the call";
    EXPECT_TRUE(WaitFor([&] { return got.has_value(); }));
    return got;
  }

  HoldingNameServer names;
  platform::ProgramResolver resolver;
};

// Lookups of one name asked together share one query, and its answer is kept: a name asked again
// is answered without asking; names of the hosts file are never asked.
TEST_F(ProgramResolverTest, AsksANameOnceForEveryoneAndKeepsItsAnswer) {
  resolver.UseSources({.nameServers = names.Address(), .hostsFile = Write("10.0.0.5 listed.test\n")});
  std::vector<HostAddresses> answers;
  std::vector<std::unique_ptr<platform::HostLookup>> lookups;
  for (int n = 0; n < 3; ++n)
    lookups.push_back(
        resolver.Lookup("shared.test", [&](HostAddresses a) { answers.push_back(std::move(a)); }));
  ASSERT_TRUE(WaitFor([&] { return names.TimesAsked("shared.test") > 0; }));
  names.Answer("shared.test", {{10, 0, 0, 7}});
  ASSERT_TRUE(WaitFor([&] { return answers.size() == 3; }));
  for (const auto& answer : answers) EXPECT_EQ(Texts(answer), std::vector<std::string>{"10.0.0.7"});
  const int asked = names.TimesAsked("shared.test");
  EXPECT_EQ(Texts(LookUp("SHARED.test")), std::vector<std::string>{"10.0.0.7"});
  EXPECT_EQ(Texts(LookUp("listed.test")), std::vector<std::string>{"10.0.0.5"});
  EXPECT_EQ(names.TimesAsked("shared.test"), asked);
  EXPECT_EQ(names.TimesAsked("listed.test"), 0);
}

// New sources forget what was kept: the next lookup asks them.
TEST_F(ProgramResolverTest, NewSourcesAreAskedAfresh) {
  resolver.UseSources({.nameServers = names.Address(), .hostsFile = Write("10.0.0.5 moved.test\n")});
  EXPECT_EQ(Texts(LookUp("moved.test")), std::vector<std::string>{"10.0.0.5"});
  resolver.UseSources({.nameServers = names.Address(), .hostsFile = Write("10.0.0.6 moved.test\n")});
  EXPECT_EQ(Texts(LookUp("moved.test")), std::vector<std::string>{"10.0.0.6"});
}

// A lookup let go never answers, and once none waits, the query is let go too: an answer that comes
// later reaches nobody and is not kept.
TEST_F(ProgramResolverTest, ALookupLetGoNeverAnswers) {
  resolver.UseSources({.nameServers = names.Address(), .hostsFile = Write("")});
  bool answered = false;
  auto lookup = resolver.Lookup("stalls.test", [&](HostAddresses) { answered = true; });
  ASSERT_TRUE(WaitFor([&] { return names.TimesAsked("stalls.test") > 0; }));
  lookup.reset();
  QCoreApplication::processEvents();  // the check that lets the unwaited query go
  names.Answer("stalls.test", {{10, 0, 0, 8}});
  EXPECT_FALSE(WaitFor([&] { return answered; }, 300));
  const int asked = names.TimesAsked("stalls.test");
  EXPECT_EQ(Texts(LookUp("stalls.test")), std::vector<std::string>{"10.0.0.8"});
  EXPECT_GT(names.TimesAsked("stalls.test"), asked);
}

}  // namespace
