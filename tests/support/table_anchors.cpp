/*
 * Sizes the surface in twips, 800 x 600 pixels for any scale below 1, before FitTableSurface fits
 * the lent controls to it.
 */
#include "support/table_anchors.h"

#include "platform/forms/units.h"

void PlaceTableAnchors(mainwindow::MainForm& f, const mainwindow::FittedControls& lent, float scale) {
  const double surfaceWidth = scale < 1.0f ? 800 : 1024;
  const double surfaceHeight = scale < 1.0f ? 600 : 768;
  f.Pic1.Move(0, 0, surfaceWidth * forms::kTwipsPerPixel, surfaceHeight * forms::kTwipsPerPixel);
  f.ads.WebBrowser1.Visible = false;
  f.ads.WebBrowser2.Visible = false;
  mainwindow::FitTableSurface(f, lent, scale);
}
