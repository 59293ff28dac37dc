#pragma once

#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <string>

class Client;

// The screen position (0..4) of the seat the login name holds at the client's table; -1 for none.
int SeatPositionOf(const Client& c, const std::string& name);

// The second table's hall and table: offscreen, silent, and in a runtime folder of their own so
// that neither meets the first table's windows.
QProcessEnvironment SecondTableEnvironment(const QTemporaryDir& runtime);
