/*
 * Converts the table animation, table closed and ready mark messages between frames and small
 * structs. Each reader and its writer share the same positions, and no state is kept between
 * calls.
 */
#include "protocol/table_messages.h"

namespace protocol {
namespace {

constexpr std::size_t kAnimationSelectorAt = 9;
constexpr std::size_t kNoticeAt = 16;
constexpr std::size_t kNoticeBytes = 200;
constexpr std::size_t kReadyAt = 15;
constexpr std::size_t kLoginNameAt = 16;
constexpr std::size_t kLoginNameBytes = 16;

}  // namespace

TableAnimation ReadTableAnimation(const CommandFrame& frame) {
  return {.selector = frame.u8(kAnimationSelectorAt)};
}

CommandFrame MakeTableAnimationFrame(const TableAnimation& animation) {
  CommandFrame frame;
  frame.setCommandCode(CommandCode::TableAnimation);
  frame.setU8(kAnimationSelectorAt, animation.selector);
  return frame;
}

TableClosed ReadTableClosed(const CommandFrame& frame) {
  // The field covers bytes 16 to 215, so a character cut at its end takes byte 216 as its trail.
  return {.noticeGbk = frame.gbkText(kNoticeAt, kNoticeBytes, CutCharacter::TakeTrailAfterField)};
}

CommandFrame MakeTableClosedFrame(const TableClosed& closed) {
  CommandFrame frame;
  frame.setCommandCode(CommandCode::TableClosed);
  frame.setGbkText(kNoticeAt, kNoticeBytes, closed.noticeGbk);
  return frame;
}

ReadyMark ReadReadyMark(const CommandFrame& frame) {
  // Exactly 1 means ready; any other byte reads as false, and MakeReadyMarkFrame writes false as
  // 0.
  return {.ready = frame.u8(kReadyAt) == 1, .loginName = frame.gbkText(kLoginNameAt, kLoginNameBytes)};
}

CommandFrame MakeReadyMarkFrame(const ReadyMark& mark) {
  CommandFrame frame;
  frame.setCommandCode(CommandCode::ReadyMark);
  frame.setU8(kReadyAt, mark.ready ? 1 : 0);
  frame.setGbkText(kLoginNameAt, kLoginNameBytes, mark.loginName);
  return frame;
}

}  // namespace protocol
