/*
 * Prepares the paths for the goods catalogue and its pictures, then reads the catalogue into
 * GoodsState. InitGoodsPicPaths must run before GetAllGoods, which opens the goodsInfoFile it
 * sets. Trouble with the picture folder comes back as text and does not stop the catalogue from
 * being read.
 */
#include "rewards/goods_catalog_load.h"

#include <unistd.h>

#include <QDir>
#include <QFile>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <string_view>

#include "platform/regular_file.h"
#include "xml/document.h"

namespace rewards {
namespace {

QString Path(const std::string& utf8) {
  return QString::fromStdString(utf8);
}

}  // namespace

GoodsPicFolder InitGoodsPicPaths(GoodsState& goods) {
  const QDir base(Path(goods.hallBaseDir));
  const std::filesystem::path cache = base.filePath(QStringLiteral("res")).toStdString();
  goods.goodsPicDir = cache.string() + "/";
  goods.goodsInfoFile = base.filePath(Path(catalog::GoodsInfoFile(goods.siteNumber))).toStdString();
  const QString named = QStringLiteral("the goods picture folder %1").arg(QFile::decodeName(cache.c_str()));
  std::error_code error;
  if (std::filesystem::is_directory(cache, error)) {
    // Adding files to a folder takes both write and search permission, so both are asked for.
    if (::access(cache.c_str(), W_OK | X_OK) == 0) return {};
    return {.readOnly = QStringLiteral("%1 cannot be written (%2): the goods pictures it lacks are not shown")
                            .arg(named, QString::fromLocal8Bit(std::strerror(errno)))};
  }
  // symlink_status does not follow links, so a link to nothing counts as found and no folder is
  // made in its place.
  const std::filesystem::file_type found = std::filesystem::symlink_status(cache, error).type();
  if (found == std::filesystem::file_type::not_found) {
    // Makes only the last level: the base folder must already exist, or the error is reported as
    // missing.
    std::filesystem::create_directory(cache, error);
    if (!error) return {};
    return {.missing =
                QStringLiteral("%1 cannot be made: %2").arg(named, QString::fromStdString(error.message()))};
  }
  if (found == std::filesystem::file_type::none) {
    return {
        .missing =
            QStringLiteral("%1 cannot be reached: %2").arg(named, QString::fromStdString(error.message()))};
  }
  // Something of that name that is no folder, or a link to nothing, is the hall's to mend.
  return {.missing = QStringLiteral("%1 is there but is no folder").arg(named)};
}

catalog::CatalogStatus GetAllGoods(GoodsState& goods) {
  // Cleared before reading, so a failed read leaves an empty catalogue rather than the previous
  // one.
  goods.Goods.clear();
  const platform::FileRead file = platform::ReadRegularFileSayingWhy(goods.goodsInfoFile, xml::kDefaultMaxBytes);
  if (file.outcome != platform::FileReadOutcome::kRead) return catalog::CatalogStatus::Refused;
  catalog::GoodsCatalog read = catalog::ReadGoodsCatalog(file.bytes, goods.siteNumber);
  if (read.status != catalog::CatalogStatus::Read) return read.status;
  goods.goodsPicBaseUrl = read.goodsPicBaseUrl;
  goods.Goods = std::move(read.Goods);
  return catalog::CatalogStatus::Read;
}

}  // namespace rewards
