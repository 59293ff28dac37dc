/*
 * Builds the client's SOCKS5 requests and measures the proxy's CONNECT reply, without doing any
 * network input or output itself. The order on a connection is Greeting, then UserPasswordRequest
 * if the proxy picks that method, then ConnectRequest, whose answer goes to ReadConnectReply.
 */
#include "protocol/socks5.h"

namespace protocol::socks5 {
namespace {

constexpr std::uint8_t kCommandConnect = 0x01;
constexpr std::uint8_t kAddressIPv4 = 0x01;
constexpr std::uint8_t kAddressDomain = 0x03;
constexpr std::uint8_t kAddressIPv6 = 0x04;
constexpr std::size_t kMaxField = 255;
constexpr std::size_t kReplyHeader = 4;  // version, status, reserved, address type
constexpr std::size_t kPortBytes = 2;

void AppendField(std::vector<std::uint8_t>& out, std::string_view field) {
  // One byte holds the length, so the field must not exceed kMaxField; UserPasswordRequest checks
  // that first.
  out.push_back(static_cast<std::uint8_t>(field.size()));
  out.insert(out.end(), field.begin(), field.end());
}

}  // namespace

std::array<std::uint8_t, 4> Greeting() {
  return {kVersion, 0x02, kMethodNone, kMethodUserPassword};
}

std::optional<std::vector<std::uint8_t>> UserPasswordRequest(std::string_view user,
                                                             std::string_view password) {
  if (user.size() > kMaxField || password.size() > kMaxField) return std::nullopt;
  std::vector<std::uint8_t> request{kAuthVersion};
  AppendField(request, user);
  AppendField(request, password);
  return request;
}

// The port goes out high byte first: 8080 is 0x1F90 and becomes 0x1F, 0x90.
std::array<std::uint8_t, 10> ConnectRequest(const IPv4Address& address, std::uint16_t port) {
  return {kVersion,
          kCommandConnect,
          0x00,
          kAddressIPv4,
          address[0],
          address[1],
          address[2],
          address[3],
          static_cast<std::uint8_t>(port >> 8),
          static_cast<std::uint8_t>(port & 0xFF)};
}

// Can be called again as bytes arrive: the state stays Incomplete until address and port are all
// there, and length then tells how many bytes the reply takes up in the buffer.
ConnectReply ReadConnectReply(std::span<const std::uint8_t> bytes) {
  ConnectReply reply;
  if (bytes.size() < kReplyHeader) return reply;
  std::size_t address = 0;
  switch (bytes[3]) {
    case kAddressIPv4:
      address = 4;
      break;
    case kAddressIPv6:
      address = 16;
      break;
    case kAddressDomain:
      if (bytes.size() < kReplyHeader + 1) return reply;
      // A domain name starts with its own length byte: a 9-byte name makes address 10 and the
      // whole reply 4 + 10 + 2 = 16 bytes.
      address = 1 + bytes[kReplyHeader];
      break;
    default:
      reply.state = ConnectReply::State::Unreadable;
      return reply;
  }
  const std::size_t length = kReplyHeader + address + kPortBytes;
  if (bytes.size() < length) return reply;
  reply.state = ConnectReply::State::Whole;
  reply.length = length;
  reply.succeeded = bytes[0] == kVersion && bytes[1] == kSucceeded;
  return reply;
}

std::optional<IPv4Address> ParseDottedIPv4(std::string_view text) {
  IPv4Address address{};
  std::size_t part = 0;
  std::size_t digits = 0;
  unsigned value = 0;
  for (char ch : text) {
    if (ch == '.') {
      // An empty part or a fourth dot ends the parse, so part never passes 3.
      if (digits == 0 || part == 3) return std::nullopt;
      address[part++] = static_cast<std::uint8_t>(value);
      digits = value = 0;
    } else if (ch >= '0' && ch <= '9' && digits < 3) {
      value = value * 10 + static_cast<unsigned>(ch - '0');
      ++digits;
      if (value > 255) return std::nullopt;
    } else {
      return std::nullopt;
    }
  }
  // The last number has no dot after it and is stored below; "1.2.3" ends with part at 2 and gives
  // nothing.
  if (digits == 0 || part != 3) return std::nullopt;
  address[3] = static_cast<std::uint8_t>(value);
  return address;
}

}  // namespace protocol::socks5
