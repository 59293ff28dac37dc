#include "match/match.h"

#include "match/match_panels.h"

namespace match {

Match::Match(platform::HttpClient& http) : http_(http) {}

Match::~Match() { CancelDownload(); }

void Match::CancelDownload() {
  if (download != 0) http_.Cancel(download);
  download = 0;
}

}  // namespace match
