/*
 * Asks Qt for a host's addresses and answers with the first that is IPv4, or with nothing when the
 * list has none or is empty.
 */
#include "platform/net/qt_host_resolver.h"

#include <QHostAddress>
#include <QHostInfo>
#include <QString>
#include <utility>

namespace platform {

void QtHostResolver::LookupIPv4(const std::string& host, Callback done) {
  QHostInfo::lookupHost(
      QString::fromStdString(host), &context_, [done = std::move(done)](const QHostInfo& info) {
        for (const QHostAddress& address : info.addresses()) {
          bool isIPv4 = false;
          const quint32 value = address.toIPv4Address(&isIPv4);
          if (isIPv4) {
            done(IPv4Address{static_cast<std::uint8_t>(value >> 24), static_cast<std::uint8_t>(value >> 16),
                             static_cast<std::uint8_t>(value >> 8), static_cast<std::uint8_t>(value)});
            return;
          }
        }
        done(std::nullopt);
      });
}

}  // namespace platform
