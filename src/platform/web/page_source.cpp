#include "platform/web/page_source.h"

#include <QRegularExpression>
#include <QStringDecoder>

#include "platform/text/gbk_text.h"
#include "platform/web/bounded_html.h"

namespace platform {
namespace {

QString Decode(const QByteArray& body) {
  QStringDecoder decoder = QStringDecoder::decoderForHtml(body);
  if (!decoder.isValid()) decoder = QStringDecoder(QStringDecoder::Utf8);
  QString text = decoder.decode(body);
  // Pages without a declaration were written in the code page of the system they were made on.
  if (decoder.hasError() && decoder.name() == QStringLiteral("UTF-8")) {
    text = text::GbkText(body.toStdString());
  }
  return text;
}

// Elements taken out with everything inside them; one left open runs to the end of the page, as it
// would in a browser.
const QRegularExpression kActiveElements(
    QStringLiteral(R"(<(script|object|applet|iframe|frameset)\b.*?(?:</\1\s*>|\z))"),
    QRegularExpression::CaseInsensitiveOption | QRegularExpression::DotMatchesEverythingOption);
// Elements without content that embed something else.
const QRegularExpression kActiveTags(QStringLiteral(R"(</?(embed|frame)\b[^>]*>)"),
                                     QRegularExpression::CaseInsensitiveOption);

}  // namespace

QString PageHtml(const QByteArray& body) {
  QString html = Decode(body);
  html.remove(kActiveElements);
  html.remove(kActiveTags);
  return BoundedHtml(html);
}

}  // namespace platform
