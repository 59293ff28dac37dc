// The tournament panels on a client of the fake platform: their layout, the list with its pages and
// detail, the ranking with its pages and requests, the zoom, the drag and the keys.
#include "match/match_panels.h"

#include <gtest/gtest.h>

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFontMetrics>
#include <QTemporaryDir>
#include <tuple>

#include "match/list_panel.h"
#include "match/match.h"
#include "match/match_controls.h"
#include "match/match_config.h"
#include "match/match_layout.h"
#include "match/match_panel_events.h"
#include "match/panel_buttons.h"
#include "match/ranking_panel.h"
#include "match/sort_list.h"
#include "platform/forms/form.h"
#include "protocol/match_messages.h"
#include "rewards/reward_controls.h"
#include "rewards/rewards.h"
#include "support/event_helpers.h"
#include "support/fake_clock.h"
#include "support/font_check.h"
#include "support/hall_fixture.h"
#include "support/qt_printers.h"
#include "support/screenshot.h"

namespace match {
namespace {

using namespace protocol;

constexpr std::uint32_t kTen = 36000;  // 10:00:00 in server seconds
constexpr int kLeftButton = 1;

constexpr const char* kTwoRanks = "1;g:100|2-3;g:50";

// Six tournaments, ids 1 to 6, with the prize list.
QByteArray SixMatches(const QByteArray& pz) {
  QByteArray file = "<cfg><matchinfo n=\"6\">";
  for (int i = 1; i <= 6; ++i) {
    file += "<m" + QByteArray::number(i) + " id=\"" + QByteArray::number(i) + "\" na=\"cup" + QByteArray::number(i) +
            "\" rm=\"r\" mtype=\"1\" ex=\"g:100\" ut=\"50\" utl=\"10\" des=\"note\" rl=\"rules\" pz=\"" + pz + "\"/>";
  }
  return file + "</matchinfo></cfg>";
}

class MatchPanelsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(folder.isValid());
    s.c.programFolder = folder.path().toStdString();
    s.Connect();
    s.StartLoop();
  }
  void Decode(const CommandFrame& frame) { s.c.commandRoutes().Dispatch(s.c, frame); }
  // The configuration announced with its file in place, the prize list for each tournament, and the
  // list of the ids, one start a minute from 10:00, made ready.
  void MakeListReady(int count, const QByteArray& pz = kTwoRanks) {
    const QByteArray file = SixMatches(pz);
    ASSERT_TRUE(QDir(folder.path()).mkpath("match"));
    QFile out(folder.filePath("match/m.xml"));
    ASSERT_TRUE(out.open(QIODevice::WriteOnly));
    out.write(file);
    out.close();
    const std::string md5 = QCryptographicHash::hash(file, QCryptographicHash::Md5).toHex().toStdString();
    Decode(MakeMatchConfigAnnounceFrame({.md5Gbk = md5, .addressGbk = "http://host/m.xml", .roomBase = 0}));
    MatchCurrentList list;
    for (int i = 1; i <= count; ++i) {
      list.entries.push_back({.matchId = static_cast<std::uint32_t>(i),
                              .startTime = kTen + 60 * static_cast<std::uint32_t>(i),
                              .duration = 600});
    }
    Decode(MakeMatchCurrentListFrame(list));
    Decode(MakeMatchOwnSignUpsFrame({}));
    ASSERT_TRUE(state().matchConfigReady);
  }
  // The ids of the requests of the code the client wrote.
  std::vector<std::uint32_t> Requests(CommandCode code) {
    std::vector<std::uint32_t> ids;
    for (const CommandFrame& frame : s.SentOnceWritten()) {
      if (frame.commandCode() == code) ids.push_back(ReadRequestedMatchId(frame));
    }
    return ids;
  }
  // The list of MakeListReady with match 1 running and signed up, so the ranking opens for it.
  void MakeRankingReady() {
    MakeListReady(6);
    Decode(MakeMatchOwnSignUpsFrame({.entries = {{.matchId = 1, .startTime = kTen + 60, .state = kOwnSignUpRunning}}}));
    ASSERT_TRUE(m().ImgShowSort.Visible);
  }
  // Eleven places of match 1 in two frames of at most six lines.
  void SendElevenPlaces() {
    for (const std::uint16_t firstPlace : {1, 7}) {
      MatchRanking ranking{.matchId = 1, .startTime = kTen + 60, .firstPlace = firstPlace};
      for (int place = firstPlace; place <= std::min(firstPlace + 5, 11); ++place) {
        ranking.lines.push_back({"p" + std::to_string(place), 1000u - static_cast<std::uint32_t>(place)});
      }
      Decode(MakeMatchRankingFrame(ranking));
    }
  }
  // The champion of the run of the id that started at 10:00: a finished run's row follows the id's.
  void Champion(std::uint32_t id) {
    Decode(MakeMatchChampionFrame({.matchId = id, .startTime = kTen, .nickGbk = "best", .prizeGbk = "100"}));
  }
  MatchState& state() { return s.c.match().state; }
  MatchControls& m() { return s.c.match().controls(); }
  MatchPanels& p() { return *s.c.match().panels; }

