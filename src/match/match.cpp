/*
 * Creates the tournament controls and ties the download to the object's lifetime: destruction
 * cancels a request in flight, whose callback refers to the Match.
 */
#include "match/match.h"

#include "match/match_controls.h"
#include "match/match_panels.h"
#include "ui/table_surface.h"

namespace match {

Match::Match(platform::HttpClient& http) : http_(http) {}

Match::~Match() { CancelDownload(); }

void Match::Attach(const ui::TableSurface& s) {
  controls_ = std::make_unique<MatchControls>(s.surface);
}

void Match::CancelDownload() {
  if (download != 0) http_.Cancel(download);
  download = 0;
}

}  // namespace match
