#pragma once

#include <cstdint>
#include <string>

#include "protocol/command_frame.h"

// The table's own notices from the server: the table animation (command 13), the table closed
// (command 22) and a seat's ready mark (command 23).
namespace protocol {

// Command 13: byte 9 selects the animation; only kLotteryAnimation starts one.
inline constexpr std::uint8_t kLotteryAnimation = 2;
struct TableAnimation {
  std::uint8_t selector = 0;
  bool starts() const { return selector == kLotteryAnimation; }
};
TableAnimation ReadTableAnimation(const CommandFrame& frame);
CommandFrame MakeTableAnimationFrame(const TableAnimation& animation);

// Command 22: the server's notice, GBK, at most 200 bytes; a double-byte character cut by the end
// of its field takes the byte after the field as its trail.
struct TableClosed {
  std::string noticeGbk;
};
TableClosed ReadTableClosed(const CommandFrame& frame);
CommandFrame MakeTableClosedFrame(const TableClosed& closed);

// Command 23: the player of loginName is ready (only ready shows a mark).
struct ReadyMark {
  bool ready = false;
  std::string loginName;  // one byte per character, at most 16
};
ReadyMark ReadReadyMark(const CommandFrame& frame);
CommandFrame MakeReadyMarkFrame(const ReadyMark& mark);

}  // namespace protocol
