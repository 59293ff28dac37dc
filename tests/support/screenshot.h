#pragma once

#include <QImage>
#include <QString>

#include "platform/forms/form.h"

// Whether the picture holds more than one colour: a picture of a single colour shows nothing drawn.
bool ShowsMoreThanOneColour(const QImage& picture);

// Shows the window and saves what it shows to path, a PNG for people to look at. The test fails when
// the picture is not the size the window was given or holds a single colour.
void SaveScreenshot(forms::Form& window, const QString& path);
