#pragma once

#include <string_view>

namespace app {

class Program;

// MainForm.Form_Load, the start of the whole program from the hall's command line (UTF-8): the one
// instance, the window fitted to the screen, the table laid out, the login frame, the connection and
// the hall link. It completes or ends the process; every failure without a message of its own goes
// back to the hall window known at that moment.
void Form_Load(Program& c, std::string_view commandLine);

}  // namespace app