  QTemporaryDir folder;
  HallScene s;
};

TEST_F(MatchPanelsTest, TheFirstLayoutBuildsFiveRowsAndEveryLayoutPutsTheContentsToRest) {
  MakeListReady(1);
  ASSERT_EQ(p().ImgMatch.Count(), 5);
  for (int r = 0; r < 5; ++r) EXPECT_DOUBLE_EQ(p().ImgMatch[r].Top.value(), 55 + 65 * r) << r;
  EXPECT_EQ(p().LblInfoLMatch.Count(), 7);
  EXPECT_EQ(p().LblShowTip[3].Caption, "报名费用：");
  const forms::Image& prizeRanking = s.c.rewards().controls().bt_prizesort;
  // Each picture button takes the size of its picture.
  for (const auto& [button, width, height] : {std::tuple{&m().ImgShowMatch, 95, 36}, std::tuple{&m().ImgShowSort, 95, 36},
                                              std::tuple{&p().ImgMatchListName, 85, 32}}) {
    EXPECT_DOUBLE_EQ(button->Width.value(), width);
    EXPECT_DOUBLE_EQ(button->Height.value(), height);
  }
  EXPECT_DOUBLE_EQ(m().ImgShowMatch.Top + m().ImgShowMatch.Height + 1, prizeRanking.Top.value());
  EXPECT_DOUBLE_EQ(m().ImgShowSort.Top + m().ImgShowSort.Height + 2, m().ImgShowMatch.Top.value());
  EXPECT_TRUE(m().moveWord1.Visible);

  p().LblMathName[2].Caption = QStringLiteral("old");
  m().ImgOpenMatchBtn.Left = 300;
  initMatchUI(s.c);
  EXPECT_EQ(p().ImgMatch.Count(), 5) << "the rows are built once";
  EXPECT_EQ(p().LblMathName[2].Caption, "");
  EXPECT_DOUBLE_EQ(m().ImgOpenMatchBtn.Left.value(), m().ImgShowMatch.Left + 94);
  EXPECT_EQ(m().ImgRefresh.Tag, "2");
  EXPECT_FALSE(m().ImgRefresh.Enabled);
}

// The own list links the records to their definitions, and the match button and the list title
// take the name of the last one.
TEST_F(MatchPanelsTest, TheOwnListNamesTheMatchButtonAndTheListTitle) {
  MakeListReady(6);
  EXPECT_EQ(m().ImgShowMatch.iCaption, "Tolvekcup6");
  EXPECT_EQ(p().ImgMatchListName.iCaption, "cup6");
}

// Names, the detail's title, the countdowns, the list's page label and two ranking texts are centred,
// the ranking's page label right-aligned; the finished run's box takes the alignment of the row
// labels it stands in for.
TEST_F(MatchPanelsTest, TheLayoutAlignsTheLabels) {
  MakeListReady(1);
  constexpr int kLeft = forms::Label::kLeftJustify;
  constexpr int kCentre = forms::Label::kCenter;
  struct Case {
    const char* name;
    const forms::Label& label;
    int alignment;
  };
  const Case kCases[] = {
      {"row name", p().LblMathName[0], kCentre},         {"last row name", p().LblMathName[4], kCentre},
      {"row countdown", p().LblMathLeft[0], kCentre},    {"last row countdown", p().LblMathLeft[4], kCentre},
      {"row start", p().LblMathStart[4], kLeft},         {"detail title", p().LblShowName, kCentre},
      {"detail countdown", p().LblShowLeftTime, kCentre}, {"list page", p().LblshowPage[0], kCentre},
      {"ranking page", p().LblshowPage[1], forms::Label::kRightJustify},
      {"gap to the leader", p().LblSortInfo[2], kCentre}, {"ranking countdown", p().LblSortInfo[3], kCentre},
      {"rules", p().LblSortInfo[4], kLeft},              {"result box name", p().LblInfoLMatch[0], kCentre},
      {"result box start", p().LblInfoLMatch[1], kLeft}, {"result box state", p().LblInfoLMatch[2], kCentre},
  };
  for (const Case& k : kCases) EXPECT_EQ(k.label.Alignment, k.alignment) << k.name;
}

