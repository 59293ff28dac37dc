#pragma once

#include <QObject>
#include <filesystem>
#include <map>
#include <memory>

#include "platform/http/http_client.h"

namespace platform {

// The HTTP client of the HTTP module (http_module.h), loaded at the first request for an address a
// client may fetch. When the module cannot be loaded, every request fails, from the event loop as
// any failed transfer does.
class OnDemandHttpClient final : public HttpClient {
 public:
  // Host names are looked up by the program's resolver.
  explicit OnDemandHttpClient(std::filesystem::path module, HttpLimits limits = {});
  ~OnDemandHttpClient() override;

  using HttpClient::Get;
  RequestId Get(const QString& url, const HttpLimits& limits, Done done) override;
  void Cancel(RequestId id) override;
  HttpLimits DefaultLimits() const override { return limits_; }

 private:
  RequestId Refuse(Done done);

  std::filesystem::path module_;
  HttpLimits limits_;
  bool loadTried_ = false;
  std::unique_ptr<HttpClient> client_;  // once loaded
  // Without the module: the requests whose failure waits to be told.
  QObject context_;
  std::map<RequestId, Done> refused_;
  RequestId nextRefused_ = 1;
};

}  // namespace platform
