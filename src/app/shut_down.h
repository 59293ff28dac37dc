#pragma once

namespace app {

class Program;

// MainForm.Form_Unload, the unload step of the table window: the hall listener stops, the sound
// goes quiet, the plug-in and the video components are let go, every other window unloads in order
// and the process ends. Nothing is saved and nothing is sent to the server or the hall.
void MainForm_Unload(Program& c);

// A request to end from outside (SIGTERM, SIGINT): the table window unloads as when it is closed,
// and the process ends with it. Without a loaded table window it ends at once.
void EndOnRequest(Program& c);

}  // namespace app
