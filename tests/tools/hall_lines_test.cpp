/*
 * Checks the text the hall reads and prints, without a window or a process. A typed line becomes a
 * HallCommand with a kind, a message number and an error text. The second test feeds the text made
 * for each postable message back into the reader, so writer and reader must agree. The last test
 * fixes the printed lines character for character.
 */
#include "hall/hall_lines.h"

#include <gtest/gtest.h>

namespace hall {
namespace {

TEST(HallLinesTest, CommandsTypedOnTheInput) {
  struct Case {
    const char* line;
    HallCommand::Kind kind;
    std::uint32_t message;
  };
  // Numbers may be hexadecimal or decimal: 1125 is 0x465, so it reads as that message. Blanks in
  // front and a trailing carriage return are dropped, but a stray letter after the digits spoils
  // the line.
  const Case kCases[] = {
      {"post 0x16", HallCommand::Kind::Post, 0x16},
      {"post 0x303", HallCommand::Kind::Post, 0x303},
      {"  post 0X400\r", HallCommand::Kind::Post, 0x400},
      {"post 1125", HallCommand::Kind::Post, 0x465},
      {"quit", HallCommand::Kind::Quit, 0},
      {"", HallCommand::Kind::Nothing, 0},
      {" \t", HallCommand::Kind::Nothing, 0},
      {"post 0x466", HallCommand::Kind::Invalid, 0},  // the table's message, not the hall's
      {"post 0x112", HallCommand::Kind::Invalid, 0},
      {"post", HallCommand::Kind::Invalid, 0},
      {"post 0x", HallCommand::Kind::Invalid, 0},
      {"post 0x400x", HallCommand::Kind::Invalid, 0},
      {"send 0x400", HallCommand::Kind::Invalid, 0},
  };
  for (const Case& c : kCases) {
    const HallCommand command = ReadHallCommand(c.line);
    EXPECT_EQ(command.kind, c.kind) << '"' << c.line << '"';
    EXPECT_EQ(command.message, c.message) << '"' << c.line << '"';
    // An error text must be present exactly when the kind is Invalid; blank lines carry none.
    EXPECT_EQ(command.error.empty(), c.kind != HallCommand::Kind::Invalid) << '"' << c.line << '"';
  }
}

TEST(HallLinesTest, EveryButtonCommandReadsBack) {
  for (const std::uint32_t message : kPostableMessages) {
    const HallCommand command = ReadHallCommand(PostCommandText(message));
    EXPECT_EQ(command.kind, HallCommand::Kind::Post);
    EXPECT_EQ(command.message, message);
  }
}

TEST(HallLinesTest, PrintedLines) {
  EXPECT_EQ(ReceivedLine({0x112, 0xF120, 0}), "received 0x112 0xf120 0x0");
  EXPECT_EQ(ReceivedLine({0x466, 0, 0xFFFFFFFF}), "received 0x466 0x0 0xffffffff");
  EXPECT_EQ(PostedLine(0x400, true, "Pelsa逮Tolvek"), "posted 0x400");
  EXPECT_EQ(PostedLine(0x16, false, "Pelsa逮Tolvek"), "not posted 0x16: no window Pelsa逮Tolvek");
}

}  // namespace
}  // namespace hall
