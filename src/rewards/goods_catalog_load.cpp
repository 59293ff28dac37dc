#include "rewards/goods_catalog_load.h"

#include <QDir>
#include <QFile>
#include <string_view>

#include "xml/document.h"

namespace rewards {
namespace {

QString Path(const std::string& utf8) {
  return QString::fromStdString(utf8);
}

}  // namespace

bool InitGoodsPicPaths(GoodsState& goods) {
  const QDir base(Path(goods.hallBaseDir));
  goods.goodsPicDir = base.filePath(QStringLiteral("res")).toStdString() + "/";
  goods.goodsInfoFile = base.filePath(Path(catalog::GoodsInfoFile(goods.siteNumber))).toStdString();
  const QString cache = Path(goods.goodsPicDir);
  return QDir(cache).exists() || base.mkdir(QStringLiteral("res"));
}

catalog::CatalogStatus GetAllGoods(GoodsState& goods) {
  goods.Goods.clear();
  QFile file(Path(goods.goodsInfoFile));
  if (!file.open(QIODevice::ReadOnly)) return catalog::CatalogStatus::Refused;
  const QByteArray bytes = file.read(static_cast<qint64>(xml::kDefaultMaxBytes) + 1);
  catalog::GoodsCatalog read = catalog::ReadGoodsCatalog(
      std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())), goods.siteNumber);
  if (read.status != catalog::CatalogStatus::Read) return read.status;
  goods.goodsPicBaseUrl = read.goodsPicBaseUrl;
  goods.Goods = std::move(read.Goods);
  return catalog::CatalogStatus::Read;
}

}  // namespace rewards
