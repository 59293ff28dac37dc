#include "platform/http/bounded_transfer.h"

#include <algorithm>
#include <utility>

namespace platform {
namespace {

// An answer's heads (interim ones, redirects' and the last) are a few hundred bytes each.
constexpr qint64 kMaxHeadBytes = 64 * 1024;
// Servers send one interim head at most (100 Continue, 103 Early Hints); a few more are allowed.
constexpr int kMaxInterimHeads = 8;

QString LargerThan(qint64 maxBytes) { return QStringLiteral("larger than %1 bytes").arg(maxBytes); }

bool StartsWithNoCase(QByteArrayView text, QByteArrayView start) {
  return text.size() >= start.size() && text.first(start.size()).compare(start, Qt::CaseInsensitive) == 0;
}

}  // namespace

BoundedTransfer::BoundedTransfer(const QString& url, const HttpLimits& limits, std::function<void()> stalled)
    : limits_(limits), easy_(curl_easy_init()), stalled_(std::move(stalled)) {
  const QByteArray address = EncodedHttpAddress(url);
  Set(CURLOPT_URL, address.constData());  // libcurl keeps a copy
  Set(CURLOPT_USERAGENT, "Mozilla/5.0");
  Set(CURLOPT_ERRORBUFFER, error_);
  Set(CURLOPT_NOSIGNAL, 1L);
  // A name lookup still running when the transfer ends is left to its thread, which frees what it
  // holds once the lookup returns; libcurl would otherwise wait for it here, on the UI thread. The
  // module stays loaded for as long as the process runs, so that thread never runs into unloaded code.
  Set(CURLOPT_QUICK_EXIT, 1L);
  // Only http and https, also when a server redirects: never file:, data: or anything else.
  Set(CURLOPT_PROTOCOLS_STR, "http,https");
  Set(CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
  Set(CURLOPT_FOLLOWLOCATION, 1L);
  Set(CURLOPT_MAXREDIRS, static_cast<long>(std::max(0, limits.maxRedirects)));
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
  // Bodies are inflated as they come; the cap weighs the inflated bytes.
  Set(CURLOPT_ACCEPT_ENCODING, "gzip, deflate");
  Set(CURLOPT_TIMEOUT_MS, static_cast<long>(limits.totalMs));
  Set(CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(limits.maxBytes));
  // A connection serves one transfer, so a server that keeps sending is let go with it.
  Set(CURLOPT_FORBID_REUSE, 1L);
  Set(CURLOPT_WRITEFUNCTION, &BoundedTransfer::OnBody);
  Set(CURLOPT_WRITEDATA, this);
  Set(CURLOPT_HEADERFUNCTION, &BoundedTransfer::OnHeadLine);
  Set(CURLOPT_HEADERDATA, this);

  // libcurl's own low-speed limit counts whole seconds; the time without progress is checked here.
  sinceArrival_.start();
  if (limits.timeoutMs > 0) {
    progressCheck_.setSingleShot(true);
    QObject::connect(&progressCheck_, &QTimer::timeout, &progressCheck_, [this] { CheckProgress(); });
    progressCheck_.start(limits.timeoutMs);
  }
}

BoundedTransfer::~BoundedTransfer() { curl_easy_cleanup(easy_); }

template <typename Value>
void BoundedTransfer::Set(CURLoption option, Value value) {
  const CURLcode result = curl_easy_setopt(easy_, option, value);
  if (result != CURLE_OK) {
    Refuse(QStringLiteral("libcurl refused option %1: %2").arg(option).arg(curl_easy_strerror(result)));
  }
}

void BoundedTransfer::CheckProgress() {
  const qint64 left = limits_.timeoutMs - sinceArrival_.elapsed();
  if (left > 0) {
    progressCheck_.start(static_cast<int>(left));
  } else {
    stalled_();
  }
}

HttpResponse BoundedTransfer::Stalled() const {
  return {false, {}, QStringLiteral("no progress for %1 ms").arg(limits_.timeoutMs), 0};
}

HttpResponse BoundedTransfer::Response(CURLcode result) {
  if (!refusal_.isEmpty()) return {false, {}, refusal_, 0};
  if (result == CURLE_OPERATION_TIMEDOUT) {
    return {false, {}, QStringLiteral("not done within %1 ms").arg(limits_.totalMs), 0};
  }
  if (result == CURLE_FILESIZE_EXCEEDED) return {false, {}, LargerThan(limits_.maxBytes), 0};
  if (result != CURLE_OK) {
    return {false, {}, QString::fromUtf8(error_[0] != 0 ? error_ : curl_easy_strerror(result)), 0};
  }
  long status = 0;
  curl_easy_getinfo(easy_, CURLINFO_RESPONSE_CODE, &status);
  if (status < 200 || status > 299) return {false, {}, QStringLiteral("HTTP status %1").arg(status), int(status)};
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

bool BoundedTransfer::TakeBody(const char* bytes, qsizetype size) {
  Arrived();
  const qint64 needed = body_.size() + size;
  if (needed > limits_.maxBytes) return Refuse(LargerThan(limits_.maxBytes));
  // The buffer grows by doubling, but never past the cap.
  if (needed > body_.capacity()) body_.reserve(std::min(limits_.maxBytes, std::max(needed, 2 * body_.capacity())));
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
  } else if (headStatus_ >= 300 && headStatus_ <= 399 && StartsWithNoCase(line, "location:")) {
    // No redirect leaves https for plain http.
    const char* current = nullptr;
    curl_easy_getinfo(easy_, CURLINFO_EFFECTIVE_URL, &current);
    if (current != nullptr && StartsWithNoCase(current, "https:") &&
        StartsWithNoCase(line.sliced(9).trimmed(), "http:")) {
      return Refuse(QStringLiteral("a redirect from https to http"));
    }
  }
  return true;
}

bool BoundedTransfer::Refuse(const QString& reason) {
  if (refusal_.isEmpty()) refusal_ = reason;
  return false;
}

}  // namespace platform
