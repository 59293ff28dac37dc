#pragma once

#include <QByteArray>
#include <QString>
#include <algorithm>
#include <functional>

namespace platform {

// What a GET brought back: the body of a 2xx answer, a reason otherwise.
struct HttpResponse {
  bool ok = false;  // a 2xx answer came whole
  QByteArray body;
  QString error;
  // The HTTP status of the answer; 0 when none came whole (no connection, time-out, too large, a body
  // that does not inflate).
  int status = 0;
};

// The bounds a download keeps to.
struct HttpLimits {
  qint64 maxBytes = 8 * 1024 * 1024;
  int timeoutMs = 30000;  // without progress
  // The whole transfer, from the request to the body's last byte: a body that keeps coming a byte
  // at a time never trips the time-out without progress.
  int totalMs = 120000;
  int maxRedirects = 3;

  // These limits with at most mostBytes.
  HttpLimits UpToBytes(qint64 mostBytes) const {
    HttpLimits limits = *this;
    limits.maxBytes = std::min(maxBytes, mostBytes);
    return limits;
  }
  // These limits with the whole transfer within at most mostMs.
  HttpLimits UpToMs(int mostMs) const {
    HttpLimits limits = *this;
    limits.totalMs = std::min(totalMs, mostMs);
    return limits;
  }
};

// Downloads by HTTP GET, on the UI thread. Only http and https addresses are fetched, also when a
// server redirects.
class HttpClient {
 public:
  using RequestId = int;
  using Done = std::function<void(const HttpResponse&)>;

  virtual ~HttpClient() = default;

  // Starts a GET within the client's own limits.
  RequestId Get(const QString& url, Done done) { return Get(url, DefaultLimits(), std::move(done)); }
  // Starts a GET within the limits of this request; done runs once, later, from the event loop,
  // unless the request is cancelled first. Returns 0 for an address that is refused (not http or
  // https): done never runs then.
  virtual RequestId Get(const QString& url, const HttpLimits& limits, Done done) = 0;
  // Drops a request; its done does not run. Unknown or finished requests are ignored.
  virtual void Cancel(RequestId id) = 0;
  // The limits of a GET that names none.
  virtual HttpLimits DefaultLimits() const = 0;
  // A download through this client failed after its transfer (a body that failed its check, a file
  // that could not be written): a client that tells of failed downloads tells of this one too.
  virtual void ReportFailure(const QString& /*url*/, const QString& /*reason*/) {}
};

// Whether the address is one a client may fetch: an absolute http or https URL with a host and no
// control character.
bool IsHttpAddress(const QString& url);
// The address as a client sends it, percent-encoded where a browser encodes it (spaces, quotes,
// braces, characters past ASCII), without its fragment; empty for an address IsHttpAddress refuses.
QByteArray EncodedHttpAddress(const QString& url);

}  // namespace platform
