/*
 * Keeps the tournament records: looks them up by id, resets the state, builds the display rows and
 * works out prize texts. Lookups turn an id into a 1-based index, with 0 for no match, and
 * Definition and Current turn that index into a pointer, or null for an index out of range.
 * Chaining the two therefore needs a single null check at the end.
 */
#include "match/match_records.h"

#include "match/utf8_characters.h"
#include "platform/text/number_text.h"

namespace match {
namespace {

using platform::text::ReadLeadingNumber;

template <typename Entry, typename Key>
int FirstIndex(const std::vector<Entry>& entries, std::int32_t id, Key key) {
  // Ids default to 0, so without this test a record whose id was never filled in would match.
  if (id == 0) return 0;
  for (std::size_t i = 0; i < entries.size(); ++i) {
    if (key(entries[i]) == id) return static_cast<int>(i + 1);
  }
  return 0;
}

// The first and last characters of a rank are taken as its wrapping and cut off by their length in
// bytes, as either may be multi-byte. "[4-10]" leaves "4-10", which covers 4, 7 and 10; "[4]"
// covers just 4. A text of two characters or fewer has nothing inside, and a second dash makes the
// range invalid.
bool RankCoversPlace(std::string_view rank, int place) {
  const std::vector<std::string_view> characters = Utf8Characters(rank);
  if (characters.size() <= 2) return false;
  const std::size_t from = characters.front().size();
  const std::string_view inner = rank.substr(from, rank.size() - from - characters.back().size());
  const std::size_t dash = inner.find('-');
  if (dash == std::string_view::npos) return ReadLeadingNumber(inner) == place;
  const std::string_view upper = inner.substr(dash + 1);
  if (upper.find('-') != std::string_view::npos) return false;
  return ReadLeadingNumber(inner.substr(0, dash)) <= place && ReadLeadingNumber(upper) >= place;
}

void ReplaceAll(std::string& text, const std::string& from, const std::string& to) {
  // An empty search text is found at every position, so the loop would never end.
  if (from.empty()) return;
  // The search goes on behind the inserted text, so a replacement that contains the search text is
  // not replaced again.
  for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size())) {
    text.replace(at, from.size(), to);
  }
}

}  // namespace

// The pointer goes into the vector and is valid until AllMatch is changed. An AllIndex of 0, not
// yet resolved, gives null.
const MatchDef* MatchState::Definition(int allIndex) const {
  if (allIndex < 1 || static_cast<std::size_t>(allIndex) > AllMatch.size()) return nullptr;
  return &AllMatch[static_cast<std::size_t>(allIndex - 1)];
}

CurMatchRec* MatchState::Current(int index) {
  if (index < 1 || static_cast<std::size_t>(index) > CurMatch.size()) return nullptr;
  return &CurMatch[static_cast<std::size_t>(index - 1)];
}

// Whatever is not carried over here falls back to its default, so a new MatchState field that must
// survive a reset needs a line of its own.
void initMatchData(MatchState& state) {
  MatchState fresh;
  fresh.ShowMatchGuard = state.ShowMatchGuard;
  fresh.ShowSortGuard = state.ShowSortGuard;
  fresh.G_MatchType = state.G_MatchType;
  fresh.G_MatchID = state.G_MatchID;
  fresh.MatchSeat = state.MatchSeat;
  fresh.RoomChips = std::move(state.RoomChips);
  state = std::move(fresh);
}

int GetAllMatchIndex(const MatchState& state, std::int32_t id) {
  return FirstIndex(state.AllMatch, id, [](const MatchDef& def) { return def.MId; });
}

int GetCurMatchIndex(const MatchState& state, std::int32_t id) {
  return FirstIndex(state.CurMatch, id, [](const CurMatchRec& rec) { return rec.CId; });
}

std::int16_t GetMatchTypeById(const MatchState& state, std::int32_t id) {
  for (const MatchDef& def : state.AllMatch) {
    if (def.MId == id) return def.mtype;
  }
  return 1;
}

// One record can give two rows. With a StratTime of "20:00:00", an LStratTime of "19:00:00" and
// CLastFlg set, the 20:00:00 row comes first with its flag cleared, then the 19:00:00 row with the
// flag set. The rows are copies, so later changes to CurMatch do not reach them until the next
// rebuild.
void splitMatchInfo(MatchState& state) {
  state.CurMatchShow.clear();
  for (const CurMatchRec& rec : state.CurMatch) {
    if (!rec.StratTime.empty()) {
      CurMatchRec row = rec;
      row.CLastFlg = false;
      state.CurMatchShow.push_back(std::move(row));
    }
    if (!rec.LStratTime.empty() && rec.CLastFlg) {
      CurMatchRec row = rec;
      row.StratTime = rec.LStratTime;
      row.CLastFlg = true;
      // The copied sign-up and running state belong to the current start, so the row of the
      // finished run clears them.
      row.SignUp = 0;
      row.CState = 0;
      row.SignNum = 0;
      state.CurMatchShow.push_back(std::move(row));
    }
  }
}

bool SetCurMatchPrize(MatchState& state, std::int32_t id, std::int32_t factor, const std::string& startText) {
  if (id < 1) return false;
  CurMatchRec* rec = state.Current(GetCurMatchIndex(state, id));
  if (rec == nullptr) return false;
  // An empty start text skips this check; any other must equal the record's current start.
  if (!startText.empty() && startText != rec->StratTime) return false;
  const MatchDef* def = state.Definition(rec->AllIndex);
  if (def == nullptr) return false;
  // Starting from the definition's table each time brings back the jade wording that an earlier
  // call replaced, so a new factor can be applied.
  rec->Prize = def->PrizeTable;
  const std::int64_t f = factor != 0 ? factor : rec->JadeFactor;
  for (PrizeRow& row : rec->Prize) {
    const double amount = ReadLeadingNumber(row.jade);
    if (amount <= 0) continue;
    // The cast drops the fraction: a factor of 3 and a jade of "1.5" give 4.5, stated as 4 pieces.
    // The wording is replaced only where the prize text repeats the jade text exactly.
    const auto pieces = static_cast<std::int64_t>(static_cast<double>(f) * amount);
    ReplaceAll(row.prize, "翡翠奖励×" + row.jade, std::to_string(pieces) + "个翡翠");
  }
  return true;
}

std::string PrizeForPlace(const PrizeTable& table, int place) {
  for (const PrizeRow& row : table) {
    if (RankCoversPlace(row.rank, place)) return row.prize;
  }
  return {};
}

}  // namespace match