// The panels' labels show the faces, sizes and weights their design and layout give, created rows
// and lines as their first element.
TEST_F(MatchPanelsTest, TheLabelsShowTheirDesignFonts) {
  MakeListReady(1);
  ExpectDesignFonts({
      {"row name", p().LblMathName[4], "MS Sans Serif", 13.5, true},
      {"detail title", p().LblShowName, "MS Sans Serif", 13.5, true},
      {"detail caption", p().LblShowTip[3], "宋体", 10},
      {"detail value", p().LblShowInfo[3], "宋体", 10},
      {"note", p().LblNote, "宋体", 10},
      {"prize line", p().LblPrizeInfo[0], "宋体", 10},
      {"countdown", p().LblShowLeftTime, "MS Sans Serif", 18},
      {"server clock", p().LblServerTime, "MS Sans Serif", 13.5},
      {"ranking clock", p().LblSortTime, "MS Sans Serif", 13.5},
      {"page", p().LblshowPage[1], "MS Sans Serif", 12},
      {"ranking text", p().LblSortInfo[3], "MS Sans Serif", 12},
      {"ranking note", p().LblSortInfo[4], "宋体", 10},
      {"overlay name", p().LblInfoLMatch[0], "MS Sans Serif", 13.5},
      {"overlay line", p().LblInfoLMatch[6], "宋体", 14},
  });
}

TEST_F(MatchPanelsTest, PagesOfFiveRowsClampAndNeverWrap) {
  MakeListReady(6);
  ImgShowMatch_MouseDown(s.c);
  ASSERT_TRUE(m().Pic_matchDetail.Visible);
  EXPECT_EQ(p().LblshowPage[0].Caption, "1/2");
  EXPECT_TRUE(m().ImgUppage[0].Visible && m().ImgDownpage[0].Visible && m().ImgUppage[0].Enabled);
  EXPECT_EQ(p().LblMathName[0].Caption, "PelsaTolvekcup1");
  EXPECT_EQ(p().LblShowName.Caption, "PelsaTolvekcup1") << "the detail of the page's first row";

  ImgUppage_Click(s.c, 0);
  EXPECT_EQ(m().Pic_matchDetail.Tag, "1") << "no page before the first";
  ImgDownpage_Click(s.c, 0);
  EXPECT_EQ(p().LblshowPage[0].Caption, "2/2");
  EXPECT_EQ(p().LblMathName[0].Caption, "PelsaTolvekcup6");
  EXPECT_FALSE(p().ImgMatch[1].Visible);
  ImgDownpage_Click(s.c, 0);
  EXPECT_EQ(m().Pic_matchDetail.Tag, "2") << "no page after the last";

  const PanelContext x = PanelsOf(s.c);
  for (const auto& [asked, shown] : {std::pair{0, 1}, {-3, 1}, {9, 2}}) {
    int page = asked;
    EXPECT_TRUE(InitCurMatchShow(x, page));
    EXPECT_EQ(page, shown) << asked;
  }
}

TEST_F(MatchPanelsTest, TheDetailOfAClickedRowSignsUpForItsMatch) {
  MakeListReady(3);
  ImgShowMatch_MouseDown(s.c);
  LblMathStart_Click(s.c, 2);
  EXPECT_EQ(p().LblShowName.Caption, "PelsaTolvekcup3");
  EXPECT_EQ(p().LblShowInfo[0].Caption, "10:03:00");
  EXPECT_EQ(p().LblShowInfo[1].Caption, "10-50");
  EXPECT_EQ(p().LblNote.Caption, "note");
  EXPECT_TRUE(p().ImgSign.Visible) << "a waiting match without sign-up offers it";
  EXPECT_FALSE(p().ImgShowSign.Visible);
  EXPECT_TRUE(p().LblPrizeInfo.Exists(1));
  EXPECT_TRUE(p().LblPrizeInfo[1].Visible);

  ImgSign_Click(s.c);
  EXPECT_FALSE(p().ImgSign.Enabled);
  EXPECT_EQ(p().ImgSign.Tag, "2");
  EXPECT_EQ(Requests(CommandCode::MatchSignUp), std::vector<std::uint32_t>{3});

  LblMathStart_Click(s.c, 4);  // a slot without a row changes nothing
  EXPECT_EQ(p().LblShowName.Caption, "PelsaTolvekcup3");
}

class MatchDetailScaleTest : public MatchPanelsTest, public ::testing::WithParamInterface<float> {};

