#include <QUrl>

#include "platform/http/http_client.h"

namespace platform {

bool IsHttpAddress(const QString& url) {
  const QUrl parsed(url, QUrl::StrictMode);
  const QString scheme = parsed.scheme().toLower();
  return parsed.isValid() && (scheme == "http" || scheme == "https") && !parsed.host().isEmpty();
}

}  // namespace platform
