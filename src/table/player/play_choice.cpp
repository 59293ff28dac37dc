#include "table/player/play_choice.h"

#include <array>
#include <vector>

#include "cards/beat_rule.h"
#include "cards/card_type.h"

namespace table {
namespace {

// One id per classified card: the first selected card of the same rank and suit not yet taken;
// 0 when none is left.
std::vector<std::uint8_t> CardIds(std::span<const cards::CardValue> selection,
                                  std::span<const cards::CardValue> played) {
  std::vector<bool> used(selection.size(), false);
  std::vector<std::uint8_t> ids;
  for (const cards::CardValue card : played) {
    std::uint8_t id = 0;
    for (std::size_t j = 0; j < selection.size(); ++j) {
      if (used[j] || !cards::SameCard(selection[j], card)) continue;
      used[j] = true;
      id = static_cast<std::uint8_t>(cards::CardId(selection[j]));
      break;
    }
    ids.push_back(id);
  }
  return ids;
}

}  // namespace

PlayChoice ChoosePlay(std::span<const cards::CardValue> raised, cards::PlayType formerType,
                      std::span<const cards::CardValue> formerCards) {
  PlayChoice choice;
  if (raised.empty()) return choice;
  // The classifier puts triples before pairs in the selection itself, as the ids must go out.
  std::vector<cards::CardValue> selection(raised.begin(), raised.end());
  cards::PlayBuffer PlayBuf;
  const cards::PlayType type = cards::GetCardType(selection, PlayBuf);
  if (type == cards::PlayType::Invalid) {
    choice.verdict = PlayVerdict::NotAPlay;
    return choice;
  }
  if (formerType != cards::PlayType::Invalid &&
      !cards::CanBeatPlay(selection, PlayBuf.type, formerCards, formerType)) {
    choice.verdict = PlayVerdict::TooWeak;
    return choice;
  }
  choice.verdict = PlayVerdict::Play;
  choice.play.answer = protocol::kPlayAnswer;
  choice.play.playType = static_cast<std::uint8_t>(cards::Code(type));
  choice.play.cardIds = CardIds(selection, PlayBuf.Cards());
  return choice;
}

}  // namespace table