// The note of a match stands below the detail lines, clear of the fee, on a small screen too.
TEST_P(MatchDetailScaleTest, TheNoteStandsBelowTheDetailLines) {
  s.c.window.ScaleX = s.c.window.ScaleY = GetParam();
  MakeListReady(3);
  ImgShowMatch_MouseDown(s.c);
  LblMathStart_Click(s.c, 0);
  ASSERT_EQ(p().LblNote.Caption, "note");
  EXPECT_GE(p().LblNote.Top.value(), p().LblShowInfo[3].Top + p().LblShowInfo[3].Height);
  EXPECT_LE(p().LblNote.Top + p().LblNote.Height, p().LblPrizeTip.Top.value());
}

// The prize heading keeps the caption and place of the layout but is never shown: the prize lines
// start 9 pixels under the note's box, 2 more on a small screen.
TEST_P(MatchDetailScaleTest, ThePrizeHeadingStaysHiddenAndThePrizeLinesStandUnderTheNote) {
  const double scale = GetParam();
  s.c.window.ScaleX = s.c.window.ScaleY = scale;
  MakeListReady(3);
  ImgShowMatch_MouseDown(s.c);
  ASSERT_TRUE(p().LblPrizeInfo[0].Visible);
  EXPECT_FALSE(p().LblPrizeTip.Visible);
  EXPECT_EQ(p().LblPrizeTip.Caption, "比赛奖励：");
  EXPECT_DOUBLE_EQ(p().LblPrizeInfo[0].Top.value(), p().LblNote.Top + p().LblNote.Height + 9 + (scale < 1 ? 2 : 0));
  EXPECT_DOUBLE_EQ(p().LblPrizeInfo[0].Left.value(), p().LblShowName.Left.value());
}

// As many prize ranks as a prize table keeps all stand inside the panel; ranks past them are not kept.
TEST_P(MatchDetailScaleTest, TheMostPrizeLinesATableKeepsStandInsideThePanel) {
  s.c.window.ScaleX = s.c.window.ScaleY = GetParam();
  QByteArray pz;
  for (int rank = 1; rank <= 12; ++rank) pz += QByteArray::number(rank) + ";g:" + QByteArray::number(rank) + "|";
  MakeListReady(1, pz);
  ImgShowMatch_MouseDown(s.c);
  const int lines = static_cast<int>(kMaxPrizeRows);
  ASSERT_TRUE(p().LblPrizeInfo.Exists(lines - 1));
  EXPECT_FALSE(p().LblPrizeInfo.Exists(lines));
  const forms::Label& last = p().LblPrizeInfo[lines - 1];
  EXPECT_TRUE(last.Visible);
  EXPECT_EQ(last.Caption, "第9名: 9金币");
  EXPECT_LE(last.Top + last.Height, kPanelHeight);
}

// The list and the ranking after runs ended, as a player sees them at both scales, saved into the
// build folder for people to look at: a run missed on the second row, one played to its end on the
// fourth, and the ranking of the played one.
TEST_P(MatchDetailScaleTest, FinishedRunsScreenshots) {
  const float scale = GetParam();
  s.c.window.ScaleX = s.c.window.ScaleY = scale;
  MakeListReady(4);
  Champion(1);
  constexpr std::uint32_t kPlayed = kTen + 180;
  Decode(MakeMatchOwnSignUpsFrame({.entries = {{.matchId = 3, .startTime = kPlayed, .state = kOwnSignUpRunning}}}));
  Decode(MakeMatchSignUpCountFrame({.matchId = 3, .startTime = kPlayed, .count = 12}));
  Decode(MakeMatchOwnPlaceFrame(CommandCode::MatchFinalResult,
                                {.matchId = 3, .startTime = kPlayed, .place = 2, .score = 50}));
  Decode(MakeMatchStartOrEndFrame({.matchId = 3, .startTime = kPlayed, .state = kMatchEnds}));
  Decode(MakeMatchChampionFrame({.matchId = 3, .startTime = kPlayed, .nickGbk = "best", .prizeGbk = "100"}));
  const QString folder = QStringLiteral(TOLVEK_TEST_OUTPUT_DIR);
  ImgShowMatch_MouseDown(s.c);
  ASSERT_EQ(p().LblInfoLMatch[3].Caption, "第2名");
  SaveTableScreenshot(s.c.mainForm(), scale, folder, "match_finished_list");
  ImgShowSort_MouseDown(s.c);
  ASSERT_TRUE(m().Pic_sortDetail.Visible);
  SaveTableScreenshot(s.c.mainForm(), scale, folder, "match_finished_ranking");
}

