/*
 * Turns one GET into a file on disk: the callback checks the body, replaces the target, reports a
 * failed check or write to the client and calls done last.
 */
#include "platform/http/file_download.h"

#include "platform/replace_file.h"

namespace platform {

HttpClient::RequestId DownloadToFile(HttpClient& http, FileDownload download,
                                     std::function<void(const DownloadResult&)> done) {
  const HttpLimits limits = download.limits.value_or(http.DefaultLimits());
  // Copied out because building the callback moves download within the same call, which could
  // leave Get's url reference on an emptied string.
  const QString url = download.url;
  return http.Get(url, limits, [&http, download = std::move(download), done = std::move(done)](const HttpResponse& response) {
    DownloadResult result{false, response.status, response.error};
    if (response.ok && !(download.check && download.check(response.body))) {
      result.error = QStringLiteral("the body failed its check");
    } else if (response.ok) {
      result.error = ReplaceFile(download.target, response.body);
      result.ok = result.error.isEmpty();
    }
    // A failed transfer is the client's own to tell of.
    if (response.ok && !result.ok) http.ReportFailure(download.url, result.error);
    done(result);
  });
}

}  // namespace platform
