/*
 * Advances the server's time between the server's own reports and turns each step into
 * ClockEffects: countdowns, automatic sign-ups, ticker captions and requests to send. ClockStep is
 * the way in; it moves ServerTime first, because AutoSignUp, RowCountdowns and Ticker all measure
 * against it through SecondsSinceStart. Results that belong to the state are written into
 * MatchState, while sending and drawing are left to the caller through the returned effects. A
 * ServerTime or serverTimeTick of 0 counts as no known time and stops the step.
 */
#include "match/match_clock.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "match/time_texts.h"
#include "match/utf8_characters.h"

namespace match {
namespace {

constexpr std::uint32_t kStepMs = 1000;
constexpr std::uint32_t kRefreshAfterMs = 15500;
constexpr std::uint32_t kResyncAfterMs = 180000;
constexpr std::uint32_t kTickerMs = 14500;
constexpr std::int32_t kPastStartSeconds = 3;  // shown for a start that passed or a run over time

// Whole values print without decimals, others with up to six significant digits: 12 gives "12",
// 12.5 gives "12.5". The 1e15 bound keeps the cast to 64 bits in range.
std::string NumberText(double value) {
  if (value == std::floor(value) && std::fabs(value) < 1e15) return std::to_string(static_cast<std::int64_t>(value));
  char text[32];
  std::snprintf(text, sizeof text, "%g", value);
  return text;
}

// Rounds up, so 61 seconds read as 2 minutes and 60 as 1.
std::int64_t MinutesUp(std::int64_t seconds) { return seconds / 60 + (seconds % 60 != 0 ? 1 : 0); }

void AutoSignUp(MatchState& state, std::uint32_t now, ClockEffects& fx) {
  if (state.signUpLead <= 0) return;
  for (CurMatchRec& rec : state.CurMatch) {
    if (rec.SignUp != 0 || rec.CState != 0 || rec.SignTick != 0 || rec.StratTime.empty()) continue;
    const auto elapsed = SecondsSinceStart(state, rec);
    if (!elapsed) continue;
    const std::int64_t toGo = -*elapsed;
    if (toGo >= 1 && toGo <= state.signUpLead) {
      fx.signUps.push_back(rec.CId);
      // A nonzero SignTick keeps the next step from asking again for the same start;
      // PromoteNextStart clears it for a new one.
      rec.SignTick = now;
    }
  }
}

// What the match-table view shows of a row signed up for; nothing for a state it does not know.
std::optional<TableViewLabels> TableViewOf(const CurMatchRec& row) {
  const std::string signUps = std::to_string(row.SignNum);
  switch (row.CState) {
    case 0:
      return TableViewLabels{.timeLineShown = true, .info0 = "", .info1 = signUps};
    case 1:
      return TableViewLabels{.timeLineShown = false, .info0 = StrDuration(row.LeftTime), .info1 = signUps};
    case 2:
      return TableViewLabels{.timeLineShown = true, .info0 = "", .info1 = ""};
    default:
      return std::nullopt;
  }
}

// LeftTime is renewed before TableViewOf reads it. When several rows are signed up for, the last
// one with a known state sets the view.
void RowCountdowns(MatchState& state, ClockEffects& fx) {
  for (CurMatchRec& row : state.CurMatchShow) {
    if (row.StratTime.empty() || row.CLastFlg) continue;
    if (const auto elapsed = SecondsSinceStart(state, row)) row.LeftTime = RowLeftTime(row, *elapsed);
    if (row.SignUp != 1) continue;
    if (auto view = TableViewOf(row)) fx.tableView = std::move(view);
  }
}

// Chooses the ticker's texts and shows the next one when due.
void Ticker(MatchState& state, std::uint32_t now, ClockEffects& fx) {
  const std::string title = "Tolvek" + state.CurMatchName;
  bool changed = false;
  // A different number of texts restarts the cycle and shows its first text at once; the same
  // number swaps the texts in place, so a changing countdown does not disturb the rotation.
  const auto setTexts = [&](std::vector<std::string> texts) {
    if (state.tickerTexts.size() != texts.size()) {
      state.tickerIndex = 0;
      changed = true;
    }
    state.tickerTexts = std::move(texts);
  };
  const CurMatchRec* running = nullptr;
  const CurMatchRec* signedUp = nullptr;
  for (const CurMatchRec& rec : state.CurMatch) {
    if (rec.SignUp == 1 && rec.CState == 1 && running == nullptr) running = &rec;
    if (rec.SignUp == 1 && signedUp == nullptr) signedUp = &rec;
  }
  if (running != nullptr) {
    const std::int64_t elapsed = SecondsSinceStart(state, *running).value_or(0);
    // NextTime is the length of the run: 1800 with 1695 seconds elapsed leaves 105, shown as 2
    // minutes. The floor of 1 keeps an overrun at 1 minute.
    const std::int64_t left = std::max<std::int64_t>(running->NextTime - elapsed, 1);
    setTexts({title, NumberText(running->CScore) + "积分",
              running->Place == 0 ? "无排名" : "第" + std::to_string(running->Place) + "名",
              "剩" + std::to_string(MinutesUp(left)) + "分结束", "点击查看排名"});
  } else if (signedUp != nullptr) {
    const std::int64_t toGo = std::max<std::int64_t>(-SecondsSinceStart(state, *signedUp).value_or(0), 1);
    setTexts({title, std::to_string(signedUp->SignNum) + "人已报名",
              "剩" + std::to_string(MinutesUp(toGo)) + "分开始", "点击查看详细"});
  } else if (state.tickerTexts.size() != 3) {
    std::string prize = "奖励丰富";
    if (const MatchDef* first = state.Definition(1); first != nullptr && !first->PrizeTable.empty()) {
      const std::string& text = first->PrizeTable.front().prize;
      if (text.find_first_not_of(' ') != std::string::npos) {
        prize = FirstCharacters(text, 5) + "...";
      }
    }
    setTexts({title, prize, "点击报名"});
  }
  if (!changed && now - state.tickerTick < kTickerMs) return;
  state.tickerTick = now;
  if (state.tickerTexts.size() < 3) return;
  const std::size_t index = state.tickerIndex % state.tickerTexts.size();
  fx.tickerCaption = state.tickerTexts[index];
  state.tickerIndex = static_cast<int>((index + 1) % state.tickerTexts.size());
}

}  // namespace

std::optional<std::int64_t> SecondsSinceStart(const MatchState& state, const CurMatchRec& rec) {
  if (!rec.startAt) return std::nullopt;
  return static_cast<std::int64_t>(state.ServerTime) - static_cast<std::int64_t>(*rec.startAt);
}

// Before the start a row counts down to it: e = -90 gives 90. While running, a NextTime of 1800
// and e = 600 give 1200. Any other state counts down to the start, then to the end, then up from
// the end, so e = 2000 gives 200.
std::int32_t RowLeftTime(const CurMatchRec& rec, std::int64_t e) {
  std::int64_t left = 0;
  if (rec.CState == 0) {
    left = e > 0 ? kPastStartSeconds : -e;
  } else if (rec.CState == 1) {
    left = e >= 0 && e <= rec.NextTime ? rec.NextTime - e : kPastStartSeconds;
  } else {
    left = e < 0 ? -e : e <= rec.NextTime ? rec.NextTime - e : e - rec.NextTime;
  }
  return static_cast<std::int32_t>(left);
}

ClockEffects ClockStep(MatchState& state, std::uint32_t now, const ClockView& view) {
  ClockEffects fx;
  if (!state.matchConfigReady || state.ServerTime == 0 || state.serverTimeTick == 0 || !view.loggedIn) return fx;
  // clockStepDue, set when a server time arrives, lets one step through without the one-second
  // wait.
  if (!state.clockStepDue && now - state.clockStepTick < kStepMs) return fx;
  state.clockStepDue = false;
  // The milliseconds a step does not count are carried to the next, so the clock keeps pace.
  const std::uint64_t elapsed = static_cast<std::uint64_t>(now - state.clockStepTick) + state.clockCarryMs;
  // With 300 ms carried, a step after 1700 ms adds 2 seconds and carries 0.
  state.ServerTime += static_cast<std::int32_t>(elapsed / kStepMs);
  state.clockCarryMs = static_cast<std::uint32_t>(elapsed % kStepMs);
  fx.stepped = true;
  fx.serverTimeText = DateTimeText(state.ServerTime);
  state.clockStepTick = now;
  if (state.sortRequestTick > 0 && now - state.sortRequestTick >= kRefreshAfterMs) {
    state.sortRequestTick = 0;
    fx.refreshReady = true;
  }
  AutoSignUp(state, now, fx);
  RowCountdowns(state, fx);
  if (view.matchButtonEnabled) Ticker(state, now, fx);
  // A request left unanswered is asked again, so a lost answer does not stop later resyncs.
  const bool unanswered = state.timeRequestTick != 0;
  if (view.listPanelShowsRows && ((!unanswered && now - state.serverTimeTick > kResyncAfterMs) ||
                                  (unanswered && now - state.timeRequestTick > kResyncAfterMs))) {
    // Raising the flag does not set timeRequestTick; until that is set, later steps raise it
    // again.
    fx.askServerTime = true;
  }
  return fx;
}

}  // namespace match
