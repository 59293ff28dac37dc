/*
 * Builds the table window by itself, without the rest of the client, for tests that read the
 * layout back. The member order is the build order: fakes, form, the control groups on form.Pic1,
 * the set f that gathers them, then the state. The constructor's body runs after that: it fills
 * the picture tables, places the anchors and lays the table out, while the cards wait for
 * LayOutCards.
 */
#pragma once

#include "app/table_controls.h"
#include "app/table_layout.h"
#include "mainwindow/main_form.h"
#include "props/prop_controls.h"
#include "props/prop_state.h"
#include "resources/picture_tables.h"
#include "support/fake_camera.h"
#include "support/fake_clock.h"
#include "support/fake_http_client.h"
#include "support/table_anchors.h"
#include "table/table_state.h"
#include "video/video_state.h"

namespace mainwindow {

constexpr float kLarge = 1.0f;
// 800 / 1024 = 600 / 768 = 0.78125, the small surface against the large one.
constexpr float kSmall = 0.78125f;

// The table window alone, with the state the layout writes, laid out as start-up does it.
struct LaidOutTable {
  explicit LaidOutTable(float scale, bool withCamera = false) {
    // videoControls has already been built with this camera; the flag still has to be set before
    // the layout runs.
    camera.present = withCamera;
    resources::InitPictureTables(pictures, scale);
    PlaceTableAnchors(form, app::FittedControlsOf(f), scale);
    app::LayoutTable(f, scale, pictures, table, props);
  }
  void LayOutCards(float scale) { app::LayoutTableCards(f, scale, pictures, table, video); }

  // The form is built from clock and http, so both stand before it; members are destroyed in
  // reverse, so both outlive it.
  FakeClock clock;
  FakeHttpClient http;
  FakeCamera camera;
  MainForm form{clock, http};
  // The subsystems' groups on the surface, created in the order the client attaches them.
  match::MatchControls match{form.Pic1};
  table::SeatControls seats{form.Pic1};
  rewards::RewardControls rewards{form.Pic1};
  // Takes three controls of rewards, so it must be declared after rewards.
  props::PropControls propControls{form, form.Pic1, {rewards.Bank, rewards.LbProp, rewards.Proponeself}};
  video::VideoControls videoControls{form.Pic1, camera};
  table::CardControls cards{form.Pic1};
  table::PlayControls play{form.Pic1};
  chat::ChatControls chat{form.Pic1};
  table::AnimationControls animations{form.Pic1};
  // The controls the layout places.
  app::TableControls f{.Pic1 = form.Pic1,
                       .bars = form.bars,
                       .ads = form.ads,
                       .match = match,
                       .seats = seats,
                       .rewards = rewards,
                       .props = propControls,
                       .video = videoControls,
                       .cards = cards,
                       .play = play,
                       .chat = chat,
                       .animations = animations};
  resources::PictureState pictures;
  table::TableState table;
  props::PropState props;
  video::VideoState video;
};

}  // namespace mainwindow
