#include "platform/forms/font_faces.h"

#include <QFontDatabase>
#include <QStringList>

namespace forms {
namespace {

// The faces the designs name, none of them installed here.
const QStringList kDesignFaces = {QStringLiteral("宋体"), QStringLiteral("SimSun"), QStringLiteral("黑体"),
                                  QStringLiteral("SimHei"), QStringLiteral("MS Sans Serif")};

// The first proportional family that writes Simplified Chinese; empty without one.
QString InstalledCjkFamily() {
  const QStringList families = QFontDatabase::families(QFontDatabase::SimplifiedChinese);
  for (const QString& family : families) {
    if (!QFontDatabase::isFixedPitch(family)) return family;
  }
  return families.value(0);
}

}  // namespace

QString InstalledFace(const QString& designFace) {
  if (!kDesignFaces.contains(designFace, Qt::CaseInsensitive)) return designFace;
  static const QString cjk = InstalledCjkFamily();
  return cjk.isEmpty() ? designFace : cjk;
}

}  // namespace forms
