#pragma once

#include "chat/chat_controls.h"
#include "mainwindow/advert_frames.h"
#include "mainwindow/window_fit.h"
#include "match/match_controls.h"
#include "platform/forms/picture_box.h"
#include "props/prop_controls.h"
#include "rewards/reward_controls.h"
#include "table/animation_controls.h"
#include "table/card_controls.h"
#include "table/player/play_controls.h"
#include "table/seat_controls.h"
#include "ui/table_bars.h"
#include "video/video_controls.h"

namespace app {

class Program;

// The controls of the table surface the layout places, whoever holds them: the window's own and
// the subsystems' groups, named as the window names them.
struct TableControls {
  forms::PictureBox& Pic1;
  ui::TableBars& bars;
  mainwindow::AdvertFrames& ads;
  match::MatchControls& match;
  table::SeatControls& seats;
  rewards::RewardControls& rewards;
  props::PropControls& props;
  video::VideoControls& video;
  table::CardControls& cards;
  table::PlayControls& play;
  chat::ChatControls& chat;
  table::AnimationControls& animations;
};

// The controls of the table window's surface, from the window and the subsystems holding them.
TableControls TableControlsOf(Program& c);
// The subsystems' controls the window's fit styles or places.
mainwindow::FittedControls FittedControlsOf(const TableControls& t);

}  // namespace app
