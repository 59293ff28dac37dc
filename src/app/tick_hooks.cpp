#include "app/tick_hooks.h"

#include "app/client.h"
#include "match/match_messages.h"

namespace app {

void PerTickHooksStep(Client& c) {
  match::refreshLeftTime(c);
  ++c.data.DBQS_Num;
}

TickFlow PropsPluginStep(Client&) {
  return TickFlow::Continue;
}

void EmoticonStep(Client&) {}

void VipBadgeStep(Client&) {}

}  // namespace app
