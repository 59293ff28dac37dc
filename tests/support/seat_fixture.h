#pragma once

#include <string>

#include "support/scene.h"

// A table with the own seat and the four others seated: login names "p0".."p4", nicknames
// "nick0".."nick4", every seat's labels filled, in front of the own seat bit 4.
struct SeatedTable : Scene {
  SeatedTable();

  // The seat bit of screen position p.
  static std::uint8_t SeatBitAt(int p);
  // A command 16 of the kind, with its seat bits and byte 11.
  static protocol::CommandFrame Notice(std::uint8_t kind, std::uint8_t seatBits = 0, std::uint8_t byte11 = 0);
};
