#pragma once

#include "platform/http/download_failure_log.h"
#include "platform/http/reporting_http_client.h"
#include "platform/platform.h"

namespace client {

// The HTTP clients the owners fetch through, one per kind of download, so that a failure tells on
// the standard error what was fetched; they share one log, which bounds repeats.
struct Downloads {
  explicit Downloads(platform::Platform& p)
      : failures(p.clock),
        goodsPictures(p.http, failures, QStringLiteral("goods picture")),
        tournamentFiles(p.http, failures, QStringLiteral("tournament file")),
        welcomePage(p.http, failures, QStringLiteral("welcome page or its picture")),
        emoticons(p.http, failures, QStringLiteral("emoticon")) {}

  platform::DownloadFailureLog failures;
  platform::ReportingHttpClient goodsPictures;
  platform::ReportingHttpClient tournamentFiles;
  platform::ReportingHttpClient welcomePage;
  platform::ReportingHttpClient emoticons;
};

}  // namespace client
