/*
 * Drives the emoticon picker through its own controls and compares what leaves the client, what
 * the picker shows and what the sender's own player shows. A click on a cell passes a gold check
 * and a seven-second check before a line is sent, and a sent line closes the picker. Both checks
 * read state that the tests set directly: the gold of record 0 and the stamp DBQ_click_time,
 * measured against the fake clock. The later tests cover paging, private targets, hover pictures
 * and how the picker gives way to other windows and to clicks on the table.
 */
#include "chat/emoticon_picker.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>

#include "chat/chat.h"
#include "chat/chat_controls.h"
#include "chat/emoticon_players.h"
#include "chat/quick_phrases.h"
#include "chat/talk_window.h"
#include "protocol/chat_messages.h"
#include "resources/picture_loader.h"
#include "support/chat_scene.h"
#include "support/font_check.h"
#include "table/seat_controls.h"
#include "table/table.h"

namespace chat {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

class EmoticonPicker : public ::testing::Test, public ChatScene {
 protected:
  // The gold lies above the 1000 limit and the clock starts away from 0, because a stamp of 0
  // means that no emoticon was sent yet.
  EmoticonPicker() {
    c.table().state.Detail[0].gold = 5000;
    p.clock.SetTicks(100000);
  }
  BiaoqingForm& Picker() { return c.chat().frmBiaoqing().Get(); }
  void Open() {
    // imgword1_Click toggles the picker, so calling it while the picker is open would close it.
    if (!Picker().Visible) imgword1_Click(c);
  }
  void ClickCell(int cell) {
    // A sent emoticon hides the picker, so each click first makes sure that it is open.
    Open();
    Picker().ucAni_DBQ[cell]->Click();
  }
  SentLine Emoticon(int id, int target = 0) { return {"", target, protocol::kChatEmoticon, id}; }
  // What a player shows right after it loaded the picture resource: its first frame.
  QByteArray FirstFrame(int resource) {
    // AnimatedGIF gives back the current frame re-encoded, not the resource's bytes, so the
    // expected value has to pass through a player as well.
    controls::ucAniGIF player(scratch, p.http);
    player.LoadAnimatedGIF_Array(resources::LoadResData(resource, "GIF"));
    return player.AnimatedGIF.value();
  }

