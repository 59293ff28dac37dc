/*
 * Checks departure frames, command 21, whose login name starts at byte 16 and may travel with its
 * first byte raised by one. Byte 8 tells the reader to take the one off again, so callers see the
 * plain name either way.
 */
#include "protocol/departure_messages.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace protocol {
namespace {

TEST(PlayerDeparture, ReadsTheNameWithItsShiftedFirstByte) {
  struct Case {
    const char* name;
    std::uint8_t shift;
    std::vector<std::uint8_t> bytes;
    std::string want;
  };
  // Only a shift of exactly 1 is undone: 0x62 becomes 0x61, 'a'. The closing zero is sought from
  // the second byte on, so a first byte that is or becomes zero stays in the name; a zero that
  // would have to go below zero gives an empty name. The field ends after 16 bytes.
  const Case kCases[] = {
      {"shifted", 1, {0x62, 0x6F, 0x62, 0x00}, "aob"},
      {"not shifted", 0, {0x62, 0x6F, 0x62, 0x00}, "bob"},
      {"shift other than 1", 2, {0x62, 0x6F, 0x62, 0x00}, "bob"},
      {"shifted below zero", 1, {0x00, 0x6F, 0x62, 0x00}, ""},
      {"shifted to zero", 1, {0x01, 0x6F, 0x00}, std::string("\0o", 2)},
      {"zero first byte kept", 0, {0x00, 0x6F, 0x62, 0x00}, std::string("\0ob", 3)},
      {"no zero in the field", 0, std::vector<std::uint8_t>(20, 'q'), std::string(16, 'q')},
  };
  for (const Case& k : kCases) {
    CommandFrame frame;
    frame.setU8(3, 21);
    frame.setU8(8, k.shift);
    frame.setBytes(16, k.bytes);
    EXPECT_EQ(ReadPlayerDeparture(frame).loginName, k.want) << k.name;
  }
}

TEST(PlayerDeparture, WriterAndReaderAgree) {
  const PlayerDeparture departure{.loginName = "robot2", .firstByteShifted = true, .shortReadyCountdown = true};
  const CommandFrame frame = MakePlayerDepartureFrame(departure);
  CommandFrame golden;
  golden.setU8(3, 21);
  golden.setU8(8, 1);
  golden.setU8(11, 1);
  // 'r' goes out as 's', while the other letters are unchanged.
  golden.setBytes(16, std::vector<std::uint8_t>{'s', 'o', 'b', 'o', 't', '2'});
  EXPECT_EQ(frame, golden);
  const PlayerDeparture read = ReadPlayerDeparture(frame);
  EXPECT_EQ(read.loginName, "robot2");
  EXPECT_TRUE(read.shortReadyCountdown);
  EXPECT_FALSE(ReadPlayerDeparture(MakePlayerDepartureFrame({.loginName = "x"})).shortReadyCountdown);
  // 0xFF plus one would wrap to 0, which the reader turns into an empty name when the shift is
  // set.
  EXPECT_EQ(ReadPlayerDeparture(MakePlayerDepartureFrame({.loginName = "\xFF", .firstByteShifted = true}))
                .loginName,
            "\xFF")
      << "a first byte that cannot go higher is sent unshifted";
}

}  // namespace
}  // namespace protocol
