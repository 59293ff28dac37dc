#pragma once

#include <memory>

#include "match/match_records.h"
#include "platform/http/http_client.h"

namespace forms {
class Image;
}
namespace ui {
struct TableSurface;
}

namespace match {

struct MatchControls;
struct MatchPanels;

// The tournaments: their state, the download of the configuration file and the contents of the two
// panels. The panels themselves are controls of the table window, so the subsystem has no window
// of its own.
class Match {
 public:
  explicit Match(platform::HttpClient& http);
  ~Match();
  Match(const Match&) = delete;
  Match& operator=(const Match&) = delete;

  // Creates the tournament controls on the table surface.
  void Attach(const ui::TableSurface& s);
  MatchControls& controls() { return *controls_; }
  // The control the match buttons stand right above.
  void PlaceAgainst(const forms::Image& anchor) { anchor_ = &anchor; }
  const forms::Image& anchor() const { return *anchor_; }

  MatchState state;

  // The configuration file's download in flight (Inet1), 0 for none.
  platform::HttpClient::RequestId download = 0;
  void CancelDownload();
  platform::HttpClient& http() { return http_; }

 private:
  // Before the panels, which are built over them and go first.
  std::unique_ptr<MatchControls> controls_;
  const forms::Image* anchor_ = nullptr;

 public:
  // The panels' contents, built by the first layout; null before it.
  std::unique_ptr<MatchPanels> panels;

 private:
  platform::HttpClient& http_;
};

}  // namespace match
