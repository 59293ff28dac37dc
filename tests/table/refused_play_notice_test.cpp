#include "table/display/refused_play_notice.h"

#include <gtest/gtest.h>

#include "support/scene.h"
#include "support/screenshot.h"
#include "table/table.h"

namespace {

TEST(RefusedPlayNoticeTest, ShowsOverTheTableStaysWhereItWasAndClosesWithItsButton) {
  Scene s;
  mainwindow::MainForm& form = s.c.mainForm();
  form.Move(3000, 1500, 15360, 11520);
  table::ShowRefusedPlayNotice(s.c);
  table::ChuPaiForm& notice = s.c.table().ChuPai().Get();
  EXPECT_TRUE(notice.Visible);
  EXPECT_EQ(notice.Caption.value(), QStringLiteral("出牌非法"));
  const double left = form.Left + (form.Width - notice.Width) / 2;
  const double top = form.Top + (form.Height - notice.Height) / 2;
  EXPECT_NEAR(notice.Left, left, 1);
  EXPECT_NEAR(notice.Top, top, 1);

  // A second refusal, after the table window moved, keeps the notice in its place.
  form.Move(0, 0);
  table::ShowRefusedPlayNotice(s.c);
  EXPECT_NEAR(notice.Left, left, 1);
  EXPECT_TRUE(notice.Visible);

  // The window system gives it no frame: it carries its own border and a close button that shows.
  EXPECT_FALSE(notice.Image1.Picture.value().isNull());
  SaveScreenshot(notice, QStringLiteral(TOLVEK_TEST_OUTPUT_DIR "/refused_play_notice.png"));
  notice.Image1.Click();
  EXPECT_FALSE(notice.Visible);
  table::ShowRefusedPlayNotice(s.c);
  EXPECT_TRUE(s.c.table().ChuPai().Get().Visible);
}

}  // namespace
