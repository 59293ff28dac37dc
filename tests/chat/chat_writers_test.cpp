// The bytes of every chat frame this client writes, as they reach the send ring.
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <functional>
#include <map>

#include "chat/chat.h"
#include "chat/chat_controls.h"
#include "chat/emoticon_picker.h"
#include "chat/quick_phrases.h"
#include "platform/text/gbk_codec.h"
#include "support/chat_scene.h"
#include "table/player/play_controls.h"
#include "table/seat_controls.h"
#include "table/table.h"

namespace chat {
namespace {

// Each of the five writers runs once publicly and once privately on a fresh scene, and each run
// must queue exactly one frame.
TEST(ChatWriters, EveryWriterFillsItsKindTargetLetterNumberAndName) {
  struct Case {
    const char* name;
    std::function<void(ChatScene&)> write;
    std::map<std::size_t, int> bytes;  // offset -> value; every other byte up to 259 is 0 or text/name
    std::size_t nameAt;                // where "me" stands, 0 for nowhere
  };
  const auto enter = [](ChatScene& s) { s.PressKey(13); };
  const auto sendButton = [](ChatScene& s) { s.c.table().play().AnNiu.Click(0); };
  // Row 1 is the second phrase, and byte 15 counts phrases from 1, so both phrase cases expect 2
  // there. In the same way emoticon cell 6 on page 1 goes out as 7.
  const auto plain = [](ChatScene& s) {
    HuifuForm& f = s.c.chat().huifu().Get();
    f.List2.ListIndex = 1;
    f.List2.DblClick();
  };
  const auto voiced = [](ChatScene& s) {
    HuifuForm& f = s.c.chat().huifu().Get();
    f.List1.ListIndex = 1;
    f.List1.DblClick();
  };
  const auto emoticon = [](ChatScene& s) {
    imgword1_Click(s.c);
    s.c.chat().frmBiaoqing().Get().ucAni_DBQ[6]->Click();
  };
  const Case kCases[] = {
      {"Enter", enter, {{3, 19}, {6, 4}, {9, 0}, {11, 0}, {13, 0}, {15, 0}}, 0},
      {"send button", sendButton, {{3, 19}, {6, 4}, {9, 0}, {11, 0}, {13, 0}, {15, 0}}, 0},
      {"plain phrase", plain, {{3, 19}, {6, 4}, {9, 2}, {11, 0}, {13, 'a'}, {15, 2}}, 219},
      {"voiced phrase", voiced, {{3, 19}, {6, 4}, {9, 1}, {11, 0}, {13, 0}, {15, 2}}, 219},
      {"emoticon", emoticon, {{3, 19}, {6, 4}, {9, 3}, {11, 0}, {13, 0}, {15, 7}, {16, 0}}, 217},
  };
  for (const Case& k : kCases) {
    for (const bool isPrivate : {false, true}) {
      SCOPED_TRACE(std::string(k.name) + (isPrivate ? " private" : " public"));
      ChatScene s;
      QTemporaryDir folder;
      s.c.programFolder = folder.path().toStdString();
      QFile ini(folder.filePath("chat.ini"));
      ASSERT_TRUE(ini.open(QIODevice::WriteOnly));
      ini.write("[Phrase1]\nnum=2\n1=a\n2=b\n[Phrase2]\nnum=2\n1=c\n2=d\n");
      ini.close();
      // The emoticon writer is refused at 1000 gold or less, so the scene needs more for that case
      // to queue a frame.
      s.c.table().state.Detail[0].gold = 5000;
      if (isPrivate) s.c.table().seats().Tou.Click(1);
      // The text is appended to what the box already holds. Replacing it would wipe the prefix
      // that the click on seat 1 put there, and the private run would turn public.
      s.c.chat().controls().Chat.Text = s.Box() + "x";
      k.write(s);
      const std::vector<protocol::CommandFrame> frames = s.QueuedFrames();
      ASSERT_EQ(frames.size(), 1u);
      const protocol::CommandFrame& f = frames[0];
      // A private run differs from the public one in byte 11 alone, which carries the seat bit of
      // seat 1 instead of 0.
      std::map<std::size_t, int> expected = k.bytes;
      if (isPrivate) expected[11] = s.c.table().state.Seats[1].SeatBit;
      for (const auto& [offset, value] : expected) EXPECT_EQ(f.u8(offset), value) << "byte " << offset;
      for (std::size_t at : {0, 1, 2, 4, 5, 7, 8, 10, 12, 14}) EXPECT_EQ(f.u8(at), 0) << "byte " << at;
      for (std::size_t at = 233; at < 260; ++at) EXPECT_EQ(f.u8(at), 0) << "byte " << at;
      // Both name offsets are read in every case, and the one not in use must come out empty. This
      // works because "me" is two bytes long: written at 217 it ends at 218, while a longer name
      // would spill into 219 and fail the second read.
      for (std::size_t at : {217, 219}) {
        EXPECT_EQ(f.gbkText(at, 16), at == k.nameAt ? "me" : "") << "name at " << at;
      }
    }
  }
}

}  // namespace
}  // namespace chat
