#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

// The messages of the SOCKS5 client: no authentication or user name and password, then an IPv4
// CONNECT. Replies are judged only once they are whole; the readers say how long a reply is.
namespace protocol::socks5 {

using IPv4Address = std::array<std::uint8_t, 4>;

inline constexpr std::size_t kShortReplyBytes = 2;  // method and authentication replies
inline constexpr std::uint8_t kVersion = 0x05;
inline constexpr std::uint8_t kMethodNone = 0x00;
inline constexpr std::uint8_t kMethodUserPassword = 0x02;
inline constexpr std::uint8_t kAuthVersion = 0x01;
inline constexpr std::uint8_t kSucceeded = 0x00;

// Offers no authentication and user name/password.
std::array<std::uint8_t, 4> Greeting();

// The user name/password request; nothing when either is over 255 bytes.
std::optional<std::vector<std::uint8_t>> UserPasswordRequest(std::string_view user,
                                                             std::string_view password);

// CONNECT to an IPv4 address and port.
std::array<std::uint8_t, 10> ConnectRequest(const IPv4Address& address, std::uint16_t port);

// What the front of the buffer holds of a CONNECT reply.
struct ConnectReply {
  enum class State { Incomplete, Whole, Unreadable };
  State state = State::Incomplete;
  std::size_t length = 0;  // bytes of the whole reply
  bool succeeded = false;  // version 5 and status 0
};
// An address type other than IPv4, domain name and IPv6 leaves the length unknown: Unreadable.
ConnectReply ReadConnectReply(std::span<const std::uint8_t> bytes);

// Four decimal numbers 0..255 separated by "."; nothing for anything else (a host name).
std::optional<IPv4Address> ParseDottedIPv4(std::string_view text);

}  // namespace protocol::socks5
