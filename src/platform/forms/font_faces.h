#pragma once

#include <QString>

namespace forms {

// The installed family that draws a face the designs name. The Chinese faces and the old sans serif
// of the designs ("宋体", "SimSun", "黑体", "SimHei", "MS Sans Serif") are not installed here: they
// map to the installed CJK font, which carries Latin letters too. Any other face stands as it is.
QString InstalledFace(const QString& designFace);

}  // namespace forms
