#include "platform/text/leading_number.h"

#include <QRegularExpression>

namespace platform::text {

double LeadingNumber(const QString& text) {
  static const QRegularExpression kBlanks(QStringLiteral("\\s"));
  static const QRegularExpression kNumber(QStringLiteral("^[+-]?(\\d+\\.?\\d*|\\.\\d+)([eE][+-]?\\d+)?"));
  QString compact = text;
  compact.remove(kBlanks);
  const QRegularExpressionMatch match = kNumber.match(compact);
  return match.hasMatch() ? match.captured(0).toDouble() : 0;
}

}  // namespace platform::text
