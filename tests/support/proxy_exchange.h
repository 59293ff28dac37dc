#pragma once

#include <cstdint>
#include <vector>

// The SOCKS5 exchange the connection tests play the proxy in, for a game server at 10.0.0.7:8000.
namespace connection_test {

using ByteList = std::vector<std::uint8_t>;

inline const ByteList kGreeting = {0x05, 0x02, 0x00, 0x02};
inline const ByteList kConnect = {0x05, 0x01, 0x00, 0x01, 0x0A, 0x00, 0x00, 0x07, 0x1F, 0x40};
inline const ByteList kConnectDone = {0x05, 0x00, 0x00, 0x01, 127, 0, 0, 1, 0x9C, 0x40};

}  // namespace connection_test
