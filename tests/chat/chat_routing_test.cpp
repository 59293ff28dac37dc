/*
 * Routes chat frames into a scene and checks what each kind sets off. Frames with certain
 * sub-codes go to the props plug-in; the others are treated as chat and reach the history, the
 * ticker, the blinking chat button, an emoticon or a voice file. The sender's seat bit, or the
 * login name if there is one, decides whether a line counts as the player's own, so the tests
 * first give seat 0 its own bit.
 */
#include "chat/chat_routing.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "chat/chat.h"
#include "chat/talk_window.h"
#include "platform/text/gbk_codec.h"
#include "props/props.h"
#include "protocol/chat_messages.h"
#include "resources/sound_player.h"
#include "support/mock_props_plugin.h"
#include "support/scene.h"
#include "table/table.h"

namespace chat {
namespace {

using ::testing::_;

// Starts from a chat frame of another seat and sets only the sub-code, a big-endian number at
// offset 236. If such a frame were taken for chat, the button would blink.
protocol::CommandFrame PluginFrame(std::uint32_t subCode) {
  protocol::CommandFrame frame = protocol::MakeChatMessageFrame({.seatBit = 2});
  frame.setU32be(236, subCode);
  return frame;
}

TEST(ChatRouting, PluginFramesGoToALoadedPluginAndAreDroppedWithoutOne) {
  // The plug-in counts as loaded only for states above 0, so -1 and 0 must drop both frames
  // although a plug-in object is present.
  for (int state : {-1, 0, 1, 2}) {
    Scene s;
    auto plugin = std::make_unique<MockPropsPlugin>();
    // Has to be set before the pointer is moved into the scene. The call count is verified when
    // the mock is destroyed along with the scene, at the end of each round.
    EXPECT_CALL(*plugin, Rec_MSG(_)).Times(state > 0 ? 2 : 0);
    s.c.setPropsPlugin(std::move(plugin));
    s.c.props().state.Prop_State = state;
    s.c.table().state.Seats[0].SeatBit = Scene::kOwnSeatBit;
    RouteChatFrame(s.c, PluginFrame(272));
    RouteChatFrame(s.c, PluginFrame(260));
    EXPECT_FALSE(s.c.chat().state.chatBlinkOn) << "a plug-in frame is no chat line";
  }
}

// A line of another seat starts the blinking and resets its tick count. An emoticon that can be
// shown sets the same 8 remaining blinks but leaves the button's blink flag off, and the player's
// own line does neither.
TEST(ChatRouting, ALineOfAnotherSeatMakesTheChatButtonBlink) {
  struct Case {
    const char* name;
    protocol::ChatMessage line;
    std::uint32_t subCode;
    bool blinks;
    bool emoticon;
  };
  const Case kCases[] = {
      {"typed line of seat bit 2", {.seatBit = 2}, 0, true, false},
      {"sub-code 273 is a chat line", {.seatBit = 2}, 273, true, false},
      {"own line", {.seatBit = Scene::kOwnSeatBit}, 0, false, false},
      {"own login name wins over byte 6", {.seatBit = 2, .senderLoginName = "me"}, 0, false, false},
      {"emoticon of another seat",
       {.seatBit = 2, .kind = protocol::kChatEmoticon, .number = 5},
       0,
       false,
       true},
      {"emoticon id 19 shows nothing",
       {.seatBit = 2, .kind = protocol::kChatEmoticon, .number = 19},
       0,
       false,
       false},
  };
  for (const Case& k : kCases) {
    Scene s;
    s.c.table().state.Seats[0] = {.name = "me", .SeatBit = Scene::kOwnSeatBit};
    // A starting value other than 0 makes a reset visible: it drops to 0 when a line blinks and
    // stays 5 otherwise.
    s.c.chat().state.blinkTicks = 5;
    protocol::CommandFrame frame = protocol::MakeChatMessageFrame(k.line);
    frame.setU32be(236, k.subCode);
    RouteChatFrame(s.c, frame);
    EXPECT_EQ(s.c.chat().state.chatBlinkOn, k.blinks) << k.name;
    EXPECT_EQ(s.c.chat().state.chatBlinkLeft, k.blinks || k.emoticon ? 8 : 0) << k.name;
    EXPECT_EQ(s.c.chat().state.blinkTicks, k.blinks ? 0 : 5) << k.name;
    EXPECT_EQ(s.c.chat().state.DBQS_flag, k.emoticon) << k.name;
  }
}

// Lines of other seats are filtered, the player's own are not. In a private line to this client
// the player's nickname is replaced by the word for "you"; with target 8 the line is for someone
// else and stays as it is.
TEST(ChatDisplay, LinesGoIntoTheHistoryAndTheTickerAsTheirSeatAllows) {
  struct Case {
    const char* name;
    std::uint8_t seatBit;
    std::uint8_t privateTarget;
    std::string text;
    QString shown;
  };
  // The filter makes one pass: cutting the word out of the middle of the second text leaves the
  // same word behind, and it is not cut again. It also tells capitals from small letters, so only
  // the second half of the third text goes.
  const Case kCases[] = {
      {"own line unfiltered", Scene::kOwnSeatBit, 0, "我说他妈的", QStringLiteral("我说他妈的")},
      {"a removal forms no new word", 2, 0, "他妈他妈的的", QStringLiteral("他妈的")},
      {"capitals pass", 2, 0, "SHIT shit", QStringLiteral("SHIT ")},
      {"private to me", 2, Scene::kOwnSeatBit, "甲对我说 ：hi", QStringLiteral("甲对你说 ：hi")},
      {"private to another seat", 2, 8, "甲对我说 ：hi", QStringLiteral("甲对我说 ：hi")},
      {"text stays plain", 2, 0, "<b>x</b>", QStringLiteral("<b>x</b>")},
  };
  for (const Case& k : kCases) {
    Scene s;
    s.c.table().state.Seats[0] = {.name = "me", .SeatBit = Scene::kOwnSeatBit};
    s.c.table().state.Detail[0].username = platform::text::EncodeGbk("我");
    RouteChatFrame(s.c, protocol::MakeChatMessageFrame({.seatBit = k.seatBit,
                                                        .privateTarget = k.privateTarget,
                                                        .textGbk = platform::text::EncodeGbk(k.text)}));
    EXPECT_THAT(s.Sysmsg(0), ::testing::ElementsAre(k.shown)) << k.name;
    // The history puts a blank in front of the line, the ticker does not.
    EXPECT_EQ(s.c.chat().Talk().Get().Text1.List(0), " " + k.shown) << k.name;
  }
}

TEST(ChatDisplay, OddFramesShowOnlyWhatTheyHold) {
  // A private line to this client while its own nickname is still empty replaces nothing.
  Scene s;
  s.c.table().state.Seats[0] = {.name = "me", .SeatBit = Scene::kOwnSeatBit};
  RouteChatFrame(s.c, protocol::MakeChatMessageFrame(
                          {.seatBit = 2, .privateTarget = Scene::kOwnSeatBit, .textGbk = "ab"}));
  EXPECT_THAT(s.Sysmsg(0), ::testing::ElementsAre("ab"));

  // A double-byte character at 215 takes 216 as its trail and shows whole.
  protocol::CommandFrame full = protocol::MakeChatMessageFrame({.seatBit = 2});
  const std::string wide = platform::text::EncodeGbk("中");
  // The loop fills offsets 16 to 215 with two-byte characters, so the single bytes have to be set
  // after it. The 'a' at 214 shifts the pairing by one: without it the lead byte at 214 would take
  // 215 as its trail, and no character would start at 215.
  for (std::size_t at = 16; at < 216; at += 2) full.setBytes(at, std::vector<std::uint8_t>(wide.begin(), wide.end()));
  full.setU8(215, static_cast<std::uint8_t>(wide[0]));
  full.setU8(216, static_cast<std::uint8_t>(wide[1]));
  full.setU8(214, 'a');
  RouteChatFrame(s.c, full);
  forms::ListBox& history = s.c.chat().Talk().Get().Text1;
  // The last character is whole only if the byte at 216 was read too; a lead byte on its own would
  // not decode to it.
  EXPECT_EQ(history.List(history.ListCount() - 1).back(), QChar(0x4E2D));
}

// The 60 letters take two rows in the history, while the ticker keeps the first 45 and drops the
// rest.
TEST(ChatDisplay, ALongLineStandsWholeInTheHistoryAndCutInTheTicker) {
  Scene s;
  s.c.table().state.Seats[0] = {.name = "me", .SeatBit = Scene::kOwnSeatBit};
  const std::string text(60, 'a');
  RouteChatFrame(s.c, protocol::MakeChatMessageFrame({.seatBit = 2, .textGbk = text}));
  EXPECT_THAT(s.Sysmsg(0), ::testing::ElementsAre(QString(45, 'a')));
  EXPECT_EQ(s.c.chat().Talk().Get().Text1.ListCount(), 2);
}

// A voiced phrase of the seat at bit 2 (position 4) plays that seat's voice of the phrase; voice names
// from the seat's record that are not letters and digits alone play nothing.
TEST(ChatDisplay, AVoicedPhrasePlaysTheSendersVoiceWhenItsNamesAreSafe) {
  struct Case {
    const char* name;
    std::string voiceSet;
    std::string voiceVariant;
    std::string file;  // in the region's sound folder, "" for none
    std::uint8_t letter = 'b';
  };
  // The file name is put together from the seat's record and the frame: v, the set 27, the variant
  // x9, the sex 1, the voice number 3, the letter b and the phrase number 7 give v27x913b7.wav.
  // One part with another kind of character is enough to play nothing, as it could otherwise
  // change the path.
  const Case kCases[] = {
      {"letters and digits", "27", "x9", "v27x913b7.wav"},
      {"a path", "../../x", "", ""},
      {"a dot", "a.", "b", ""},
      {"a GBK byte", "\xC4\xE3", "", ""},
      {"no letter, as this client sends", "27", "x9", "", 0},
      {"a slash for the letter", "27", "x9", "", '/'},
      {"a dot for the letter", "27", "x9", "", '.'},
      {"a GBK lead byte for the letter", "27", "x9", "", 0xC4},
  };
  for (const Case& k : kCases) {
    SCOPED_TRACE(k.name);
    Scene s;
    s.c.table().state.Seats[0] = {.name = "me", .SeatBit = Scene::kOwnSeatBit};
    resources::StartSound(s.c.sound, "/game");
    // Drops anything started while the sound was set up, so that only the phrase is counted.
    s.p.waveOutput.started.clear();
    protocol::UserRecord& sender = s.c.table().state.Detail[4];
    sender.voiceSet = k.voiceSet;
    sender.voiceVariant = k.voiceVariant;
    sender.sex = 1;
    sender.voiceNo = 3;
    protocol::ChatMessage phrase;
    phrase.seatBit = 2;
    phrase.kind = protocol::kChatVoicedPhrase;
    phrase.number = 7;
    phrase.phraseLetter = k.letter;
    phrase.textGbk = "hi";
    RouteChatFrame(s.c, protocol::MakeChatMessageFrame(phrase));
    EXPECT_EQ(s.c.chat().Talk().Get().Text1.ListCount(), 1) << "the line shows whatever plays";
    if (k.file.empty()) {
      EXPECT_THAT(s.p.waveOutput.started, ::testing::IsEmpty());
    } else {
      EXPECT_THAT(s.p.waveOutput.started, ::testing::ElementsAre(s.c.sound.RegionSoundDir + k.file));
    }
  }
}

}  // namespace
}  // namespace chat
