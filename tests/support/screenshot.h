#pragma once

#include <QImage>
#include <QString>

#include "platform/forms/form.h"

// Whether the picture holds more than one colour: a picture of a single colour shows nothing drawn.
bool ShowsMoreThanOneColour(const QImage& picture);

// Shows the window and saves what it shows to path, a PNG for people to look at. The test fails when
// the picture is not the size the window was given or holds a single colour.
void SaveScreenshot(forms::Form& window, const QString& path);

namespace mainwindow {
class MainForm;
}
// The table window sized to the layout's scale, saved as folder/name_1024.png or name_800.png.
void SaveTableScreenshot(mainwindow::MainForm& form, float scale, const QString& folder, const QString& name);
