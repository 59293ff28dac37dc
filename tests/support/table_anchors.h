#pragma once

#include "mainwindow/main_form.h"
#include "mainwindow/window_fit.h"

// What start-up does before the table is laid out: the table surface sized for the scale (the
// 1024 x 768 design or 800 x 600, with the small background), the advert frames hidden and the
// frame pictures placed that the layout places controls against.
void PlaceTableAnchors(mainwindow::MainForm& f, const mainwindow::FittedControls& lent, float scale);
