/*
 * Converts between a table-leaving frame and its struct, handling the login name's first byte
 * apart from the other fifteen. That byte may travel one higher, which a flag at byte 8 marks, and
 * the reader takes the one off again.
 */
#include "protocol/departure_messages.h"

namespace protocol {
namespace {

constexpr std::size_t kShiftAt = 8;
constexpr std::size_t kCountdownAt = 11;
constexpr std::size_t kNameAt = 16;
constexpr std::size_t kNameBytes = 16;

}  // namespace

PlayerDeparture ReadPlayerDeparture(const CommandFrame& frame) {
  PlayerDeparture departure;
  departure.firstByteShifted = frame.u8(kShiftAt) == 1;
  departure.shortReadyCountdown = frame.u8(kCountdownAt) == 1;
  const std::uint8_t first = frame.u8(kNameAt);
  if (departure.firstByteShifted && first == 0) return departure;
  departure.loginName.push_back(static_cast<char>(departure.firstByteShifted ? first - 1 : first));
  departure.loginName += frame.gbkText(kNameAt + 1, kNameBytes - 1);
  return departure;
}

CommandFrame MakePlayerDepartureFrame(const PlayerDeparture& departure) {
  CommandFrame frame;
  frame.setCommandCode(CommandCode::PlayerDeparture);
  frame.setU8(kCountdownAt, departure.shortReadyCountdown ? 1 : 0);
  const std::string& name = departure.loginName;
  frame.setGbkText(kNameAt, kNameBytes, name);
  // 'A' (65) goes out as 66, while 255 plus one would wrap to 0.
  const bool shifts = departure.firstByteShifted && !name.empty() && static_cast<std::uint8_t>(name[0]) < 255;
  if (shifts) {
    frame.setU8(kShiftAt, 1);
    // Must follow setGbkText, which puts the unshifted byte here.
    frame.setU8(kNameAt, static_cast<std::uint8_t>(name[0]) + 1);
  }
  return frame;
}

}  // namespace protocol
