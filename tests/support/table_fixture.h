#pragma once

#include "app/table_controls.h"
#include "app/table_layout.h"
#include "mainwindow/main_form.h"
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
constexpr float kSmall = 0.78125f;

// The table window alone, with the state the layout writes, laid out as start-up does it.
struct LaidOutTable {
  explicit LaidOutTable(float scale, bool withCamera = false) {
    camera.present = withCamera;
    resources::InitPictureTables(pictures, scale);
    PlaceTableAnchors(form, scale);
    app::LayoutTable(f, scale, pictures, table, props);
  }
  void LayOutCards(float scale) { app::LayoutTableCards(f, scale, pictures, table, video); }

  FakeClock clock;
  FakeHttpClient http;
  FakeCamera camera;
  MainForm form{clock, http, camera};
  // The controls the layout places.
  app::TableControls f = app::TableControlsOf(form);
  resources::PictureState pictures;
  table::TableState table;
  props::PropState props;
  video::VideoState video;
};

}  // namespace mainwindow
