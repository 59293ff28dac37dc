#pragma once

#include <cstdint>

#include "protocol/command_frame.h"
#include "protocol/user_record.h"

// The seats of the table: a player's arrival (command 20) with the user record, and the server's
// command 16 (table preparation or seat removal).
namespace protocol {

// The user record of a command 20. Every text ends at its first zero byte; the avatar code is "m1"
// when the frame holds none; `voiceNo` is not in the frame and stays 0.
UserRecord DecodeUserRecord(const CommandFrame& frame);
// Writes the record's fields; `seatValue` goes into bytes 226..233, whose first byte is the seat bit
// of the arrival (MakePlayerArrivalFrame writes it last).
void EncodeUserRecord(CommandFrame& frame, const UserRecord& record);

// Command 20 from the server.
struct PlayerArrival {
  std::uint8_t ownSeatBit = 0;       // the receiving client's own seat
  std::uint8_t arrivingSeatBit = 0;  // the seat of the player who arrives
  bool ready = false;                // the player is already ready
  std::int32_t wealthMultiple = 0;   // the table's wealth multiple
  bool propsAllowed = false;         // the props plug-in may run at this table
  UserRecord record{};
};
PlayerArrival ReadPlayerArrival(const CommandFrame& frame);
CommandFrame MakePlayerArrivalFrame(const PlayerArrival& arrival);

// Command 16 from the server, by its kind: 0 prepares the table for the coming hand, 1 and 2 mean
// nothing to the client, any other value removes the seats of removedSeatBits.
inline constexpr std::uint8_t kTablePreparation = 0;
inline constexpr std::uint8_t kSeatRemoval = 3;
struct TableNotice {
  std::uint8_t kind = 0;
  std::uint8_t removedSeatBits = 0;  // removal: every removed seat's bit
  bool seatChangeAnnounced = false;  // preparation: a random seat change comes
  bool shuffleShown = false;         // preparation: the seat-change animation starts
  std::uint8_t noticeSeatBits = 0;   // removal: seats told to change rooms rather than collect relief
  std::int32_t wealthMultiple = 0;   // preparation: the table's wealth multiple
};
TableNotice ReadTableNotice(const CommandFrame& frame);
CommandFrame MakeTableNoticeFrame(const TableNotice& notice);
// What a command 16 asks of the client, by its kind.
enum class TableNoticeAction { PrepareTable, Nothing, RemoveSeats };
TableNoticeAction ActionOf(const TableNotice& notice);

}  // namespace protocol
