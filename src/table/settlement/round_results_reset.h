#pragma once

class Client;

namespace table {

// Leaving the table forgets the hands played there: the Score and Hero windows are emptied and
// hidden, the round marks cleared and the round record file deleted (a missing file is no error).
void ForgetRoundResults(Client& c);

}  // namespace table
