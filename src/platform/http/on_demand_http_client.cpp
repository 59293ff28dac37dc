/*
 * Puts off loading the HTTP module until the first acceptable address, then passes requests and
 * cancels to the client it made. If loading fails, each request waits in refused_ under an id of
 * its own until the event loop delivers its failure.
 */
#include "platform/http/on_demand_http_client.h"

#include <utility>

#include "platform/checked_object.h"
#include "platform/http/http_module.h"
#include "platform/net/program_resolver.h"

namespace platform {

OnDemandHttpClient::OnDemandHttpClient(std::filesystem::path module, HttpLimits limits)
    : module_(std::move(module)), limits_(limits) {}

OnDemandHttpClient::~OnDemandHttpClient() = default;

HttpClient::RequestId OnDemandHttpClient::Get(const QString& url, const HttpLimits& limits, Done done) {
  if (!IsHttpAddress(url)) return 0;
  // Set before the attempt, so a failed load is not tried again; client_ is thus settled before
  // the first id is handed out, and Cancel can tell by it whose id it has.
  if (!std::exchange(loadTried_, true)) {
    auto create = reinterpret_cast<decltype(&tolvek_http_create)>(OpenModuleEntry(
        module_, "tolvek_http_create", "downloads are off: no tournaments, goods pictures or pages"));
    if (create) client_.reset(create(&limits_, &ProgramResolver::Instance()));
  }
  return client_ ? client_->Get(url, limits, std::move(done)) : Refuse(std::move(done));
}

void OnDemandHttpClient::Cancel(RequestId id) {
  if (client_) {
    client_->Cancel(id);
  } else {
    refused_.erase(id);
  }
}

HttpClient::RequestId OnDemandHttpClient::Refuse(Done done) {
  const RequestId id = nextRefused_++;
  refused_[id] = std::move(done);
  QMetaObject::invokeMethod(
      &context_,
      [this, id] {
        const auto it = refused_.find(id);
        if (it == refused_.end()) return;
        const Done refusedDone = std::move(it->second);
        // Erased before done runs, so done may start or cancel requests itself.
        refused_.erase(it);
        if (refusedDone) refusedDone({false, {}, QStringLiteral("the HTTP module could not be loaded"), 0});
      },
      Qt::QueuedConnection);
  return id;
}

}  // namespace platform
