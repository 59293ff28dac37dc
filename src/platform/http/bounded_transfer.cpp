#include "platform/http/bounded_transfer.h"

#include <algorithm>
#include <utility>

namespace platform {
namespace {

// An answer's heads (interim ones, redirects' and the last) are a few hundred bytes each.
constexpr qint64 kMaxHeadBytes = 64 * 1024;
// Servers send one interim head at most (100 Continue, 103 Early Hints); a few more are allowed.
constexpr int kMaxInterimHeads = 8;

QString LargerThan(qint64 maxBytes) {
  return QStringLiteral("larger than %1 bytes").arg(maxBytes);
}

bool StartsWithNoCase(QByteArrayView text, QByteArrayView start) {
  return text.size() >= start.size() && text.first(start.size()).compare(start, Qt::CaseInsensitive) == 0;
}

bool IsSuccess(int status) {
  return status >= 200 && status <= 299;
}

}  // namespace

BoundedTransfer::BoundedTransfer(const QString& url, const HttpLimits& limits, GivenUp givenUp)
    : limits_(limits), easy_(curl_easy_init()), givenUp_(std::move(givenUp)) {
  SetAddress(EncodedHttpAddress(url).constData());
  Set(CURLOPT_USERAGENT, "Mozilla/5.0");
  Set(CURLOPT_ERRORBUFFER, error_);
  Set(CURLOPT_NOSIGNAL, 1L);
  // Only http and https. Redirects are followed here, leg by leg, never by libcurl.
  Set(CURLOPT_PROTOCOLS_STR, "http,https");
  Set(CURLOPT_FOLLOWLOCATION, 0L);
  // libcurl finds every named host pinned to its addresses and starts no lookup of its own, so no
  // lookup thread is ever left behind: one it would start anyway fails the leg.
  Set(CURLOPT_RESOLVER_START_FUNCTION, &BoundedTransfer::OnLookupStart);
  Set(CURLOPT_RESOLVER_START_DATA, this);
  // No proxy from the environment: downloads go straight to their server.
  Set(CURLOPT_PROXY, "");
  // The cookies a server sets, in a redirect too, go back to it on this transfer's next requests.
  // They live in this transfer's memory only: no file is read or written, no other transfer sees them.
  Set(CURLOPT_COOKIEFILE, "");
  // Where libcurl knows the system's folder of CA certificates, certificates are checked against it
  // alone: a chain's issuer is found there by the hash of its name, while the bundle of them all
  // would be parsed and kept whole (about 1 MB more resident after an https download).
  const char* caFolder = nullptr;
  if (curl_easy_getinfo(easy_, CURLINFO_CAPATH, &caFolder) == CURLE_OK && caFolder != nullptr) {
    Set(CURLOPT_CAINFO, static_cast<const char*>(nullptr));
  }
  // Bodies are inflated as they come; the cap weighs the inflated bytes. It is kept here, not by
  // libcurl, which would refuse a redirect for the length its head declares.
  Set(CURLOPT_ACCEPT_ENCODING, "gzip, deflate");
  if (limits.maxBytes < 0) Refuse(QStringLiteral("a size limit below zero"));
  // A connection serves one transfer, so a server that keeps sending is let go with it.
  Set(CURLOPT_FORBID_REUSE, 1L);
  Set(CURLOPT_WRITEFUNCTION, &BoundedTransfer::OnBody);
  Set(CURLOPT_WRITEDATA, this);
  Set(CURLOPT_HEADERFUNCTION, &BoundedTransfer::OnHeadLine);
  Set(CURLOPT_HEADERDATA, this);

  // Both times span the lookups and every leg, so libcurl's own limits, which count one leg, are not
  // used; its low-speed limit counts whole seconds besides.
  sinceArrival_.start();
  if (limits.timeoutMs > 0) {
    progressCheck_.setSingleShot(true);
    QObject::connect(&progressCheck_, &QTimer::timeout, &progressCheck_, [this] { CheckProgress(); });
    progressCheck_.start(limits.timeoutMs);
  }
  if (limits.totalMs > 0) {
    overall_.setSingleShot(true);
    QObject::connect(&overall_, &QTimer::timeout, &overall_, [this] {
      givenUp_(Failure(QStringLiteral("not done within %1 ms").arg(limits_.totalMs)));
    });
    overall_.start(limits.totalMs);
  }
}

BoundedTransfer::~BoundedTransfer() {
  curl_easy_cleanup(easy_);
}

template <typename Value>
void BoundedTransfer::Set(CURLoption option, Value value) {
  const CURLcode result = curl_easy_setopt(easy_, option, value);
  if (result != CURLE_OK) {
    Refuse(QStringLiteral("libcurl refused option %1: %2").arg(option).arg(curl_easy_strerror(result)));
  }
}

void BoundedTransfer::SetAddress(const char* url) {
  Set(CURLOPT_URL, url);  // libcurl keeps a copy
  host_ = ReadLegHost(url);
  body_.clear();
  headStatus_ = 0;
  bodyLeftUnread_ = false;
  error_[0] = 0;
}

void BoundedTransfer::Pin(const HostAddresses& addresses) {
  if (!host_) return;
  pinned_.reset(curl_slist_append(nullptr, ResolveEntry(*host_, addresses).c_str()));
  // libcurl reads the list when the leg starts, and keeps none of it.
  Set(CURLOPT_RESOLVE, pinned_.get());
}

int BoundedTransfer::OnLookupStart(void*, void*, void* self) {
  const auto* transfer = static_cast<BoundedTransfer*>(self);
  return transfer->host_ && transfer->host_->numeric ? 0 : 1;
}

void BoundedTransfer::CheckProgress() {
  const qint64 left = limits_.timeoutMs - sinceArrival_.elapsed();
  if (left > 0) {
    progressCheck_.start(static_cast<int>(left));
  } else {
    givenUp_(Failure(QStringLiteral("no progress for %1 ms").arg(limits_.timeoutMs)));
  }
}

std::optional<HttpResponse> BoundedTransfer::EndLeg(CURLcode result) {
  HttpResponse response = Response(result);
  // A leg that failed has no status; one whose body was left unread has its answer's. libcurl tells
  // no redirect address for a leg ended at its body, so the location is read from the head.
  curl_header* location = nullptr;
  const char* from = nullptr;
  if (response.status < 300 || response.status > 399 ||
      curl_easy_header(easy_, "Location", 0, CURLH_HEADER, -1, &location) != CURLHE_OK ||
      curl_easy_getinfo(easy_, CURLINFO_EFFECTIVE_URL, &from) != CURLE_OK || from == nullptr) {
    return response;
  }
  const std::optional<std::string> next = RedirectAddress(from, location->value);
  if (redirects_ >= std::max(0, limits_.maxRedirects)) {
    return Failure(QStringLiteral("more than %1 redirects").arg(std::max(0, limits_.maxRedirects)));
  }
  const std::optional<LegHost> to = next ? ReadLegHost(next->c_str()) : std::nullopt;
  if (!to || (to->scheme != "http" && to->scheme != "https")) {
    return Failure(QStringLiteral("a redirect to an address other than http or https"));
  }
  if (host_ && host_->scheme == "https" && to->scheme == "http") {
    return Failure(QStringLiteral("a redirect from https to http"));
  }
  ++redirects_;
  SetAddress(next->c_str());
  if (!Ready()) return Response(CURLE_FAILED_INIT);
  return std::nullopt;
}

HttpResponse BoundedTransfer::Response(CURLcode result) {
  if (!refusal_.isEmpty()) return Failure(refusal_);
  if (result == CURLE_WRITE_ERROR && bodyLeftUnread_) result = CURLE_OK;
  if (result != CURLE_OK)
    return Failure(QString::fromUtf8(error_[0] != 0 ? error_ : curl_easy_strerror(result)));
  long status = 0;
  curl_easy_getinfo(easy_, CURLINFO_RESPONSE_CODE, &status);
  if (!IsSuccess(int(status))) return {false, {}, QStringLiteral("HTTP status %1").arg(status), int(status)};
  return {true, std::exchange(body_, {}), {}, int(status)};
}

size_t BoundedTransfer::OnBody(char* bytes, size_t size, size_t count, void* self) {
  // size is 1; libcurl hands at most its buffer's size at a time.
  const auto length = static_cast<qsizetype>(size * count);
  return static_cast<BoundedTransfer*>(self)->TakeBody(bytes, length) ? size * count : 0;
}

size_t BoundedTransfer::OnHeadLine(char* bytes, size_t size, size_t count, void* self) {
  const QByteArrayView line(bytes, static_cast<qsizetype>(size * count));
  return static_cast<BoundedTransfer*>(self)->TakeHeadLine(line) ? size * count : 0;
}

// Only a 2xx answer's body is kept. A redirect's or an error page's is not read at all: the leg ends
// with its head, so such a body, however long or inflated, costs nothing.
bool BoundedTransfer::TakeBody(const char* bytes, qsizetype size) {
  Arrived();
  if (!IsSuccess(headStatus_)) {
    bodyLeftUnread_ = true;
    return false;
  }
  const qint64 needed = body_.size() + size;
  if (needed > limits_.maxBytes) return Refuse(LargerThan(limits_.maxBytes));
  // The buffer grows by doubling, but never past the cap.
  if (needed > body_.capacity())
    body_.reserve(std::min(limits_.maxBytes, std::max(needed, 2 * body_.capacity())));
  body_.append(bytes, size);
  return true;
}

bool BoundedTransfer::TakeHeadLine(QByteArrayView line) {
  Arrived();
  if ((headBytes_ += line.size()) > kMaxHeadBytes) {
    return Refuse(QStringLiteral("a head larger than %1 bytes").arg(kMaxHeadBytes));
  }
  if (StartsWithNoCase(line, "HTTP/")) {
    const qsizetype space = line.indexOf(' ');
    headStatus_ = space < 0 ? 0 : line.sliced(space + 1).toByteArray().left(3).toInt();
    if (headStatus_ >= 100 && headStatus_ <= 199 && ++interimHeads_ > kMaxInterimHeads) {
      return Refuse(QStringLiteral("more than %1 interim heads").arg(kMaxInterimHeads));
    }
  } else if (IsSuccess(headStatus_) && StartsWithNoCase(line, "Content-Length:")) {
    // A body that is kept and says it is past the cap is refused before any of it comes; a redirect's
    // or an error page's length does not matter, as its body is never read.
    bool valid = false;
    const qint64 declared = line.sliced(15).trimmed().toLongLong(&valid);
    if (valid && declared > limits_.maxBytes) return Refuse(LargerThan(limits_.maxBytes));
  }
  return true;
}

bool BoundedTransfer::Refuse(const QString& reason) {
  if (refusal_.isEmpty()) refusal_ = reason;
  return false;
}

}  // namespace platform
