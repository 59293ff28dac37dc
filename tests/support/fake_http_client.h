#pragma once

#include <QString>
#include <map>

#include "platform/http/http_client.h"

// Records the GETs; the test answers them when it likes.
class FakeHttpClient final : public platform::HttpClient {
 public:
  RequestId Get(const QString& url, Done done) override;
  void Cancel(RequestId id) override { pending_.erase(id); }

  // The address of the oldest open request, or empty.
  QString PendingUrl() const;
  int PendingCount() const { return static_cast<int>(pending_.size()); }
  // Answers the oldest open request; false when none is open.
  bool Answer(const platform::HttpResponse& response);

 private:
  struct Request {
    QString url;
    Done done;
  };
  std::map<RequestId, Request> pending_;
  RequestId nextId_ = 1;
};
