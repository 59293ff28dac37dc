#include "app/client_session_events.h"

#include "app/client.h"

namespace app {

void ClientSessionEvents::SystemLine(const QString& line) {
  c_.mainForm().chat.Sysmsg[0].AddItem(line);
}

}  // namespace app
