/*
 * Writes a site's catalogue into one temporary folder, created at the first call and shared by
 * later ones; a write error fails the running test.
 */
#include "support/goods_catalog_folder.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "hall/goods_catalog_file.h"

std::string GoodsCatalogFolder(int siteNumber) {
  static const QTemporaryDir folder;
  const std::string path = folder.path().toStdString();
  const std::string failed = hall::WriteGoodsCatalog(path, siteNumber, "http://127.0.0.1/goods/");
  EXPECT_TRUE(failed.empty()) << failed;
  return path;
}
