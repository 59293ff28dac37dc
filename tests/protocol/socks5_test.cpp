/*
 * Pins the client side of a SOCKS5 exchange as plain byte lists: building the CONNECT and
 * user/password requests, judging how much of a CONNECT reply has arrived, and parsing a dotted
 * address. No socket is involved. The reply reader must tell a reply that still needs bytes from
 * one whose address type it can't read at all.
 */
#include "protocol/socks5.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace protocol::socks5 {
namespace {

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;

using ByteList = std::vector<std::uint8_t>;

const ByteList kConnect = {0x05, 0x01, 0x00, 0x01, 0x0A, 0x00, 0x00, 0x07, 0x1F, 0x40};  // 10.0.0.7:8000

TEST(Socks5Messages, ConnectCarriesTheIPv4AddressAndAnUnsignedPort) {
  EXPECT_THAT(ConnectRequest({10, 0, 0, 7}, 8000), ElementsAreArray(kConnect));
  // 65535 fills both port bytes; a signed 16-bit number could not hold it.
  EXPECT_THAT(ConnectRequest({1, 2, 3, 4}, 65535),
              ElementsAre(0x05, 0x01, 0x00, 0x01, 1, 2, 3, 4, 0xFF, 0xFF));
}

TEST(Socks5Messages, UserPasswordRequestRefusesFieldsOver255Bytes) {
  EXPECT_THAT(*UserPasswordRequest("usr", "pw"), ElementsAre(0x01, 3, 'u', 's', 'r', 2, 'p', 'w'));
  // The three extra bytes are the version and one length byte for each field, and one byte can't
  // count past 255.
  EXPECT_EQ(UserPasswordRequest(std::string(255, 'u'), std::string(255, 'p'))->size(), 3u + 510u);
  EXPECT_FALSE(UserPasswordRequest(std::string(256, 'u'), "pw"));
  EXPECT_FALSE(UserPasswordRequest("usr", std::string(256, 'p')));
}

// A CONNECT reply with an IPv6 bound address, cut to its first count bytes.
ByteList IPv6Reply(std::size_t count) {
  // Four header bytes, 16 of address and 2 of port make 22.
  ByteList reply(22, 0);
  reply[0] = 0x05;
  reply[3] = 0x04;
  reply.resize(count);
  return reply;
}

TEST(Socks5Messages, ConnectReplyIsWholeOnlyWithItsAddressAndPort) {
  using State = ConnectReply::State;
  struct Case {
    const char* name;
    ByteList bytes;
    State state;
    std::size_t length;
    bool succeeded;
  };
  // The length covers the reply alone, so 12 bytes holding an IPv4 reply still give 10. A domain
  // counts its length byte too: 4 + 1 + 3 + 2 = 10, or 7 when it is empty. Whole says only that
  // the bytes are all there; a refusal or a wrong version is whole but not succeeded.
  const Case kCases[] = {
      {"nothing yet", {}, State::Incomplete, 0, false},
      {"header only", {5, 0, 0, 1}, State::Incomplete, 0, false},
      {"IPv4 short of a port byte", {5, 0, 0, 1, 1, 2, 3, 4, 0}, State::Incomplete, 0, false},
      {"IPv4", {5, 0, 0, 1, 1, 2, 3, 4, 0, 80}, State::Whole, 10, true},
      {"IPv4 with more behind it", {5, 0, 0, 1, 1, 2, 3, 4, 0, 80, 9, 9}, State::Whole, 10, true},
      {"domain without its length", {5, 0, 0, 3}, State::Incomplete, 0, false},
      {"domain of 3", {5, 0, 0, 3, 3, 'a', 'b', 'c', 0, 80}, State::Whole, 10, true},
      {"empty domain", {5, 0, 0, 3, 0, 0, 80}, State::Whole, 7, true},
      {"IPv6 short of a port byte", IPv6Reply(21), State::Incomplete, 0, false},
      {"IPv6", IPv6Reply(22), State::Whole, 22, true},
      {"unknown address type", {5, 0, 0, 7}, State::Unreadable, 0, false},
      {"refused", {5, 5, 0, 1, 0, 0, 0, 0, 0, 0}, State::Whole, 10, false},
      {"wrong version", {4, 0, 0, 1, 0, 0, 0, 0, 0, 0}, State::Whole, 10, false},
  };
  for (const Case& k : kCases) {
    SCOPED_TRACE(k.name);
    const ConnectReply reply = ReadConnectReply(k.bytes);
    EXPECT_EQ(reply.state, k.state);
    EXPECT_EQ(reply.length, k.length);
    EXPECT_EQ(reply.succeeded, k.succeeded);
  }
}

TEST(Socks5Messages, OnlyFourDecimalNumbersUpTo255AreAnAddress) {
  struct Case {
    const char* text;
    std::optional<IPv4Address> want;
  };
  // A leading zero doesn't mean octal: 010 is 10, not 8. Nothing may follow the fourth number, not
  // even a blank.
  const Case kCases[] = {
      {"10.0.0.7", IPv4Address{10, 0, 0, 7}},
      {"255.255.255.255", IPv4Address{255, 255, 255, 255}},
      {"010.1.1.1", IPv4Address{10, 1, 1, 1}},
      {"256.1.1.1", std::nullopt},
      {"1.2.3", std::nullopt},
      {"1.2.3.4.5", std::nullopt},
      {"1..3.4", std::nullopt},
      {"1.2.3.", std::nullopt},
      {"1.2.3.4 ", std::nullopt},
      {"1000.1.1.1", std::nullopt},
      {"game.example", std::nullopt},
      {"", std::nullopt},
  };
  for (const Case& k : kCases) {
    SCOPED_TRACE(k.text);
    EXPECT_EQ(ParseDottedIPv4(k.text), k.want);
  }
}

}  // namespace
}  // namespace protocol::socks5
