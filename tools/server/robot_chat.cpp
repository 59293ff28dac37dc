/*
 * Produces the robots' chat: one method picks the wait before the next line, the other picks a
 * robot seat and a fixed GBK line and wraps them in a chat frame. Both draw from random_, so the
 * order of calls decides what a seed yields.
 */
#include "server/robot_chat.h"

#include <string>
#include <vector>

#include "protocol/chat_messages.h"
#include "server/seat_bits.h"

namespace server {
namespace {

// What robots say, in GBK: "大家好！", "快点出牌吧，等得花儿都谢了。", "这手牌不错！", "再来一局？", "好牌！".
constexpr const char* kRobotLinesGbk[] = {
    "\xb4\xf3\xbc\xd2\xba\xc3\xa3\xa1",
    ("\xbf\xec\xb5\xe3\xb3\xf6\xc5\xc6\xb0\xc9\xa3\xac\xb5\xc8\xb5\xc3\xbb\xa8\xb6\xf9\xb6\xbc\xd0\xbb\xc1\xcb\xa1"
     "\xa3"),
    "\xd5\xe2\xca\xd6\xc5\xc6\xb2\xbb\xb4\xed\xa3\xa1",
    "\xd4\xd9\xc0\xb4\xd2\xbb\xbe\xd6\xa3\xbf",
    "\xba\xc3\xc5\xc6\xa3\xa1",
};

}  // namespace

// A mean of 20 seconds gives 10000 plus 0 to 20000, so 10000 to 30000 ms; the + 1 also keeps the
// modulus above zero for a mean of 0.
int RobotChatter::NextDelayMs(int meanSeconds) {
  const int mean = meanSeconds * 1000;
  return mean / 2 + static_cast<int>(random_() % static_cast<unsigned>(mean + 1));
}

std::optional<RobotLine> RobotChatter::Line(const std::array<SeatState, kSeats>& seats) {
  std::vector<int> robots;
  for (int seat = 0; seat < kSeats; ++seat) {
    if (seats[seat].robot) robots.push_back(seat);
  }
  // Without a robot the modulo below would divide by zero; leaving here draws no random number and
  // counts no line.
  if (robots.empty()) return std::nullopt;
  const int seat = robots[random_() % robots.size()];
  std::string text = kRobotLinesGbk[random_() % std::size(kRobotLinesGbk)];
  ++linesTyped_;
  if (numbered_) text += ' ' + std::to_string(linesTyped_);
  return RobotLine{seat, protocol::MakeChatMessageFrame({.seatBit = SeatBit(seat), .kind = 0, .textGbk = text})};
}

}  // namespace server
