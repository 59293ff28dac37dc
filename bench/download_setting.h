#pragma once

#include <QString>
#include <optional>

#include "seated_table.h"

// The setting in which the table program downloads as a player's does: tolvek-goods-pictures serves
// the goods catalogue's pictures and a page on loopback, and a hall folder of its own names them in
// its catalogue, its cache of goods pictures emptied before each start, as at a player's first. The
// welcome page is for tolvek-server to name.
class DownloadSetting {
 public:
  // The hall folder is laid out below parentFolder.
  explicit DownloadSetting(const QString& parentFolder);
  // False when the web server did not start or the folder could not be laid out.
  bool ready() const { return ready_; }
  // The hall folder, its cache emptied for the next start; empty when that failed.
  QString FirstStartFolder() const;
  // Whether every goods picture of the catalogue is in the cache.
  bool PicturesFetched() const;
  // The page tolvek-server names in its login answer.
  QString WelcomePage() const;
  // One goods picture's address: what the plain program fetches.
  QString OnePicture() const;

 private:
  BenchServer web_;
  QString folder_;
  bool ready_ = false;
};

// What a plain program (plain_download) pays to load the libcurl the table downloads with and make
// one GET of url: the growth of its peak resident memory, in MiB; nothing when it did not fetch url.
std::optional<double> PlainDownloadMiB(const QString& url);
