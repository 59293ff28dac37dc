#pragma once

class Client;

namespace app {

// Whether the tick goes on after a step or skips straight to its last step.
enum class TickFlow { Continue, SkipRest };

// The first step after the counters: the tournament, prize and jade-task hooks and the emoticon
// counter.
void PerTickHooksStep(Client& c);
// After the speech bubble, while Prop_Ready: the plug-in pump, the deferred settlement, the
// treasure-box countdown.
TickFlow PropsPluginStep(Client& c);

}  // namespace app
