#pragma once

#include <QString>

namespace platform::text {

// The number a text starts with, read as the original platform reads a number from text: blanks
// anywhere are ignored, then a sign, digits with a fraction and an exponent may follow ("1x" and
// " 1 2" give 1 and 12); 0 when the text starts with no number.
double LeadingNumber(const QString& text);

}  // namespace platform::text
