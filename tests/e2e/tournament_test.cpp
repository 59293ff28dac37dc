// One tournament on loopback, followed from its announcement to its end: tolvek-server announces it;
// the client downloads the configuration file and shows the list with the goods of the entry fee and
// the prizes, signs up through the panel; the start brings the running row with its countdown, the
// match button's texts of a run and the ranking; the end brings the final place, the champion and
// the finished run's box beside the next start. An announce that names the table program replaces
// nothing.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QCryptographicHash>
#include <QFile>
#include <QTemporaryDir>

#include "chat/chat.h"
#include "chat/talk_window.h"
#include "hand_moves.h"
#include "loopback_table.h"
#include "mainwindow/main_form.h"
#include "match/list_panel.h"
#include "match/match.h"
#include "match/match_controls.h"
#include "match/match_panels.h"
#include "match/ranking_panel.h"
#include "support/screenshot.h"
#include "table_player.h"

namespace {

using ::testing::Contains;
using ::testing::EndsWith;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::StartsWith;

// The lines of the chat history, where every notice goes.
std::vector<std::string> HistoryLines(Client& c) {
  const forms::ListBox& history = c.chat().Talk().Get().Text1;
  std::vector<std::string> lines;
  for (int i = 0; i < history.ListCount(); ++i) lines.push_back(history.List(i).toStdString());
  return lines;
}

std::string Text(const forms::Label& label) { return label.Caption.value().toStdString(); }

QByteArray Md5OfFile(const QString& path) {
  QFile file(path);
  QCryptographicHash hash(QCryptographicHash::Md5);
  return file.open(QIODevice::ReadOnly) && hash.addData(&file) ? hash.result().toHex() : QByteArray();
}

TEST(TournamentOnLoopback, OneStartFromItsAnnouncementToItsChampion) {
  // A program folder of its own: no configuration file of an earlier run spares the download.
  const QTemporaryDir programFolder;
  LoopbackTable table;
  table.programFolder = programFolder.path().toStdString();
  // The start begins once the test has seen the sign-up, and ends once it has seen the running start,
  // however long a busy machine takes for each; the times the client is told stay as given.
  ASSERT_TRUE(table.Start(
      {"--seed", "1", "--tournament-start-seconds", "5", "--tournament-cues", "--think-ms", "20"}));
  app::Program& c = table.client();
  match::MatchControls& m = c.match().controls();
  const match::MatchState& state = c.match().state;
  const QString screenshots = QStringLiteral(TOLVEK_TEST_OUTPUT_DIR);

  ASSERT_TRUE(table.WaitFor([&] { return state.matchConfigReady; }, "the tournament list"));
  EXPECT_EQ(table.server().StartingWith("tournament file fetched").size(), 1u);
  EXPECT_TRUE(m.ImgShowMatch.Visible);
  match::MatchPanels& p = *c.match().panels;
  EXPECT_EQ(p.ImgMatchListName.iCaption, "翡翠赛") << "the list title names the last tournament";

  match::ImgShowMatch_MouseDown(c);
  ASSERT_TRUE(m.Pic_matchDetail.Visible);
  match::LblMathStart_Click(c, 0);
  EXPECT_EQ(p.LblShowName.Caption, "PelsaTolvek欢乐赛");
  EXPECT_EQ(p.LblShowInfo[3].Caption, "100金币+1参赛券") << "the entry fee names its goods";
  EXPECT_EQ(p.LblPrizeInfo[0].Caption, "第1名: 5000金币+2张参赛券") << "the first prize names its goods";
  ASSERT_TRUE(p.ImgSign.Visible) << "the first match offers its sign-up";
  match::ImgSign_Click(c);
  ASSERT_TRUE(table.WaitFor([&] { return state.CurMatch.at(0).SignUp == 1; }, "the sign-up's answer"));
  EXPECT_THAT(table.server().StartingWith("tournament sign-up"), Contains(EndsWith("taken")));
  table.TellServer("tournament start");

  // The start: the row counts down to the end, the detail shows the time left, the match button
  // turns to the texts of a run, and the ranking shows the own place among the robots.
  ASSERT_TRUE(table.WaitFor([&] { return state.CurMatch.at(0).CState == 1; }, "the start"));
  ASSERT_TRUE(table.WaitFor([&] { return p.LblMathLeft[0].Caption.value().startsWith("距离结束时间："); },
                            "the running row's countdown"));
  EXPECT_TRUE(p.LblShowLeftTime.Visible);
  EXPECT_THAT(p.LblShowLeftTime.Caption.value().toStdString(), StartsWith("剩余时间："));
  EXPECT_THAT(state.tickerTexts, Contains("点击查看排名"));
  SaveTableScreenshot(c.mainForm(), static_cast<float>(c.window.ScaleX), screenshots, "match_running_list");

  ASSERT_TRUE(m.ImgShowSort.Visible);
  match::ImgShowSort_MouseDown(c);
  ASSERT_TRUE(m.Pic_sortDetail.Visible);
  ASSERT_TRUE(table.WaitFor([&] { return !state.CurMatch.at(0).SortList.empty(); }, "the ranking"));
  EXPECT_EQ(state.CurMatch.at(0).SortCount(), 5u) << "the four robots and the client";
  EXPECT_THAT(p.LblSortInfo[0].Caption.value().toStdString(), EndsWith("/5")) << "the own place among five";
  SaveTableScreenshot(c.mainForm(), static_cast<float>(c.window.ScaleX), screenshots, "match_running_ranking");
  table.TellServer("tournament end");

  // The end: the final place and its prize, the champion, and the finished run beside the next start.
  ASSERT_TRUE(table.WaitFor([&] { return state.CurMatch.at(0).CLastFlg; }, "the end and its champion"));
  const match::CurMatchRec& ended = state.CurMatch.at(0);
  const std::vector<std::string> lines = HistoryLines(c);
  EXPECT_THAT(lines, Contains(HasSubstr("比赛结束了！")));
  EXPECT_THAT(lines, Contains(HasSubstr("恭喜您在")));
  EXPECT_THAT(lines, Contains(HasSubstr("冠军奖励：5000金币+2张参赛券")));
  EXPECT_FALSE(ended.StratTime.empty()) << "the next start, announced at the start, takes over";
  match::ImgShowMatch_MouseDown(c);
  ASSERT_TRUE(m.Pic_matchDetail.Visible);
  EXPECT_TRUE(p.LMatchShow.Visible);
  EXPECT_EQ(Text(p.LblInfoLMatch[2]), "已结束");
  EXPECT_EQ(Text(p.LblInfoLMatch[3]), "第" + std::to_string(ended.Place) + "名");
  EXPECT_EQ(Text(p.LblInfoLMatch[6]), "5000金币+2张参赛券");
  SaveTableScreenshot(c.mainForm(), static_cast<float>(c.window.ScaleX), screenshots, "match_after_end");
  EXPECT_THAT(table.IllegalFrames(), IsEmpty());
}

TEST(TournamentOnLoopback, AnAnnounceNamingTheTableProgramLeavesItAndTheTablePlays) {
  QTemporaryDir folder;
  ASSERT_TRUE(folder.isValid());
  const QString program = folder.filePath("tolvek-table");
  ASSERT_TRUE(QFile::copy(TOLVEK_TABLE_PROGRAM, program));
  const QByteArray programMd5 = Md5OfFile(program);
  const QFile::Permissions programMode = QFile::permissions(program);
  ASSERT_TRUE(programMode & QFile::ExeOwner);

  LoopbackTable table;
  table.programFolder = folder.path().toStdString();
  ASSERT_TRUE(table.Start({"--seed", "1", "--turn-seconds", "4", "--think-ms", "20", "--wait-for-client",
                           "--tournament-start-seconds", "600", "--tournament-path", "/pelsa/tolvek-table"}));
  app::Program& c = table.client();
  ASSERT_TRUE(
      table.WaitFor([&] { return !c.match().state.MatchDownUrl.empty(); }, "the tournament announce"));
  EXPECT_FALSE(c.match().state.MatchEnabled);

  TablePlayer player(c);
  ASSERT_TRUE(player.PressStart()) << "the start button took no click";
  PlayHand(table, player, false);
  if (HasFailure()) return;
  EXPECT_EQ(Md5OfFile(program), programMd5);
  EXPECT_EQ(QFile::permissions(program), programMode);
  EXPECT_THAT(table.server().StartingWith("tournament file fetched"), IsEmpty());
  EXPECT_THAT(table.IllegalFrames(), IsEmpty());
}

}  // namespace
