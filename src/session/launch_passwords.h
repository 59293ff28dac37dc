#pragma once

namespace session {

// Overwrites the password fields (2 and 10) of the hall's command line, argv[1], in the process's
// own argument memory, so other users cannot read them from the process list. Call it once the
// command line has been read; the field separators and every other field stay.
void BlankPasswordArguments(int argc, char** argv);

}  // namespace session
