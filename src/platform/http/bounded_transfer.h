#pragma once

#include <curl/curl.h>

#include <QByteArray>
#include <QElapsedTimer>
#include <QString>
#include <QTimer>
#include <functional>

#include "platform/http/http_client.h"

namespace platform {

// One GET as a libcurl transfer that keeps to its limits from its first byte: the whole time, the
// time without progress, the body's bytes as they are decoded, the head's bytes and its interim
// (1xx) heads, the redirects and their schemes. A transfer past a bound stops at once; its
// connection is never kept for another. A bound libcurl refuses to set fails the transfer.
class BoundedTransfer {
 public:
  // stalled runs from the event loop when nothing has arrived for the limits' timeoutMs.
  BoundedTransfer(const QString& url, const HttpLimits& limits, std::function<void()> stalled);
  ~BoundedTransfer();
  BoundedTransfer(const BoundedTransfer&) = delete;
  BoundedTransfer& operator=(const BoundedTransfer&) = delete;

  CURL* Handle() const { return easy_; }
  // Whether libcurl took every option: a transfer it refused one must not start, and fails with the
  // reason Response gives.
  bool Ready() const { return refusal_.isEmpty(); }
  // What the transfer brought, once libcurl ended it with result.
  HttpResponse Response(CURLcode result);
  // The answer to a transfer that made no progress for the limits' timeoutMs.
  HttpResponse Stalled() const;

 private:
  static size_t OnBody(char* bytes, size_t size, size_t count, void* self);
  static size_t OnHeadLine(char* bytes, size_t size, size_t count, void* self);
  // Sets an option; a refusal makes the transfer one that must not start.
  template <typename Value>
  void Set(CURLoption option, Value value);
  bool TakeBody(const char* bytes, qsizetype size);
  bool TakeHeadLine(QByteArrayView line);
  // Stops the transfer for a reason of ours: libcurl ends it as soon as the callback returns.
  bool Refuse(const QString& reason);
  void Arrived() { sinceArrival_.restart(); }
  void CheckProgress();

  HttpLimits limits_;
  CURL* easy_;
  QByteArray body_;
  qint64 headBytes_ = 0;
  int interimHeads_ = 0;
  int headStatus_ = 0;  // of the head being read
  QString refusal_;     // why a bound stopped the transfer, or libcurl refused to set one
  char error_[CURL_ERROR_SIZE] = {};
  QElapsedTimer sinceArrival_;
  QTimer progressCheck_;
  std::function<void()> stalled_;
};

}  // namespace platform
