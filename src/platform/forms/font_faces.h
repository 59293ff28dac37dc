#pragma once

#include <QString>

namespace forms {

// The installed family that draws a face the designs name. The Chinese faces and the old sans serif
// of the designs ("宋体", "SimSun", "黑体", "SimHei", "MS Sans Serif") are not installed here: they
// map to the installed CJK font, which carries Latin letters too. Any other face stands as it is.
QString InstalledFace(const QString& designFace);

// Text in the application's default face, which writes no Chinese, takes its Chinese characters
// from the installed CJK family, the one the named faces use, before the system's fallback fonts:
// otherwise Qt weighs the fallback fonts' character sets for each such character of each new line.
// Latin letters keep the default face. Call once, after the application and before any widget.
void FallBackOnInstalledCjkFace();

}  // namespace forms
