#include "platform/forms/font_faces.h"

#include <QApplication>
#include <QFont>
#include <QFontDatabase>
#include <QFontInfo>
#include <QStringList>

namespace forms {
namespace {

// The faces the designs name, none of them installed here.
const QStringList kDesignFaces = {QStringLiteral("宋体"), QStringLiteral("SimSun"), QStringLiteral("黑体"),
                                  QStringLiteral("SimHei"), QStringLiteral("MS Sans Serif")};

// The first proportional family that writes Simplified Chinese; empty without one. Looked up once.
const QString& InstalledCjkFamily() {
  static const QString cjk = [] {
    const QStringList families = QFontDatabase::families(QFontDatabase::SimplifiedChinese);
    for (const QString& family : families) {
      if (!QFontDatabase::isFixedPitch(family)) return family;
    }
    return families.value(0);
  }();
  return cjk;
}

}  // namespace

QString InstalledFace(const QString& designFace) {
  if (!kDesignFaces.contains(designFace, Qt::CaseInsensitive)) return designFace;
  return InstalledCjkFamily().isEmpty() ? designFace : InstalledCjkFamily();
}

void FallBackOnInstalledCjkFace() {
  QFont font = QApplication::font();
  // The family the default face resolves to: a generic name such as "Sans Serif" is no installed
  // family, and in a list Qt would pass over it to the next.
  const QString face = QFontInfo(font).family();
  const QString& cjk = InstalledCjkFamily();
  if (cjk.isEmpty() || face.compare(cjk, Qt::CaseInsensitive) == 0) return;
  font.setFamilies({face, cjk});
  QApplication::setFont(font);
}

}  // namespace forms
