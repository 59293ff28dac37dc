/*
 * Starts the server, then the hall with the port from the server's first output line, and follows
 * the rest through what both print. The hall's line gives the table program's process id, and a
 * line from the server shows the login. Each wait has its own kWaitMs limit, so Start can take
 * about three times that.
 */
#include "seated_program.h"

#include <vector>

#include "support/event_helpers.h"
#include "support/goods_catalog_folder.h"

namespace {

constexpr char kTableStarted[] = "table started ";

QProcessEnvironment TableEnvironment() {
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  environment.insert("TOLVEK_PASSWORD", "pw");
  environment.insert("QT_QPA_PLATFORM", "offscreen");
  environment.insert("ALSA_CONFIG_PATH", TOLVEK_TEST_SOUND_CONFIG);
  return environment;
}

}  // namespace

SeatedProgram::SeatedProgram() : hall(TableEnvironment()) {}

bool SeatedProgram::Start() {
  return Start(GoodsCatalogFolder(1));
}

bool SeatedProgram::Start(const std::string& hallBaseFolder) {
  if (!runtime_.Valid()) return false;
  server.Start(TOLVEK_SERVER_PROGRAM, {"--seed", "1"});
  if (!RunEventsUntil([&] { return !server.lines().empty(); }, kWaitMs)) return false;
  hall.Start(TOLVEK_HALL_PROGRAM, {"--server-port", QString::fromStdString(server.lines().front()), "--base-folder",
                                   QString::fromStdString(hallBaseFolder)});
  return RunEventsUntil([&] { return table().has_value(); }, kWaitMs) &&
         RunEventsUntil([&] { return server.Printed("client frame 18"); }, kWaitMs);
}

std::optional<pid_t> SeatedProgram::table() const {
  const std::vector<std::string> started = hall.StartingWith(kTableStarted);
  if (started.empty()) return std::nullopt;
  // sizeof counts the closing null, so the prefix is 15 - 1 = 14 characters long and "table
  // started 4321" gives 4321.
  return static_cast<pid_t>(std::stol(started.front().substr(sizeof kTableStarted - 1)));
}
