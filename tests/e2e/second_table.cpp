/*
 * Finds a login name among the client's seat records, and builds the environment in which a second
 * hall runs beside the first.
 */
#include "second_table.h"

#include <algorithm>

#include "client/client.h"
#include "table/table.h"

int SeatPositionOf(const Client& c, const std::string& name) {
  const auto& seats = c.table().state.Seats;
  const auto seat =
      std::find_if(seats.begin(), seats.end(), [&](const table::SeatRecord& s) { return s.name == name; });
  // The iterator distance is the index in Seats: a name in the third record gives 2.
  return seat == seats.end() ? -1 : static_cast<int>(seat - seats.begin());
}

QProcessEnvironment SecondTableEnvironment(const QTemporaryDir& runtime) {
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  environment.insert("XDG_RUNTIME_DIR", runtime.path());
  environment.insert("TOLVEK_PASSWORD", "pw2");
  environment.insert("QT_QPA_PLATFORM", "offscreen");
  environment.insert("ALSA_CONFIG_PATH", TOLVEK_TEST_SOUND_CONFIG);
  return environment;
}
