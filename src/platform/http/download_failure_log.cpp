/*
 * Keeps repeated download failures from flooding the log. Report prints the first failure of a
 * host and reason at once and opens a window for the pair; further ones only raise its count. A
 * timer that runs while any window is open has CloseWindows print the counts and forget the pairs,
 * so the next such failure prints in full again.
 */
#include "platform/http/download_failure_log.h"

#include <QUrl>

namespace platform {
namespace {

// How often the windows that are over are looked for: their counts come at most this late.
constexpr std::uint32_t kSweepMs = 1000;
// Addresses come from the server and from files; one of any length prints as a short one.
constexpr qsizetype kMostAddressChars = 300;

QString ShownAddress(const QUrl& url) {
  if (!url.isValid()) return QStringLiteral("(an address that cannot be read)");
  const QString shown = url.toString(QUrl::RemovePassword);
  return shown.size() > kMostAddressChars ? shown.left(kMostAddressChars) + QStringLiteral("...") : shown;
}

QString ShownHost(const QString& host) {
  return host.isEmpty() ? QStringLiteral("(no host)") : host;
}

// Each run of digits becomes one #: "after 12 ms" and "after 3 ms" both give "after # ms".
QString WithoutNumbers(const QString& reason) {
  QString kept;
  for (const QChar c : reason) {
    if (!c.isDigit()) {
      kept += c;
    } else if (!kept.endsWith(u'#')) {
      kept += u'#';
    }
  }
  return kept;
}

// No control character from outside may end the line early or forge another.
QString OneLine(QString line) {
  for (QChar& c : line) {
    if (c.category() == QChar::Other_Control) c = u'?';
  }
  return line;
}

}  // namespace

DownloadFailureLog::DownloadFailureLog(Clock& clock, Write write) : clock_(clock), write_(std::move(write)) {}

DownloadFailureLog::~DownloadFailureLog() {
  // The timer's callback holds this object, so it must not outlive it; counts still open are not
  // written.
  if (timer_ != 0) clock_.StopTimer(timer_);
}

void DownloadFailureLog::Report(const QString& what, const QString& url, const QString& reason) {
  const QUrl parsed(url.trimmed(), QUrl::TolerantMode);
  const Key key{parsed.host(), WithoutNumbers(reason)};
  if (timer_ == 0) timer_ = clock_.StartTimer(kSweepMs, [this] { CloseWindows(); });
  if (const auto it = repeats_.find(key); it != repeats_.end()) {
    ++it->second.counted;
  } else if (repeats_.size() >= kMostCounted) {
    // With 64 pairs open, a new pair gets no line of its own, only a share in this common count.
    if (!others_) others_ = Repeats{.since = clock_.Ticks()};
    ++others_->counted;
  } else {
    repeats_.emplace(key, Repeats{.since = clock_.Ticks(), .reason = reason});
    // All three texts go in with one arg call, so a %3A in the address is not taken for a
    // placeholder.
    Print(QStringLiteral("%1 %2 not fetched: %3").arg(what, ShownAddress(parsed), reason));
  }
}

void DownloadFailureLog::CloseWindows() {
  const std::uint32_t now = clock_.Ticks();
  // Repeats do not extend a window: failures at 0, 20000 and 50000 ms give one line at once and "2
  // more" at the first sweep from 60000 ms on.
  const auto over = [now](const Repeats& r) { return ElapsedMs(r.since, now) >= kRepeatWindowMs; };
  for (auto it = repeats_.begin(); it != repeats_.end();) {
    if (!over(it->second)) {
      ++it;
      continue;
    }
    if (it->second.counted > 0) {
      Print(QStringLiteral("%1 more downloads from %2 failed alike within a minute: %3")
                .arg(it->second.counted)
                .arg(ShownHost(it->first.first), it->second.reason));
    }
    it = repeats_.erase(it);
  }
  if (others_ && over(*others_)) {
    Print(
        QStringLiteral("%1 more downloads failed within a minute, from further hosts or for further reasons")
            .arg(others_->counted));
    others_.reset();
  }
  // The id goes back to 0, which tells the next Report to start a timer again.
  if (repeats_.empty() && !others_) clock_.StopTimer(std::exchange(timer_, 0));
}

void DownloadFailureLog::Print(const QString& line) {
  const QByteArray bytes = OneLine(line).toUtf8();
  // The view points into bytes and is valid only during this call.
  write_(std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
}

}  // namespace platform
