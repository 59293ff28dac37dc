#include <QUrl>
#include <algorithm>

#include "platform/http/http_client.h"

namespace platform {

QByteArray EncodedHttpAddress(const QString& url) {
  // A control character (CR and LF among them) could end a line of the request's head: such an
  // address is refused, never encoded.
  if (std::ranges::any_of(url, [](QChar c) { return c.category() == QChar::Other_Control; })) return {};
  // Taken as a browser takes an address: spaces around it dropped, the characters URLs leave out
  // (spaces, quotes, braces, |, ^, characters past ASCII) percent-encoded.
  const QUrl parsed(url.trimmed(), QUrl::TolerantMode);
  const QString scheme = parsed.scheme().toLower();
  if (!parsed.isValid() || (scheme != "http" && scheme != "https") || parsed.host().isEmpty()) return {};
  return parsed.toEncoded(QUrl::RemoveFragment);
}

bool IsHttpAddress(const QString& url) { return !EncodedHttpAddress(url).isEmpty(); }

}  // namespace platform
