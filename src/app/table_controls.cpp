#include "app/table_controls.h"

#include "mainwindow/main_form.h"

namespace app {

TableControls TableControlsOf(mainwindow::MainForm& f) {
  return {.Pic1 = f.Pic1,
          .bars = f.bars,
          .ads = f.ads,
          .match = f.match,
          .seats = f.seats,
          .rewards = f.rewards,
          .video = f.video,
          .cards = f.cards,
          .play = f.play,
          .chat = f.chat,
          .animations = f.animations};
}

}  // namespace app
