#pragma once

#include <cstdint>
#include <string>

namespace protocol {

// The player seated at one screen position as command 20 announced them. Texts are GBK bytes.
struct UserRecord {
  std::string username;   // nickname
  std::int32_t code = 0;  // avatar code
  std::int32_t sex = 0;
  std::string location;
  std::int32_t level = 0;  // membership 0..6
  std::int64_t gold = 0;
  std::string levelTitle;
  std::string nameTag;
  std::string chipKey;
  std::int32_t loginCount = 0;
  std::int32_t dropCount = 0;
  std::int32_t wins = 0;
  std::int32_t losses = 0;
  std::string uid;  // login name
  std::string voiceSet;
  std::string voiceVariant;
  std::int32_t voiceNo = 0;
  std::int32_t vip = 0;  // VIP badge level
  std::int32_t value80 = 0;
  std::int32_t value104 = 0;
  std::int32_t value128 = 0;
  std::int32_t value136 = 0;
  std::int32_t seatValue = 0;
};

}  // namespace protocol
