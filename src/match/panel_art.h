#pragma once

#include <QPixmap>

namespace match {

struct MatchPanels;

// The panels' backgrounds belong to the window's design: a dark plate with a light frame.
QPixmap PanelBackground(int width, int height);
// The finished run's box and the ranking panel carry on their backgrounds the captions of the values
// laid out on them, each on its value's line, left of it; drawn once the values are placed.
QPixmap ResultBoxBackground(const MatchPanels& p);
QPixmap RankingBackground(const MatchPanels& p);

}  // namespace match
