#pragma once

#include <QByteArray>
#include <QString>
#include <functional>
#include <optional>

#include "platform/http/http_client.h"

namespace platform {

// A file to fetch over HTTP.
struct FileDownload {
  QString url;
  QString target;  // the file the body replaces; its folder must exist
  // Whether the body may replace the target (its digest matches, it decodes as a picture). Without a
  // check nothing is written.
  std::function<bool(const QByteArray& body)> check{};
  std::optional<HttpLimits> limits{};  // the client's own when absent
};

// What a download came to.
struct DownloadResult {
  bool ok = false;  // the target holds the body now
  int status = 0;   // the HTTP status of the answer, as HttpResponse gives it
  QString error;
};

// Fetches a file through the client as its Get does: done runs once, later, from the event loop, so
// a caller runs several downloads one after another by starting the next from done or from its
// tick; HttpClient::Cancel with the returned id drops a download, and 0 means a refused address.
// Only a 2xx body that passes the check is written, by ReplaceFile: a link at the target is replaced,
// never written through. Any failure (a status other than 2xx, a body over the limit, a time-out, a
// failed check, a file that cannot be written) and a cancel leave the old target as it was and no
// temporary file; a failed check or write is told to the client's ReportFailure.
HttpClient::RequestId DownloadToFile(HttpClient& http, FileDownload download,
                                     std::function<void(const DownloadResult&)> done);

}  // namespace platform
