/*
 * Ties a loopback web server to a hall folder whose catalogue names that server's address. The
 * constructor reads the address from the server's first line of output, and the page and picture
 * addresses are built from the same line, so they hold only once ready() is true.
 */
#include "download_setting.h"

#include <QDir>
#include <QFile>
#include <algorithm>
#include <string_view>

#include "hall/demo_site.h"
#include "hall/goods_catalog_file.h"

namespace {

constexpr int kGiveUpMs = 30000;

}  // namespace

DownloadSetting::DownloadSetting(const QString& parentFolder)
    : web_(TOLVEK_GOODS_PICTURES_PROGRAM, {}),
      folder_(QDir(parentFolder).filePath(QStringLiteral("downloads"))) {
  // The order matters: the catalogue is written only for a real address and into a folder that
  // exists.
  ready_ = web_.firstLine().startsWith(QStringLiteral("http://")) && QDir().mkpath(folder_) &&
           WriteBenchCatalog(folder_, web_.firstLine());
}

QString DownloadSetting::FirstStartFolder() const {
  // A missing res folder counts as removed, so the very first start succeeds too.
  return QDir(folder_ + QStringLiteral("/res")).removeRecursively() ? folder_ : QString();
}

bool DownloadSetting::PicturesFetched() const {
  return std::ranges::all_of(hall::kGoodsPictureNames, [this](std::string_view name) {
    return QFile::exists(folder_ + QStringLiteral("/res/") + QString::fromLatin1(name) +
                         QStringLiteral(".gif"));
  });
}

QString DownloadSetting::WelcomePage() const {
  return QStringLiteral("http://") + QString::fromStdString(hall::HostOf(web_.firstLine().toStdString())) +
         QString::fromLatin1(hall::DemoSitePages().front().path);
}

QString DownloadSetting::OnePicture() const {
  return web_.firstLine() + QString::fromLatin1(hall::kGoodsPictureNames.front()) + QStringLiteral(".gif");
}

std::optional<double> PlainDownloadMiB(const QString& url) {
  QProcess plain;
  plain.start(TOLVEK_PLAIN_DOWNLOAD_PROGRAM, {url});
  RunEvents(kGiveUpMs, [&] { return plain.state() == QProcess::NotRunning; });
  const QList<QByteArray> peaks = plain.readAllStandardOutput().trimmed().split(' ');
  // A program that could not start is also NotRunning with exit code 0; only the count of two
  // figures catches it.
  if (plain.state() != QProcess::NotRunning || plain.exitStatus() != QProcess::NormalExit ||
      plain.exitCode() != 0 || peaks.size() != 2) {
    plain.kill();
    plain.waitForFinished();
    return std::nullopt;
  }
  // Peaks of 10240 and 13312 KiB give 3 MiB.
  return (peaks[1].toDouble() - peaks[0].toDouble()) / 1024;
}
