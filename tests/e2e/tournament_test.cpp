// A tournament on loopback: tolvek-server announces it; the client downloads and checks the
// configuration file, shows the list, signs up through the panel and, once the start began, shows
// its place in the ranking.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QFile>

#include "loopback_table.h"
#include "mainwindow/main_form.h"
#include "match/list_panel.h"
#include "match/match.h"
#include "match/match_panels.h"
#include "match/ranking_panel.h"

namespace {

using ::testing::ElementsAre;
using ::testing::EndsWith;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

// The client keeps the file in its program folder, the test program's: a file of an earlier run
// would spare the download.
struct NoTournamentFile {
  NoTournamentFile() { QFile::remove(path); }
  ~NoTournamentFile() { QFile::remove(path); }
  const QString path = QCoreApplication::applicationDirPath() + "/tournaments.xml";
};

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

}  // namespace
