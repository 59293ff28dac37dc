#pragma once

class Client;

namespace app {

// Whether the tick goes on after a step or skips straight to its last step.
enum class TickFlow { Continue, SkipRest };

// Step 3: the tournament, prize and jade-task hooks and the emoticon counter.
void PerTickHooksStep(Client& c);
// Step 11, while Prop_Ready: the plug-in pump, the deferred settlement, the treasure-box countdown.
TickFlow PropsPluginStep(Client& c);

}  // namespace app
