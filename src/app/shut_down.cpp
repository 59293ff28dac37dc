#include "app/shut_down.h"

#include <memory>

#include "app/hall_window_proc.h"
#include "app/program.h"
#include "props/prop_plugin_life.h"
#include "props/props.h"
#include "resources/sound_player.h"
#include "ui/program_windows.h"
#include "video/video.h"
#include "video/video_controls.h"

namespace app {

void MainForm_Unload(Program& c) {
  StopHallListener(c);
  resources::StopSound(c.sound);
  props::ExitPropPlugin(c, 1);
  c.setPropsPlugin(std::make_unique<props::NoPropsPlugin>());
  video::VideoControls& video = c.video().controls();
  video.P2PSocket1.LogOut();
  c.video().relay.Logout();
  if (c.video().state.videoDevice) {
    video.vcap1.StopCapture();
    video.vcap1.CloseDevice();
  }
  const ui::ProgramWindows w = c.programWindows();
  // The speech boxes go first, the other windows after them.
  for (forms::AnyWindow* window :
       {w.frmSpeakBox, w.ChuPai, w.frm_Local, w.frm_Remote1, w.frm_Remote2, w.frm_Remote3, w.frm_Remote4, w.frmExit,
        w.frmOtherExit, w.frmReconnect, w.Hero, w.huifu, w.Information,
        w.Score, w.Talk, w.VosSet, w.FrmGoods, w.frmBiaoqing, w.rule, w.exchangeFrm}) {
    if (window) window->Unload();
  }
  // The table window is the one unloading: this is its unload step.
  c.platform().processEnd.End(0);
}

void EndOnRequest(Program& c) {
  c.mainFormWindow().Unload();
  // Reached only when there was no unload step to run: still starting, or already unloading.
  c.platform().processEnd.End(0);
}

}  // namespace app