INSTANTIATE_TEST_SUITE_P(Scales, MatchDetailScaleTest, ::testing::Values(1.0f, 600.0f / 768));

// A command that rebuilds the list keeps the detail on its match, wherever its row went: a
// champion's result row of match 1 moves match 3 one row down.
TEST_F(MatchPanelsTest, TheDetailStaysOnItsMatchWhenTheListIsRebuilt) {
  MakeListReady(3);
  ImgShowMatch_MouseDown(s.c);
  LblMathStart_Click(s.c, 2);
  ASSERT_EQ(p().LblShowName.Caption, "PelsaTolvekcup3");
  Decode(MakeMatchChampionFrame({.matchId = 1, .startTime = kTen, .nickGbk = "best", .prizeGbk = "100"}));
  ASSERT_EQ(state().CurMatchShow.size(), 4u);
  EXPECT_EQ(p().LblShowName.Caption, "PelsaTolvekcup3");
  EXPECT_EQ(p().LblShowName.Tag, "4");
  EXPECT_EQ(p().LblShowInfo[0].Caption, "10:03:00");
}

// Every finished run's row names its match and its start as a current row does, the earlier of two
// on a page too, whose results the box of the later one does not hold; a click on it opens no detail.
TEST_F(MatchPanelsTest, EveryFinishedRunNamesItsMatchAndStartOnItsRow) {
  MakeListReady(3);
  Champion(1);
  Champion(2);
  s.c.mainForm().Visible = true;
  ImgShowMatch_MouseDown(s.c);
  ASSERT_EQ(state().CurMatchShow.size(), 5u);
  struct Line {
    const forms::Label& label;
    const char* text;
  };
  for (const Line& k : {Line{p().LblMathName[1], "PelsaTolvekcup1"}, Line{p().LblMathStart[1], "今天10:00:00"},
                        Line{p().LblMathLeft[1], "已结束"}}) {
    SCOPED_TRACE(k.text);
    EXPECT_EQ(k.label.Caption, k.text);
    EXPECT_EQ(m().Pic_matchDetail.widget()->childAt(k.label.widget()->geometry().center()), k.label.widget())
        << "shown, under no other control";
  }
  EXPECT_EQ(p().LblInfoLMatch[0].Caption, "PelsaTolvekcup2") << "the box holds the later run";
  const QString shown = p().LblShowName.Caption;
  ClickAt(p().LblMathStart[1].widget(), {2, 2});
  EXPECT_EQ(p().LblShowName.Caption, shown);
}

struct ResultBoxCase {
  const char* name;
  int matches;
  std::uint32_t finished;  // the id whose finished run the box shows
  int slot;                // the row the finished run takes
  bool fitsOnItsRow;
};
void PrintTo(const ResultBoxCase& k, std::ostream* os) { *os << k.name; }

class ResultBoxTest : public MatchPanelsTest, public ::testing::WithParamInterface<ResultBoxCase> {};

// The box of a finished run lies on its row where it fits; on a low row it rises until every line
// of it shows within the panel and the list's page buttons, when there are pages, take their clicks.
TEST_P(ResultBoxTest, TheBoxKeepsWithinThePanelAndClearOfThePageButtons) {
  const ResultBoxCase& k = GetParam();
  MakeListReady(k.matches);
  Champion(k.finished);
  s.c.mainForm().Visible = true;
  ImgShowMatch_MouseDown(s.c);
  const forms::PixelPictureBox& box = p().LMatchShow;
  ASSERT_TRUE(box.Visible);
  ASSERT_EQ(p().LblInfoLMatch[0].Caption, "PelsaTolvekcup" + QString::number(k.finished));
  const double rowTop = p().ImgMatch[k.slot].Top;
  if (k.fitsOnItsRow) {
    EXPECT_DOUBLE_EQ(box.Top.value(), rowTop);
  } else {
    EXPECT_LT(box.Top.value(), rowTop);
  }
  const bool paged = m().ImgDownpage[0].Visible;
  const double bottom = paged ? m().ImgDownpage[0].Top.value() : kPanelHeight;
  EXPECT_LE(box.Top + box.Height, bottom);
  for (int i = 0; i <= 6; ++i) {
    const forms::Label& line = p().LblInfoLMatch[i];
    EXPECT_LE(box.Top + line.Top + line.Height, bottom) << "line " << i;
  }
  for (const forms::Image* button : {&m().ImgUppage[0], &m().ImgDownpage[0]}) {
    if (!paged) break;
    const QRect place = button->widget()->geometry();
    EXPECT_EQ(m().Pic_matchDetail.widget()->childAt(place.center()), button->widget());
  }
}

