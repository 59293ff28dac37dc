#include "chat/chat_routing.h"

#include <gtest/gtest.h>

#include "protocol/chat_messages.h"
#include "support/mock_props_plugin.h"
#include "support/scene.h"

namespace chat {
namespace {

using ::testing::_;

protocol::CommandFrame PluginFrame(std::uint32_t subCode) {
  protocol::CommandFrame frame = protocol::MakeChatMessageFrame({.seatBit = 2});
  frame.setU32be(236, subCode);
  return frame;
}

TEST(ChatRouting, PluginFramesGoToALoadedPluginAndAreDroppedWithoutOne) {
  for (int state : {-1, 0, 1, 2}) {
    Scene s;
    auto plugin = std::make_unique<MockPropsPlugin>();
    EXPECT_CALL(*plugin, Rec_MSG(_)).Times(state > 0 ? 2 : 0);
    s.c.setPropsPlugin(std::move(plugin));
    s.c.props.Prop_State = state;
    s.c.table.Seats[0].SeatBit = Scene::kOwnSeatBit;
    RouteChatFrame(s.c, PluginFrame(272));
    RouteChatFrame(s.c, PluginFrame(260));
    EXPECT_FALSE(s.c.data.chatBlinkOn) << "a plug-in frame is no chat line";
  }
}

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
      {"emoticon of another seat", {.seatBit = 2, .kind = protocol::kChatEmoticon}, 0, false, true},
  };
  for (const Case& k : kCases) {
    Scene s;
    s.c.table.Seats[0] = {.name = "me", .SeatBit = Scene::kOwnSeatBit};
    s.c.data.blinkTicks = 5;
    protocol::CommandFrame frame = protocol::MakeChatMessageFrame(k.line);
    frame.setU32be(236, k.subCode);
    RouteChatFrame(s.c, frame);
    EXPECT_EQ(s.c.data.chatBlinkOn, k.blinks) << k.name;
    EXPECT_EQ(s.c.data.chatBlinkLeft, k.blinks || k.emoticon ? 8 : 0) << k.name;
    EXPECT_EQ(s.c.data.blinkTicks, k.blinks ? 0 : 5) << k.name;
    EXPECT_EQ(s.c.data.DBQS_flag, k.emoticon) << k.name;
  }
}

}  // namespace
}  // namespace chat
