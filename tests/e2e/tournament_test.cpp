// A tournament on loopback: tolvek-server announces it; the client downloads and checks the
// configuration file, shows the list, signs up through the panel and, once the start began, shows
// its place in the ranking. An announce that names the table program replaces nothing.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QFile>
#include <QTemporaryDir>

#include "hand_moves.h"
#include "loopback_table.h"
#include "mainwindow/main_form.h"
#include "match/list_panel.h"
#include "match/match.h"
#include "match/match_panels.h"
#include "match/ranking_panel.h"
#include "table_player.h"

namespace {

using ::testing::ElementsAre;
using ::testing::EndsWith;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

// The client keeps the file in the configurations' folder of its program folder, the test
// program's: a file of an earlier run would spare the download.
struct NoTournamentFile {
  NoTournamentFile() { QFile::remove(path); }
  ~NoTournamentFile() { QFile::remove(path); }
  const QString path = QCoreApplication::applicationDirPath() + "/match/tournaments.xml";
};

QByteArray Md5OfFile(const QString& path) {
  QFile file(path);
  QCryptographicHash hash(QCryptographicHash::Md5);
  return file.open(QIODevice::ReadOnly) && hash.addData(&file) ? hash.result().toHex() : QByteArray();
}

TEST(TournamentOnLoopback, DownloadsTheFileSignsUpAndShowsItsPlaceOnceTheStartBegan) {
  const NoTournamentFile noFile;
  LoopbackTable table;
  // The start leaves time for the login, the download and the sign-up on a busy machine.
  ASSERT_TRUE(table.Start({"--seed", "1", "--tournament-start-seconds", "20", "--think-ms", "20"}));
  Client& c = table.client();
  match::MatchControls& m = c.mainForm().match;

  ASSERT_TRUE(table.WaitFor([&] { return c.match().state.matchConfigReady; }, "the tournament list"));
  EXPECT_EQ(table.server().StartingWith("tournament file fetched").size(), 1u);
  EXPECT_TRUE(QFile::exists(noFile.path)) << "the download is committed under the announced name";
  EXPECT_TRUE(m.ImgShowMatch.Visible);

  match::ImgShowMatch_MouseDown(c);
  ASSERT_TRUE(m.Pic_matchDetail.Visible);
  match::LblMathStart_Click(c, 0);
  ASSERT_TRUE(c.match().panels->ImgSign.Visible) << "the first match offers its sign-up";
  match::ImgSign_Click(c);
  ASSERT_TRUE(table.WaitFor([&] { return !table.server().StartingWith("tournament sign-up").empty(); },
                            "the sign-up at the server"));
  EXPECT_THAT(table.server().StartingWith("tournament sign-up"), ElementsAre(EndsWith("taken")));

  ASSERT_TRUE(table.WaitFor([&] { return m.ImgShowSort.Visible.value(); }, "the start, with the ranking button"));
  match::ImgShowSort_MouseDown(c);
  ASSERT_TRUE(m.Pic_sortDetail.Visible);
  ASSERT_TRUE(table.WaitFor([&] { return !c.match().panels->LblSortInfo[0].Caption.value().isEmpty(); },
                            "the own place in the ranking"));
  EXPECT_THAT(c.match().panels->LblSortInfo[0].Caption.value().toStdString(), HasSubstr("/1"))
      << "one player signed up";
  EXPECT_THAT(table.IllegalFrames(), IsEmpty());
}

// The server announces its configuration under the table program's name, with the right digest:
// the program file in the client's folder stays as it was, nothing is fetched, and the table plays
// its hand.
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
  Client& c = table.client();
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