INSTANTIATE_TEST_SUITE_P(Rows, ResultBoxTest,
                         ::testing::Values(ResultBoxCase{"second row", 1, 1, 1, true},
                                           ResultBoxCase{"fourth row of the only page", 4, 3, 3, false},
                                           ResultBoxCase{"fifth row with a page after it", 6, 4, 4, false}),
                         [](const ::testing::TestParamInfo<ResultBoxCase>& info) {
                           return std::to_string(info.param.slot + 1) + "thRowOf" +
                                  std::to_string(info.param.matches) + "Matches";
                         });

// The match button grows the panel out of itself in ten steps of the clock; a press during the
// growth is ignored, and the program's closing hides the panel at once.
TEST_F(MatchPanelsTest, TheZoomGrowsThePanelToTheCentreAndStopsAtTheClosing) {
  MakeListReady(1);
  const std::uint32_t start = s.p.clock.Ticks();
  bool pressedDuringZoom = false;
  const platform::TimerId timer = s.p.clock.StartTimer(50, [&] {
    if (pressedDuringZoom) return;
    pressedDuringZoom = true;
    ImgShowMatch_MouseDown(s.c);
  });
  ImgShowMatch_MouseDown(s.c);
  s.p.clock.StopTimer(timer);
  EXPECT_TRUE(pressedDuringZoom);
  EXPECT_GE(s.p.clock.Ticks() - start, 200u);
  EXPECT_TRUE(m().Pic_matchDetail.Visible) << "the press during the growth did not close it";
  EXPECT_DOUBLE_EQ(m().Pic_matchDetail.Width.value(), 620);
  const double surfaceWidth = s.c.mainForm().Pic1.Width.value() / forms::kTwipsPerPixel;
  EXPECT_DOUBLE_EQ(m().Pic_matchDetail.Left.value(), (surfaceWidth - 620) / 2);
  EXPECT_EQ(state().ShowMatchGuard, 0u);

  ImgShowMatch_MouseDown(s.c);
  EXPECT_FALSE(m().Pic_matchDetail.Visible);
  const platform::TimerId closing = s.p.clock.StartTimer(30, [&] { s.c.appClosing = true; });
  ImgShowMatch_MouseDown(s.c);
  s.p.clock.StopTimer(closing);
  EXPECT_FALSE(m().Pic_matchDetail.Visible);
  EXPECT_LT(m().Pic_matchDetail.Width.value(), 620);
}

TEST_F(MatchPanelsTest, APanelFollowsTheDragBeyondFivePixelsAndEscHidesIt) {
  MakeListReady(1);
  ImgShowMatch_MouseDown(s.c);
  const double left = m().Pic_matchDetail.Left;
  const double top = m().Pic_matchDetail.Top;
  Pic_matchDetail_MouseDown(s.c, kLeftButton, 100, 100);
  Pic_matchDetail_MouseMove(s.c, kLeftButton, 104, 96);
  EXPECT_DOUBLE_EQ(m().Pic_matchDetail.Left.value(), left) << "within 5 pixels both ways";
  Pic_matchDetail_MouseMove(s.c, kLeftButton, 120, 103);
  EXPECT_DOUBLE_EQ(m().Pic_matchDetail.Left.value(), left + 20);
  EXPECT_DOUBLE_EQ(m().Pic_matchDetail.Top.value(), top + 3);
  Pic_matchDetail_MouseUp(s.c, kLeftButton, 102, 101);
  EXPECT_DOUBLE_EQ(m().Pic_matchDetail.Left.value(), left + 22) << "the release applies the rest";
  Pic_matchDetail_MouseMove(s.c, kLeftButton, 150, 150);
  EXPECT_DOUBLE_EQ(m().Pic_matchDetail.Left.value(), left + 22) << "released: no drag";

  Pic_matchDetail_KeyDown(s.c, 'A');
  EXPECT_TRUE(m().Pic_matchDetail.Visible);
  Pic_matchDetail_KeyDown(s.c, 27);
  EXPECT_FALSE(m().Pic_matchDetail.Visible);
}

