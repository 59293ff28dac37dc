#include "platform/http/file_download.h"

#include <QSaveFile>

namespace platform {
namespace {

constexpr QFileDevice::Permissions kRunBits =
    QFileDevice::ExeOwner | QFileDevice::ExeUser | QFileDevice::ExeGroup | QFileDevice::ExeOther;

// Puts the body in the target's place through a temporary file in its folder, which QSaveFile
// removes when the write or the rename fails. The file takes the target's mode less the execute bits:
// a body from outside is never made a program. Returns the reason of a failure, or empty.
QString ReplaceFile(const QString& target, const QByteArray& body) {
  QSaveFile file(target);
  if (!file.open(QIODevice::WriteOnly) || !file.setPermissions(file.permissions() & ~kRunBits) ||
      file.write(body) != body.size() || !file.commit()) {
    return file.errorString();
  }
  return {};
}

}  // namespace

HttpClient::RequestId DownloadToFile(HttpClient& http, FileDownload download,
                                     std::function<void(const DownloadResult&)> done) {
  const HttpLimits limits = download.limits.value_or(http.DefaultLimits());
  const QString url = download.url;
  return http.Get(url, limits, [download = std::move(download), done = std::move(done)](const HttpResponse& response) {
    DownloadResult result{false, response.status, response.error};
    if (response.ok && !(download.check && download.check(response.body))) {
      result.error = QStringLiteral("the body failed its check");
    } else if (response.ok) {
      result.error = ReplaceFile(download.target, response.body);
      result.ok = result.error.isEmpty();
    }
    done(result);
  });
}

}  // namespace platform
