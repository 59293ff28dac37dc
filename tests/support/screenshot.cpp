/*
 * Grabs a window into an image, checks it and saves it. SaveTableScreenshot sizes the table and
 * chooses the file name before handing over to SaveScreenshot. The checks there are EXPECTs, so
 * after a failed one the picture is still saved for a look.
 */
#include "support/screenshot.h"

#include <gtest/gtest.h>

#include "mainwindow/main_form.h"
#include "platform/forms/units.h"
#include "support/event_helpers.h"

bool ShowsMoreThanOneColour(const QImage& picture) {
  if (picture.isNull()) return false;
  const QRgb first = picture.pixel(0, 0);
  for (int y = 0; y < picture.height(); ++y) {
    for (int x = 0; x < picture.width(); ++x) {
      if (picture.pixel(x, y) != first) return true;
    }
  }
  return false;
}

void SaveScreenshot(forms::Form& window, const QString& path) {
  window.Visible = true;
  // Lets the window handle its pending show and paint events before it is grabbed.
  RunEventsFor(50);
  const QImage shot = window.widget()->grab().toImage();
  const QSize given(forms::ToPixels(window.Width, forms::kTwipsPerPixel),
                    forms::ToPixels(window.Height, forms::kTwipsPerPixel));
  EXPECT_EQ(shot.size(), given) << path.toStdString();
  EXPECT_TRUE(ShowsMoreThanOneColour(shot)) << path.toStdString();
  EXPECT_TRUE(shot.save(path)) << path.toStdString();
}

void SaveTableScreenshot(mainwindow::MainForm& form, float scale, const QString& folder, const QString& name) {
  // The small layout's scale 0.78125 makes 1024 by 768 into 800 by 600 pixels, then counted in
  // twips.
  form.Move(0, 0, 1024 * scale * forms::kTwipsPerPixel, 768 * scale * forms::kTwipsPerPixel);
  form.Pic1.Move(0, 0, 1024 * scale * forms::kTwipsPerPixel, 768 * scale * forms::kTwipsPerPixel);
  SaveScreenshot(form, QStringLiteral("%1/%2_%3.png").arg(folder, name, scale == 1.0f ? "1024" : "800"));
}