// The ranking of a running match: asked for once while a request is pending, shown ten places a
// page, paged without wrap-around.
TEST_F(MatchPanelsTest, TheRankingAsksOnceAndPagesTenPlaces) {
  MakeListReady(1);
  Decode(MakeMatchOwnSignUpsFrame({.entries = {{.matchId = 1, .startTime = kTen + 60, .state = kOwnSignUpRunning}}}));
  ASSERT_TRUE(m().ImgShowSort.Visible);
  ImgShowSort_MouseDown(s.c);
  ASSERT_TRUE(m().Pic_sortDetail.Visible);
  EXPECT_EQ(Requests(CommandCode::MatchRanking), std::vector<std::uint32_t>{1});
  EXPECT_TRUE(m().ImgRefresh.Visible);
  EXPECT_FALSE(m().ImgRefresh.Enabled);
  EXPECT_FALSE(m().ImgUppage[1].Visible) << "an empty ranking has no pages";
  EXPECT_EQ(p().LblSortInfo[2].Caption, "0");
  EXPECT_EQ(p().LblSortInfo[4].Caption, "比赛规则：rules");

  SendElevenPlaces();
  EXPECT_EQ(p().LblshowPage[1].Caption, "1/2");
  EXPECT_TRUE(m().ImgDownpage[1].Visible && m().ImgDownpage[1].Enabled);
  ImgDownpage_Click(s.c, 1);
  EXPECT_EQ(p().LblshowPage[1].Caption, "2/2");
  ImgDownpage_Click(s.c, 1);
  EXPECT_EQ(p().LblSortInfo[0].Tag, "2") << "no page after the last";
  ImgUppage_Click(s.c, 1);
  EXPECT_EQ(p().LblshowPage[1].Caption, "1/2");

  ImgShowSort_MouseDown(s.c);
  EXPECT_FALSE(m().Pic_sortDetail.Visible);
  ImgShowSort_MouseDown(s.c);
  EXPECT_TRUE(Requests(CommandCode::MatchRanking).empty()) << "the request of a moment ago is still pending";
  ImgDownpage_Click(s.c, 1);

  // Places beyond the first page count the pages anew and leave the page shown where it was.
  MatchRanking later{.matchId = 1, .startTime = kTen + 60, .firstPlace = 21};
  for (int place = 21; place <= 26; ++place) later.lines.push_back({"p" + std::to_string(place), 10});
  Decode(MakeMatchRankingFrame(later));
  EXPECT_EQ(p().LblshowPage[1].Caption, "2/3");
  EXPECT_EQ(p().LblshowPage[1].Tag, "3");
  EXPECT_EQ(p().LblSortInfo[0].Tag, "2");
  ImgRefresh_Click(s.c);
  EXPECT_EQ(Requests(CommandCode::MatchRanking), std::vector<std::uint32_t>{1}) << "the refresh asks anew";
}

// The values of the finished run's box and of the ranking stand beside their captions, which the
// panels' backgrounds carry on each value's line, left of it.
TEST_F(MatchPanelsTest, TheValuesOfTheResultBoxAndTheRankingStandBesideTheirCaptions) {
  MakeListReady(1);
  const QImage box = p().LMatchShow.Picture.value().toImage();
  const QImage ranking = p().sortBackground.toImage();
  struct Case {
    const char* name;
    const QImage& picture;
    const forms::Label& value;
  };
  const Case kCases[] = {
      {"own place", box, p().LblInfoLMatch[3]},        {"own prize", box, p().LblInfoLMatch[4]},
      {"champion", box, p().LblInfoLMatch[5]},         {"champion's prize", box, p().LblInfoLMatch[6]},
      {"ranked place", ranking, p().LblSortInfo[0]},   {"ranked score", ranking, p().LblSortInfo[1]},
      {"gap to the leader", ranking, p().LblSortInfo[2]}, {"ranked start", ranking, p().LblSortTime},
  };
  for (const Case& k : kCases) {
    const int top = static_cast<int>(k.value.Top);
    const int bottom = top + QFontMetrics(k.value.label()->font()).height();
    int lit = 0;  // pixels of text, light on the dark plate, in the 60 pixels before the value
    const int left = static_cast<int>(k.value.Left);
    for (int y = top; y < bottom; ++y) {
      for (int x = left - 60; x < left; ++x) lit += qGray(k.picture.pixel(x, y)) > 128;
    }
    EXPECT_GT(lit, 20) << k.name;
  }
}

