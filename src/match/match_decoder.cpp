/*
 * Applies one server command to MatchState and returns what the window must do about it as
 * DecodeEffects. DecodeMatchCommand picks a reader by command code and passes the message to its
 * handler; where a reader returns nothing, the state is left alone. Handlers find the CurMatch
 * record by match id and tell runs apart by start time. CurrentList fills the records,
 * LinkCurMatch ties them to the loaded definitions, and handlers that report a changed list call
 * splitMatchInfo first. AnnouncedGate and OnGate hold back commands that come before the feature
 * is ready.
 */
#include "match/match_decoder.h"

#include "match/time_texts.h"
#include "platform/text/gbk_codec.h"
#include "protocol/match_messages.h"

namespace match {
namespace {

using protocol::CommandCode;
using platform::text::DecodeGbk;

std::string StartText(std::uint32_t time) { return ClockText(time); }

// Whether a start lies after the record's current one, by the server seconds of both.
bool IsLater(std::uint32_t start, const CurMatchRec& rec) { return rec.startAt && start > *rec.startAt; }

// The text and the seconds must change together: the text identifies a run in later messages, the
// seconds serve order and countdowns.
void TakeStart(CurMatchRec& rec, std::uint32_t start) {
  rec.StratTime = StartText(start);
  rec.startAt = start;
}

// A further start becomes the current one.
void PromoteNextStart(MatchState& state, CurMatchRec& rec) {
  if (rec.NStratTime.empty()) return;
  rec.StratTime = rec.NStratTime;
  rec.startAt = rec.nextStartAt;
  rec.NextTime = rec.NNextTime;
  rec.NextTimeText = rec.NNextTimeText;
  rec.NStratTime.clear();
  rec.nextStartAt.reset();
  rec.NNextTimeText.clear();
  rec.NNextTime = 0;
  // The new run has not started and is not signed up for; the zero SignTick lets AutoSignUp
  // consider it.
  rec.CState = 0;
  rec.SignUp = 0;
  rec.SignTick = 0;
  SetCurMatchPrize(state, rec.CId, 0, "");
}

// Lets messages in while the configuration is still downloading, so records can fill before the
// definitions are there.
bool AnnouncedGate(const MatchState& state) { return state.matchDownloading || state.MatchEnabled; }

// Stricter than AnnouncedGate: the configuration must be ready too, and a command that comes
// earlier switches the feature off as well as being dropped.
bool OnGate(MatchState& state, DecodeEffects& effects) {
  if (state.MatchEnabled && state.matchConfigReady) return true;
  SwitchMatchOff(state, effects);
  return false;
}

// A result of 1 is a sign-up that went through; any other posts the notice without touching the
// record. An unknown match id posts nothing.
void SignUpAnswer(MatchState& state, const protocol::MatchSignUpAnswer& m, std::uint32_t now,
                  DecodeEffects& fx) {
  if (!OnGate(state, fx)) return;
  CurMatchRec* rec = state.Current(GetCurMatchIndex(state, static_cast<std::int32_t>(m.matchId)));
  if (rec == nullptr) return;
  const std::string s = StartText(m.startTime);
  if (m.result == 1) {
    const auto factor = static_cast<std::int32_t>(m.prizeFactor);
    if (rec->StratTime == s) {
      rec->SignNum = m.signUpCount;
      rec->SignUp = 1;
      rec->SignTick = now;
      SetCurMatchPrize(state, rec->CId, factor, s);
      splitMatchInfo(state);
      fx.listChanged = true;
    } else if (rec->NStratTime == s || (!rec->StratTime.empty() && IsLater(m.startTime, *rec))) {
      // The answer is for the further start or a later one, so that start becomes current: with a
      // current start of 10:00, an answer for 10:30 moves the record to 10:30, signed up and not
      // yet running.
      TakeStart(*rec, m.startTime);
      rec->SignUp = 1;
      rec->SignNum = m.signUpCount;
      rec->CState = 0;
      rec->SignTick = now;
      SetCurMatchPrize(state, rec->CId, factor, s);
    }
  }
  fx.notices.push_back("报名(" + s + ")：" + DecodeGbk(m.noticeGbk));
}

void SignUpCancel(MatchState& state, const protocol::MatchSignUpCancel& m, std::uint32_t now, DecodeEffects& fx) {
  if (!OnGate(state, fx)) return;
  CurMatchRec* rec = state.Current(GetCurMatchIndex(state, static_cast<std::int32_t>(m.matchId)));
  if (rec == nullptr) return;
  if (m.result == 1) {
    rec->SignUp = 0;
    // A nonzero SignTick also keeps AutoSignUp from signing up again for the start just cancelled.
    rec->SignTick = now;
    splitMatchInfo(state);
    fx.listChanged = true;
  }
  fx.notices.push_back(DecodeGbk(m.noticeGbk));
}

void OwnSignUps(MatchState& state, const protocol::MatchOwnSignUps& m, std::uint32_t now, const PanelView& view,
                DecodeEffects& fx) {
  if (state.Md5_Server.empty() || state.MatchDownUrl.empty()) {
    SwitchMatchOff(state, fx);
    return;
  }
  bool rankingButtonShown = view.rankingButtonShown;
  for (const protocol::OwnSignUp& entry : m.entries) {
    const auto id = static_cast<std::int32_t>(entry.matchId);
    CurMatchRec* rec = state.Current(GetCurMatchIndex(state, id));
    if (rec == nullptr) continue;
    rec->SignUp = 1;
    rec->SignTick = now;
    rec->CState = entry.state == protocol::kOwnSignUpRunning ? 1 : 0;
    const std::string s = StartText(entry.startTime);
    if (rec->StratTime.empty()) {
      TakeStart(*rec, entry.startTime);
    } else if (rec->StratTime != s) {
      // The record keeps the earlier start as current and the other as further. With 10:30
      // current, an entry for 10:00 pushes 10:30 back, while one for 11:00 becomes the further
      // start.
      if (rec->startAt && entry.startTime < *rec->startAt) {
        rec->NStratTime = rec->StratTime;
        rec->nextStartAt = rec->startAt;
        TakeStart(*rec, entry.startTime);
      } else {
        rec->NStratTime = s;
        rec->nextStartAt = entry.startTime;
      }
      rec->NNextTime = rec->NextTime;
      rec->NNextTimeText = rec->NextTimeText;
    }
    // The first running match in the message becomes the ranked one; if the button was showing
    // already, rankedMatchId keeps its match.
    if (!rankingButtonShown && rec->CState == 1) {
      rankingButtonShown = true;
      fx.showRankingButton = true;
      state.rankedMatchId = id;
    }
  }
  // Linking needs the loaded definitions; until then only the sign-ups above are recorded.
  if (state.matchDownloading || !state.matchConfigLoaded) return;
  splitMatchInfo(state);
  // Asked before LinkCurMatch, which fills in the indexes this looks at; afterwards the answer
  // would be no.
  const bool linking = NeedsLinking(state);
  if (LinkCurMatch(state)) {
    state.matchConfigReady = true;
    fx.showMatchButton = true;
    fx.listChanged = true;
    fx.listLinked = linking;
  } else {
    state.MatchEnabled = false;
    state.matchConfigReady = false;
  }
}

void StartOrEnd(MatchState& state, const protocol::MatchStartOrEnd& m, const PanelView& view, DecodeEffects& fx) {
  if (!AnnouncedGate(state)) return;
  const auto id = static_cast<std::int32_t>(m.matchId);
  CurMatchRec* rec = state.Current(GetCurMatchIndex(state, id));
  const std::string s = StartText(m.startTime);
  // A message about another start changes no record but still posts its notice and refreshes the
  // list.
  if (rec != nullptr && rec->StratTime == s) {
    rec->CState = m.state;
    state.matchEventState = m.state;
    if (m.state == protocol::kMatchStarts) {
      fx.notices.push_back(s + "比赛开始了！");
      rec->CLastFlg = false;
      rec->LChampPrize.clear();
      rec->LChampName.clear();
      rec->LStratTime.clear();
      if (rec->SignUp == 0) {
        // A run the player did not join gives up its start, so the record is free for the next
        // one. The 0 in matchEventState lets NextStart promote that start at once.
        rec->StratTime.clear();
        rec->startAt.reset();
        rec->SignTick = 0;
        state.matchEventState = 0;
      } else {
        rec->CState = 1;
        fx.showRankingButton = true;
        rec->MyStratTime.clear();
        rec->LPrize.clear();
        state.rankedMatchId = id;
        // The old ranking belongs to the previous run. An open panel is told to begin again, and a
        // refresh still pending is forgotten.
        rec->SortList.clear();
        if (view.rankingPanelShown) {
          fx.rankingRestarted = rec->StratTime;
          state.sortRequestTick = 0;
        }
      }
    } else if (m.state == protocol::kMatchEnds || m.state == protocol::kMatchEndsNoResult) {
      rec->SignUp = 0;
      rec->CState = 0;
      fx.hideRefreshButton = true;
      state.sortRequestTick = 0;
      rec->CLastFlg = false;
      if (m.state == protocol::kMatchEnds) {
        fx.notices.push_back(s + "比赛结束了！");
        fx.showRankingButton = true;
        state.rankedMatchId = id;
        // The finished run is kept: its start, count and prize are copied before the fields are
        // cleared and before PromoteNextStart sets the prize anew. Champion later compares
        // MyStratTime.
        rec->MyStratTime = rec->StratTime;
        rec->LSignNum = rec->SignNum;
        rec->SignNum = 0;
        rec->StratTime.clear();
        rec->startAt.reset();
        rec->LPrize = rec->Prize;
      } else {
        rec->SignNum = 0;
        fx.hideRankingButton = true;
        fx.hideRankingPanel = true;
        rec->MyStratTime.clear();
        rec->SortList.clear();
      }
      PromoteNextStart(state, *rec);
      fx.hideRankingCountdown = view.rankingPanelShown;
    }
  }
  fx.notices.push_back(DecodeGbk(m.noticeGbk));
  splitMatchInfo(state);
  fx.listChanged = true;
}

// Serves both the running place and the final result; final adds the end-of-run steps. A report
// for another start is ignored.
void OwnPlace(MatchState& state, const protocol::MatchOwnPlace& m, bool final, DecodeEffects& fx) {
  if (!AnnouncedGate(state)) return;
  const auto id = static_cast<std::int32_t>(m.matchId);
  const int index = GetCurMatchIndex(state, id);
  CurMatchRec* rec = state.Current(index);
  if (rec == nullptr || rec->StratTime != StartText(m.startTime)) return;
  // A place of 0 leaves the last known one standing, and the prize below is looked up with that.
  if (m.place > 0) rec->Place = static_cast<std::int16_t>(m.place);
  rec->CScore = m.score;
  state.rankedMatchId = id;
  fx.showRankingButton = true;
  fx.ownResultOf = index;
  if (!final) return;
  state.sortRequestTick = 0;
  fx.hideRefreshButton = true;
  std::string prize = PrizeForPlace(rec->Prize, rec->Place);
  if (prize.find_first_not_of(' ') != std::string::npos) {
    fx.notices.push_back("恭喜您在" + rec->StratTime + "开始的比赛中取得第" + std::to_string(rec->Place) + "名!");
    fx.notices.push_back("获得" + prize + "!");
  }
  fx.finalResult = true;
}

void Ranking(MatchState& state, const protocol::MatchRanking& m, const std::string& ownNickGbk,
             const PanelView& view, DecodeEffects& fx) {
  if (!AnnouncedGate(state)) return;
  const auto id = static_cast<std::int32_t>(m.matchId);
  const int index = GetCurMatchIndex(state, id);
  CurMatchRec* rec = state.Current(index);
  if (rec == nullptr || rec->StratTime != StartText(m.startTime)) return;
  state.rankedMatchId = id;
  // SortList is indexed by place: firstPlace 11 with 10 lines makes 21 elements and fills 11 to
  // 20. Resizing keeps the earlier places and cuts those after this page.
  if (!m.lines.empty()) rec->SortList.resize(m.firstPlace + m.lines.size());
  for (std::size_t k = 0; k < m.lines.size(); ++k) {
    const std::size_t place = m.firstPlace + k;
    rec->SortList[place] = {DecodeGbk(m.lines[k].nickGbk), static_cast<std::int32_t>(m.lines[k].score)};
    // Both nicknames are compared as GBK bytes, before decoding.
    if (m.lines[k].nickGbk == ownNickGbk) {
      rec->Place = static_cast<std::int16_t>(place);
      rec->CScore = m.lines[k].score;
    }
  }
  if (view.rankingPanelShown) {
    fx.rankingFirstPlace = m.firstPlace;
    fx.ownResultOf = index;
  }
}

void CurrentList(MatchState& state, const protocol::MatchCurrentList& m, DecodeEffects& fx) {
  if (state.Md5_Server.empty() || state.MatchDownUrl.empty() || !AnnouncedGate(state)) {
    SwitchMatchOff(state, fx);
    return;
  }
  // The new list replaces the old one whole, so the records lose their links to the definitions.
  // An entry without a start leaves StratTime empty, which AutoSignUp and RowCountdowns skip.
  state.CurMatch.clear();
  state.CurMatchShow.clear();
  if (m.entries.empty()) {
    state.MatchEnabled = false;
    fx.switchOff = true;
    return;
  }
  for (const protocol::CurrentMatch& entry : m.entries) {
    CurMatchRec rec;
    rec.CId = static_cast<std::int32_t>(entry.matchId);
    if (entry.startTime) TakeStart(rec, *entry.startTime);
    rec.NextTime = static_cast<std::int32_t>(entry.duration);
    rec.NextTimeText = DurationText(entry.duration);
    rec.JadeFactor = static_cast<std::int16_t>(entry.jadeFactor);
    state.CurMatch.push_back(std::move(rec));
  }
}

void NextStart(MatchState& state, const protocol::MatchNextStart& m, DecodeEffects& fx) {
  if (!AnnouncedGate(state)) {
    SwitchMatchOff(state, fx);
    return;
  }
  CurMatchRec* rec = state.Current(GetCurMatchIndex(state, static_cast<std::int32_t>(m.matchId)));
  if (rec == nullptr) return;
  rec->NStratTime = m.startTime ? StartText(*m.startTime) : std::string();
  rec->nextStartAt = m.startTime;
  rec->NNextTime = static_cast<std::int32_t>(m.duration);
  rec->NNextTimeText = DurationText(m.duration);
  // After a start, the further start waits until the current run ends. Otherwise it takes effect
  // now, and the old count is dropped because it belonged to the former start.
  if (state.matchEventState != protocol::kMatchStarts && !rec->NStratTime.empty()) {
    rec->SignNum = 0;
    PromoteNextStart(state, *rec);
  }
  state.matchEventState = 0;
  splitMatchInfo(state);
  fx.listChanged = true;
}

// A count for the current start also brings the prize factor; a count for any other start is kept
// in NSignNum.
void SignUpCount(MatchState& state, const protocol::MatchSignUpCount& m, DecodeEffects& fx) {
  if (CurMatchRec* rec = state.Current(GetCurMatchIndex(state, static_cast<std::int32_t>(m.matchId)))) {
    const std::string s = StartText(m.startTime);
    if (rec->StratTime == s) {
      rec->SignNum = m.count;
      SetCurMatchPrize(state, rec->CId, static_cast<std::int32_t>(m.prizeFactor), s);
    } else {
      rec->NSignNum = m.count;
    }
  }
  splitMatchInfo(state);
  fx.listChanged = true;
}

void PrizeBasis(MatchState& state, const protocol::MatchPrizeBasis& m, DecodeEffects& fx) {
  if (!SetCurMatchPrize(state, static_cast<std::int32_t>(m.matchId), static_cast<std::int32_t>(m.prizeFactor),
                        StartText(m.startTime))) {
    return;
  }
  splitMatchInfo(state);
  fx.listChanged = true;
}

void Champion(MatchState& state, const protocol::MatchChampion& m, DecodeEffects& fx) {
  CurMatchRec* rec = state.Current(GetCurMatchIndex(state, static_cast<std::int32_t>(m.matchId)));
  if (rec == nullptr) return;
  rec->LStratTime = StartText(m.startTime);
  rec->LChampName = DecodeGbk(m.nickGbk);
  rec->LChampPrize = DecodeGbk(m.prizeGbk);
  // Stops the countdown in RowCountdowns until StartOrEnd clears the flag.
  rec->CLastFlg = true;
  fx.notices.push_back("冠军(" + rec->LStratTime + ")：" + rec->LChampName);
  fx.notices.push_back("冠军奖励：" + rec->LChampPrize);
  fx.notices.push_back("下一场比赛开始接受报名!");
  fx.tickerLines.push_back(rec->LStratTime + "的比赛已经结束，玩家" + rec->LChampName + "夺得了冠军，获得了" +
                           rec->LChampPrize + "奖励！");
  // True when StartOrEnd recorded this same run as finished and the record already has a new start
  // to announce.
  if (rec->MyStratTime == rec->LStratTime && !rec->StratTime.empty()) {
    fx.tickerLines.push_back(rec->StratTime + "的比赛开始接受报名，请大家点击左上按钮参与报名！");
  }
  splitMatchInfo(state);
  fx.listChanged = true;
}

}  // namespace

// Clearing both MatchEnabled and matchDownloading closes AnnouncedGate, so later commands behind
// it are turned away until one is set again. The records stay.
void SwitchMatchOff(MatchState& state, DecodeEffects& effects) {
  state.MatchEnabled = false;
  state.matchConfigReady = false;
  state.matchDownloading = false;
  effects.switchOff = true;
}

// The first record stands for the list: an AllIndex of 0 or less means no definition is attached.
// An empty list needs none.
bool NeedsLinking(const MatchState& state) { return !state.CurMatch.empty() && state.CurMatch.front().AllIndex <= 0; }

// True means there are rows to show, not merely that linking succeeded. A record without a
// definition ends the linking with false. CurMatchName is overwritten per record, so it ends as
// the last one's name.
bool LinkCurMatch(MatchState& state) {
  if (state.CurMatch.empty()) return false;
  if (NeedsLinking(state)) {
    for (CurMatchRec& rec : state.CurMatch) {
      const int index = GetAllMatchIndex(state, rec.CId);
      rec.AllIndex = static_cast<std::int16_t>(index);
      const MatchDef* def = state.Definition(index);
      if (def == nullptr) return false;
      state.CurMatchName = def->MName;
      rec.mtype = def->mtype;
      SetCurMatchPrize(state, rec.CId, 0, "");
    }
    splitMatchInfo(state);
  }
  return !state.CurMatchShow.empty();
}

DecodeEffects DecodeMatchCommand(MatchState& state, const protocol::CommandFrame& frame, std::uint32_t now,
                                 const std::string& ownNickGbk, const PanelView& view) {
  DecodeEffects fx;
  switch (frame.commandCode()) {
    case CommandCode::MatchSignUp:
      if (const auto m = protocol::ReadMatchSignUpAnswer(frame)) SignUpAnswer(state, *m, now, fx);
      break;
    case CommandCode::MatchSignUpCancelled:
      if (const auto m = protocol::ReadMatchSignUpCancel(frame)) SignUpCancel(state, *m, now, fx);
      break;
    case CommandCode::MatchOwnSignUps:
      if (const auto m = protocol::ReadMatchOwnSignUps(frame); m && AnnouncedGate(state)) {
        OwnSignUps(state, *m, now, view, fx);
      }
      break;
    case CommandCode::MatchStartOrEnd:
      if (const auto m = protocol::ReadMatchStartOrEnd(frame)) StartOrEnd(state, *m, view, fx);
      break;
    case CommandCode::MatchOwnPlace:
    case CommandCode::MatchFinalResult:
      // Place is a 16-bit field, so a larger place is refused before the cast in OwnPlace.
      if (const auto m = protocol::ReadMatchOwnPlace(frame); m && m->place <= 32767) {
        OwnPlace(state, *m, frame.commandCode() == CommandCode::MatchFinalResult, fx);
      }
      break;
    case CommandCode::MatchRanking:
      if (const auto m = protocol::ReadMatchRanking(frame)) Ranking(state, *m, ownNickGbk, view, fx);
      break;
    case CommandCode::ServerTime:
      if (const auto seconds = protocol::ReadServerTime(frame); seconds && AnnouncedGate(state)) {
        // The report restarts the count: the old carry is dropped, the pending request is
        // answered, and clockStepDue makes ClockStep show the corrected time without waiting out a
        // second.
        state.ServerTime = static_cast<std::int32_t>(*seconds);
        state.timeRequestTick = 0;
        state.serverTimeTick = now;
        state.clockStepTick = now;
        state.clockCarryMs = 0;
        state.clockStepDue = true;
      }
      break;
    case CommandCode::MatchCurrentList:
      if (const auto m = protocol::ReadMatchCurrentList(frame)) CurrentList(state, *m, fx);
      break;
    case CommandCode::MatchNextStart:
      if (const auto m = protocol::ReadMatchNextStart(frame)) NextStart(state, *m, fx);
      break;
    case CommandCode::MatchSignUpCount:
      if (const auto m = protocol::ReadMatchSignUpCount(frame)) SignUpCount(state, *m, fx);
      break;
    case CommandCode::MatchPrizeBasis:
      if (const auto m = protocol::ReadMatchPrizeBasis(frame)) PrizeBasis(state, *m, fx);
      break;
    case CommandCode::MatchChampion:
      if (const auto m = protocol::ReadMatchChampion(frame)) Champion(state, *m, fx);
      break;
    case CommandCode::MatchAutoSignUpLead:
      // A lead of 0 turns AutoSignUp off.
      if (const auto lead = protocol::ReadAutoSignUpLead(frame)) state.signUpLead = static_cast<std::int32_t>(*lead);
      break;
    case CommandCode::GoodsOrMarquee:
      fx.tickerLines.push_back(DecodeGbk(protocol::ReadMarqueeText(frame)));
      break;
    default:
      break;  // 80 and the goods, gold and prize codes are routed elsewhere
  }
  return fx;
}

}  // namespace match
