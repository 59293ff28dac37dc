#pragma once

#include <QPixmap>
#include <QString>
#include <cstddef>
#include <vector>

#include "match/match_records.h"

namespace forms {
class PictureBox;
}

namespace match {

inline constexpr int kSortRowsPerPage = 10;

// The pages of a ranking of so many places.
int SortPageCount(std::size_t places);

// The page texts of a drawn ranking.
struct SortPageTexts {
  QString page;
  QString pages;
  QString label;  // page "/" pages
};

// Draws one page of ten places of the ranking (element k is place k) over the background into the
// canvas, from `first`, which is corrected to the first place of the last page unless it starts a
// page below the last place. An empty ranking shows the bare background, leaves the texts and
// returns false; otherwise true when there is more than one page.
bool DrawSortList(forms::PictureBox& canvas, const QPixmap& background, const std::vector<SortEntry>& list,
                  SortPageTexts& texts, int& first);

}  // namespace match