// The next run starting while the ranking of the last one is open wipes the drawn ranking, puts the
// new start on the ranking's clock and closes the panel.
TEST_F(MatchPanelsTest, ANewStartWhileTheRankingIsOpenWipesItAndNamesTheStart) {
  MakeRankingReady();
  ImgShowSort_MouseDown(s.c);
  SendElevenPlaces();
  ASSERT_EQ(p().LblSortTime.Caption, "10:01:00");
  Decode(MakeMatchStartOrEndFrame({.matchId = 1, .startTime = kTen + 60, .state = kMatchEnds}));
  Decode(MakeMatchNextStartFrame({.matchId = 1, .startTime = kTen + 600, .duration = 600}));
  Decode(MakeMatchSignUpAnswerFrame({.matchId = 1, .startTime = kTen + 600, .result = 1, .signUpCount = 5}));
  ASSERT_TRUE(m().Pic_sortDetail.Visible);
  ASSERT_NE(m().Pic_sortDetail.Picture.value().toImage(), p().sortBackground.toImage());

  Decode(MakeMatchStartOrEndFrame({.matchId = 1, .startTime = kTen + 600, .state = kMatchStarts}));
  EXPECT_FALSE(m().Pic_sortDetail.Visible);
  EXPECT_EQ(p().LblSortTime.Caption, "10:10:00");
  EXPECT_TRUE(p().LblSortTime.Visible);
  EXPECT_EQ(m().Pic_sortDetail.Picture.value().toImage(), p().sortBackground.toImage()) << "the old ranking wiped";
}

// Each panel carries its own close button in its top right corner, above everything else drawn on
// the panel; a click on it hides that panel only.
TEST_F(MatchPanelsTest, EachPanelsCloseButtonSitsOnItAndHidesIt) {
  MakeRankingReady();
  s.c.mainForm().Visible = true;
  struct Case {
    int index;
    forms::PictureBox& panel;
    void (*open)(Client&);
  };
  for (const Case& k : {Case{1, m().Pic_matchDetail, ImgShowMatch_MouseDown},
                        Case{0, m().Pic_sortDetail, ImgShowSort_MouseDown}}) {
    SCOPED_TRACE(k.index);
    k.open(s.c);
    ASSERT_TRUE(k.panel.Visible);
    forms::Image& close = m().ImgCloseList[k.index];
    EXPECT_TRUE(close.widget()->isVisible());
    EXPECT_EQ(k.panel.widget()->childAt(592 + 10, 8 + 10), close.widget());
    EXPECT_DOUBLE_EQ(close.Width.value(), 21);
    EXPECT_DOUBLE_EQ(close.Height.value(), 21);
    ClickAt(close.widget(), {10, 10});
    EXPECT_FALSE(k.panel.Visible);
    EXPECT_FALSE(m().Pic_matchDetail.Visible || m().Pic_sortDetail.Visible);
  }
}

// The three panels as a player sees them, saved into the build folder for people to look at: the
// list with the first row's detail, the detail of a match signed up for, and a ranking of two pages.
TEST_F(MatchPanelsTest, Screenshots) {
  MakeRankingReady();
  const QString folder = QStringLiteral(TOLVEK_TEST_OUTPUT_DIR);
  ImgShowMatch_MouseDown(s.c);
  SaveTableScreenshot(s.c.mainForm(), 1.0f, folder, "match_list");
  LblMathStart_Click(s.c, 2);
  Decode(MakeMatchSignUpAnswerFrame({.matchId = 3, .startTime = kTen + 180, .result = 1, .signUpCount = 12}));
  SaveTableScreenshot(s.c.mainForm(), 1.0f, folder, "match_detail");
  ImgShowSort_MouseDown(s.c);
  SendElevenPlaces();
  SaveTableScreenshot(s.c.mainForm(), 1.0f, folder, "match_ranking");
}

TEST(SortList, PagesOfTenAndTheCorrectedFirstPlace) {
  FakeClock clock;
  forms::Form form{clock, forms::kPixelUnits};
  forms::PictureBox canvas(form, forms::kPixelUnits);
  QPixmap background(620, 400);
  background.fill(Qt::black);
  struct Case {
    int entries;
    int first;
    int drawnFirst;
    const char* label;
    bool paged;
  };
  for (const Case& k : {Case{10, 1, 1, "1/1", false}, Case{10, 10, 1, "1/1", false}, Case{11, 11, 11, "2/2", true},
                        Case{25, 11, 11, "2/3", true}, Case{25, 12, 21, "3/3", true}, Case{25, 30, 21, "3/3", true}}) {
    SCOPED_TRACE(k.entries * 100 + k.first);
    std::vector<SortEntry> list(static_cast<std::size_t>(k.entries) + 1);
    SortPageTexts texts;
    int first = k.first;
    EXPECT_EQ(DrawSortList(canvas, background, list, texts, first), k.paged);
    EXPECT_EQ(first, k.drawnFirst);
    EXPECT_EQ(texts.label, k.label);
  }
  SortPageTexts texts{"7", "8", "7/8"};
  int first = 1;
  EXPECT_FALSE(DrawSortList(canvas, background, {}, texts, first));
  EXPECT_EQ(texts.label, "7/8") << "an empty ranking leaves the texts";
}

}  // namespace
}  // namespace match
