#pragma once

#include <QObject>

#include "platform/net/host_resolver.h"

namespace platform {

// Host lookups through Qt's asynchronous resolver. Answers still due when it is destroyed are
// dropped.
class QtHostResolver final : public HostResolver {
 public:
  void LookupIPv4(const std::string& host, Callback done) override;

 private:
  QObject context_;  // receives the answers; its end drops the ones still due
};

}  // namespace platform
