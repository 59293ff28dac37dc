#pragma once

#include <sys/types.h>

#include <optional>
#include <string>

#include "program_lines.h"
#include "support/runtime_folder.h"

// The real table program as a user runs it: tolvek-server plays the game server, tolvek-hall starts
// the table program built beside it, offscreen, its sounds on the test sound card, in a runtime folder of
// its own.
class SeatedProgram {
  // First: the programs start inside it and end before it goes.
  RuntimeFolder runtime_;

 public:
  // Starting three programs can take a while on a busy machine.
  static constexpr int kWaitMs = 60000;

  SeatedProgram();
  // Starts the server and the hall, and waits until the table program has logged in; false when it
  // did not. The hall's base folder holds the goods catalogue, by default one whose pictures nothing
  // serves.
  bool Start();
  bool Start(const std::string& hallBaseFolder);
  // The table program's process, once the hall has started it.
  std::optional<pid_t> table() const;

  ProgramLines server;
  ProgramLines hall;
};
