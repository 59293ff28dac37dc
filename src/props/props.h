#pragma once

#include <memory>

#include "props/prop_state.h"
#include "props/props_plugin.h"

namespace ui {
struct TableSurface;
}

namespace props {

struct LentControls;
struct PropControls;

// The props subsystem: its state and the plug-in (Prop_Obj). Only src/props writes Prop_State.
class Props {
 public:
  Props();
  ~Props();
  Props(const Props&) = delete;
  Props& operator=(const Props&) = delete;

  // Creates the treasure boxes on the table surface and the plug-in's timer on the window, and
  // takes the controls rewards lends.
  void Attach(const ui::TableSurface& s, const LentControls& lent);
  PropControls& controls() { return *controls_; }

  // The plug-in while it runs, else a null object that does nothing, so no caller guards a call.
  PropsPlugin& plugin() { return running() ? pluginEvenIfShutDown() : none_; }
  void setPlugin(std::unique_ptr<PropsPlugin> plugin) { plugin_ = std::move(plugin); }
  // The plug-in object itself, whatever Prop_State says: a seat preview it opened is closed through
  // it even after it was shut down.
  PropsPlugin& pluginEvenIfShutDown() { return plugin_ ? *plugin_ : none_; }
  // The plug-in object exists (it is kept across a shutdown, dropped when it refuses to start).
  bool hasPlugin() const { return plugin_ != nullptr; }
  void dropPlugin() { plugin_.reset(); }
  // The plug-in is loaded (Prop_State 1 or 2).
  bool running() const { return state.Prop_State > 0; }

  PropState state;

 private:
  // First, so the plug-in goes before the controls it may still touch.
  std::unique_ptr<PropControls> controls_;
  std::unique_ptr<PropsPlugin> plugin_;
  NoPropsPlugin none_;
};

}  // namespace props
