#pragma once

#include <cstdint>
#include <string>

namespace protocol {

// The player seated at one screen position as command 20 announced them. Texts are GBK bytes; the
// eight-byte numbers are unsigned on the wire and kept here up to 2^63 - 1.
struct UserRecord {
  std::string username{};  // nickname
  std::string code{};      // avatar code, "m1" when the frame holds none
  std::int32_t sex = 0;    // 0 female, any other value male
  std::string location{};
  std::int64_t level = 0;  // membership 0..6
  std::int64_t gold = 0;
  std::string levelTitle{};
  std::string nameTag{};
  std::int64_t chipKey = 0;  // key of the stake-limit row
  std::int32_t loginCount = 0;
  std::int32_t dropCount = 0;
  std::int32_t wins = 0;
  std::int32_t losses = 0;
  std::string uid{};  // login name
  std::string voiceSet{};
  std::string voiceVariant{};
  std::int32_t voiceNo = 0;
  std::int32_t vip = 0;  // VIP badge level
  std::int64_t value80 = 0;
  std::int64_t value104 = 0;
  std::int64_t value128 = 0;
  std::int64_t value136 = 0;
  std::int64_t seatValue = 0;  // its low byte is the seat bit of the arrival
};

}  // namespace protocol