  forms::Form scratch{p.clock};
};

TEST_F(EmoticonPicker, GoldAtOrBelowAThousandIsRefusedWithANotice) {
  struct Case {
    std::int64_t gold;
    bool sent;
  };
  for (const Case k : {Case{1000, false}, Case{999, false}, Case{1001, true}}) {
    // Clears the stamp so that the seven-second check cannot decide a gold case.
    c.chat().state.DBQ_click_time = 0;
    c.table().state.Detail[0].gold = k.gold;
    ClickCell(0);
    if (k.sent) {
      EXPECT_THAT(SentLines(), ElementsAre(Emoticon(1))) << k.gold;
      EXPECT_FALSE(Picker().Visible) << k.gold;
    } else {
      EXPECT_THAT(SentLines(), IsEmpty()) << k.gold;
      EXPECT_TRUE(Picker().Visible) << "the picker stays open";
      EXPECT_EQ(c.chat().state.DBQ_click_time, 0u) << "no stamp";
      EXPECT_THAT(Sysmsg(0), ElementsAre(QStringLiteral("您的金币低于1000，不能发送表情!")));
      // Empties the ticker line, so that the next refusal again finds its notice standing alone.
      c.chat().controls().Sysmsg[0].Clear();
    }
  }
}

// The elapsed time has to be an unsigned 32-bit difference. 0xFFFFFF00 is 256 below the wrap, so
// 3000 ms later the clock reads 2744, smaller than the stamp, yet the gap must still count as 3000
// and block the second click.
TEST_F(EmoticonPicker, OneEmoticonInSevenSecondsAlsoAcrossTheTickWrap) {
  struct Case {
    const char* name;
    std::uint32_t stamp;
    std::uint32_t gap;
    bool sent;
  };
  const Case kCases[] = {
      {"6999 ms", 100000, 6999, false},
      {"7000 ms", 100000, 7000, true},
      {"3000 ms over the wrap", 0xFFFFFF00u, 3000, false},
      {"7000 ms over the wrap", 0xFFFFFF00u, 7000, true},
  };
  for (const Case& k : kCases) {
    c.chat().state.DBQ_click_time = 0;
    p.clock.SetTicks(k.stamp);
    ClickCell(0);
    EXPECT_THAT(SentLines(), ElementsAre(Emoticon(1))) << k.name << ": no stamp, no gate";
    p.clock.SetTicks(k.stamp + k.gap);
    ClickCell(1);
    // SentLines() returns only what was sent since its last call, so the first emoticon no longer
    // counts here.
    EXPECT_EQ(SentLines().size(), k.sent ? 1u : 0u) << k.name;
  }
}

// An emoticon's number is 8 * (page - 1) + cell + 1, and its picture resource is 999 plus that
// number. Cell 1 on page 3 is therefore emoticon 18 with resource 1017. It is the last one, so
// cell 2 is blank.
TEST_F(EmoticonPicker, PagesNumberTheEmoticonsAndABlankCellSendsNothingButTakesTheStamp) {
  Open();
  Picker().Cmd_Dnp.Click();
  Picker().Cmd_Dnp.Click();
  EXPECT_EQ(Picker().Lbl_Dcp.Caption.value(), "3");
  EXPECT_TRUE(ShowsDesignFont(Picker().Lbl_Dcp, "宋体", 10.5));
  EXPECT_FALSE(Picker().Cmd_Dnp.Enabled);
  EXPECT_TRUE(ShowsPicture(Picker().Cmd_Dnp, 1099));
  EXPECT_EQ(Picker().ucAni_DBQ[1]->AnimatedGIF.value(), FirstFrame(1017));
  EXPECT_TRUE(Picker().ucAni_DBQ[2]->AnimatedGIF.value().isEmpty());

  ClickCell(2);
  EXPECT_THAT(SentLines(), IsEmpty());
  EXPECT_NE(c.chat().state.DBQ_click_time, 0u);
  p.clock.Advance(7000);
  // Number 18 also proves that the blank click left the picker open on page 3: a reopened picker
  // would start at page 1 and send 2.
  ClickCell(1);
  EXPECT_THAT(SentLines(), ElementsAre(Emoticon(18)));
  controls::ucAniGIF& own = *c.chat().emoticons().ucAni_BBQS[0];
  EXPECT_TRUE(own.Visible);
  EXPECT_EQ(own.AnimatedGIF.value(), FirstFrame(1017));
  EXPECT_NEAR(own.Left, 510, 0.5);
  EXPECT_NEAR(own.Top, 441, 0.5);
  EXPECT_TRUE(c.chat().state.DBQS_flag);

  // Reopened, the picker starts at page 1 again.
  Open();
  // The button closes the open picker here, so that the next Open() really reopens it.
  imgword1_Click(c);
  Open();
  EXPECT_EQ(Picker().Lbl_Dcp.Caption.value(), "1");
  EXPECT_FALSE(Picker().Cmd_Dpp.Enabled);
  EXPECT_TRUE(ShowsPicture(Picker().Cmd_Dpp, 1095));
  EXPECT_TRUE(ShowsPicture(Picker().Cmd_Dnp, 1096));
  for (int cell = 0; cell < 8; ++cell) EXPECT_EQ(Picker().ucAni_DBQ[cell]->AnimatedGIF.value(), FirstFrame(1000 + cell));
}

TEST_F(EmoticonPicker, APendingPrefixMakesOneEmoticonPrivate) {
  // The click on seat 3 leaves a prefix pending. The first emoticon uses it up, so the second one,
  // 7000 ms later, is public again.
  c.table().seats().Tou.Click(3);
  const int target = c.table().state.Seats[3].SeatBit;
  ClickCell(4);
  EXPECT_THAT(SentLines(), ElementsAre(Emoticon(5, target)));
  EXPECT_EQ(c.chat().state.chatPrefix, "");
  p.clock.Advance(7000);
  ClickCell(4);
  EXPECT_THAT(SentLines(), ElementsAre(Emoticon(5)));
}

TEST_F(EmoticonPicker, TheButtonClosesTheOtherChatWindowsAndTheHoverComesBackOverThePanel) {
  c.chat().Talk().Get().Show();
  imgword2_Click(c);
  imgword1_Click(c);
  EXPECT_FALSE(c.chat().Talk().Get().Visible);
  EXPECT_FALSE(c.chat().huifu().Get().Visible);
  EXPECT_TRUE(Picker().Visible);

  forms::Image& next = Picker().Cmd_Dnp;
  next.MouseMove(0, 0, 0, 0);
  EXPECT_TRUE(ShowsPicture(next, 1098));
  // Turning the page draws the normal picture but leaves the hover mark set, so a further move
  // over the button changes nothing. Only a move over the panel clears the mark and lets the hover
  // picture return.
  next.Click();
  EXPECT_TRUE(ShowsPicture(next, 1096)) << "the page change shows the normal picture";
  next.MouseMove(0, 0, 0, 0);
  EXPECT_TRUE(ShowsPicture(next, 1096)) << "still marked hovered";
  Picker().MouseMove(0, 0, 0, 0);
  next.MouseMove(0, 0, 0, 0);
  EXPECT_TRUE(ShowsPicture(next, 1098));
}

TEST_F(EmoticonPicker, ClicksOnTheTableHideThePhrasesAndThePickerWithoutCreatingThem) {
  struct Case {
    const char* name;
    std::function<void(mainwindow::MainForm&)> act;
    bool pickerHides;
  };
  const Case kCases[] = {
      {"click on the table surface", [](mainwindow::MainForm& f) { f.Pic1.Click(); }, true},
      {"click on the table window", [](mainwindow::MainForm& f) { f.Pic2.Click(); }, true},
      {"press on the table surface", [](mainwindow::MainForm& f) { f.Pic1.MouseDown(1, 0, 10, 10); }, false},
  };
  for (const Case& k : kCases) {
    c.chat().huifu().Get().Show();
    Picker().Show();
    k.act(c.mainForm());
    EXPECT_FALSE(c.chat().huifu().Get().Visible) << k.name;
    EXPECT_EQ(Picker().Visible, !k.pickerHides) << k.name;

    // With both windows unloaded the same action must not bring them back. Loaded() is asked
    // because Get() would itself create the window.
    c.chat().huifu().Unload();
    c.chat().frmBiaoqing().Unload();
    k.act(c.mainForm());
    EXPECT_FALSE(c.chat().huifu().Loaded()) << k.name;
    EXPECT_FALSE(c.chat().frmBiaoqing().Loaded()) << k.name;
  }
}

}  // namespace
}  // namespace chat
