#include "session/senders.h"

#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <string>

#include "platform/text/gbk_codec.h"
#include "session/net_steps.h"
#include "session_fixture.h"

namespace session {
namespace {

class Senders : public SessionTest {
 protected:
  Senders() {
    c.data.SessionToken = {0xAB, 0xCD};
    c.table.Seats[0].name = "ab";
  }

  // The one frame the senders queued, or a failure when there is not exactly one.
  protocol::CommandFrame Queued() {
    EXPECT_EQ(c.data.SendRing.Size(), protocol::kFrameSize);
    std::array<std::uint8_t, protocol::kFrameSize> bytes{};
    c.data.SendRing.Peek(0, bytes);
    return protocol::CommandFrame(bytes);
  }

  static protocol::CommandFrame ChatFrame(std::uint8_t kind, std::uint32_t subCode = 0) {
    protocol::CommandFrame frame;
    frame.setU8(3, 19);
    frame.setU8(9, kind);
    frame.setU32be(236, subCode);
    return frame;
  }
};

std::string Text(const protocol::CommandFrame& frame, std::size_t offset, std::size_t length) {
  return frame.gbkText(offset, length);
}

// Every byte from offset up to the token, and every byte after it, is 0.
bool ZeroFrom(const protocol::CommandFrame& frame, std::size_t offset) {
  for (std::size_t i = offset; i < protocol::kFrameSize; ++i) {
    if (i == 260 || i == 261) continue;
    if (frame.u8(i) != 0) return false;
  }
  return true;
}

TEST_F(Senders, ChatLinesGetTextNameAndToken) {
  struct Case {
    const char* name;
    QString chatText;
    std::function<void(Client&)> send;
    std::function<void(const protocol::CommandFrame&)> check;
  };
  const Case kCases[] = {
      {"kind 1 puts the name at 219", "hi",
       [](Client& c) {
         auto f = ChatFrame(1);
         SendCommand(c, f);
       },
       [](const protocol::CommandFrame& f) {
         EXPECT_EQ(Text(f, 16, 200), "hi");
         EXPECT_EQ(f.u8(219), 'a');
         EXPECT_EQ(f.u8(220), 'b');
         EXPECT_TRUE(ZeroFrom(f, 221));
       }},
      {"kind 0 carries no name", "hi",
       [](Client& c) {
         auto f = ChatFrame(0);
         SendCommand(c, f);
       },
       [](const protocol::CommandFrame& f) { EXPECT_TRUE(ZeroFrom(f, 18)); }},
      {"a record of kind 1 puts the name at 217", "hi",
       [](Client& c) {
         SendCommandRecord(c, {.command = 19, .values = {1, 0, 0, 0}});
       },
       [](const protocol::CommandFrame& f) {
         EXPECT_EQ(f.u8(217), 'a');
         EXPECT_EQ(f.u8(218), 'b');
         EXPECT_TRUE(ZeroFrom(f, 219));
       }},
      {"a double-byte character goes lead byte first", "中",
       [](Client& c) {
         auto f = ChatFrame(0);
         SendCommand(c, f);
       },
       [](const protocol::CommandFrame& f) {
         EXPECT_EQ(f.u8(16), 0xD6);
         EXPECT_EQ(f.u8(17), 0xD0);
       }},
      {"150 characters are cut to 100", QString(150, u'x'),
       [](Client& c) {
         auto f = ChatFrame(0);
         SendCommand(c, f);
       },
       [](const protocol::CommandFrame& f) {
         EXPECT_EQ(Text(f, 16, 200), std::string(100, 'x'));
         EXPECT_TRUE(ZeroFrom(f, 116));
       }},
  };
  for (const Case& k : kCases) {
    SCOPED_TRACE(k.name);
    c.data.SendRing.Reset();
    c.data.chatText = k.chatText;
    k.send(c);
    const protocol::CommandFrame f = Queued();
    k.check(f);
    EXPECT_EQ(f.token(), (protocol::SessionToken{0xAB, 0xCD}));
    EXPECT_TRUE(c.data.chatText.isEmpty());
  }
}

TEST_F(Senders, APlugInChatFrameIsQueuedUnchangedApartFromTheToken) {
  for (std::uint32_t subCode : {260u, 272u}) {
    c.data.SendRing.Reset();
    c.data.chatText = "kept";
    protocol::CommandFrame frame = ChatFrame(1, subCode);
    frame.setGbkText(16, 10, "payload");
    protocol::CommandFrame want = frame;
    want.setToken({0xAB, 0xCD});
    SendCommand(c, frame);
    EXPECT_EQ(Queued(), want) << subCode;
    EXPECT_EQ(frame, want) << "the caller sees the completed frame";
    EXPECT_EQ(c.data.chatText, "kept");
  }
}

TEST_F(Senders, AChatLineWithoutTextIsDroppedSilently) {
  c.data.sendTicks = 3;
  protocol::CommandFrame frame = ChatFrame(1);
  SendCommand(c, frame);
  SendCommandRecord(c, {.command = 19, .values = {1, 0, 0, 0}});
  EXPECT_TRUE(c.data.SendRing.Empty());
  EXPECT_FALSE(c.data.sendPending);
  EXPECT_EQ(c.data.sendTicks, 3);
  EXPECT_EQ(frame.token(), (protocol::SessionToken{0, 0}));
}

TEST_F(Senders, OnlyAPlayOrPassGetsOptcheck) {
  c.table.optcheck = 0x5A;
  protocol::CommandFrame play;
  play.setU8(3, 7);
  play.setU8(7, 1);
  SendCommand(c, play);
  EXPECT_EQ(Queued().u8(7), 0x5A);

  c.data.SendRing.Reset();
  protocol::CommandFrame keepAlive;
  keepAlive.setU8(3, 24);
  keepAlive.setU8(7, 1);
  SendCommand(c, keepAlive);
  EXPECT_EQ(Queued().u8(7), 1);
  EXPECT_TRUE(c.data.sendPending);
  EXPECT_EQ(c.data.sendTicks, 0);
}

TEST_F(Senders, ARecordFillsItsBytesMostSignificantFirst) {
  SendCommandRecord(c, {.command = 16, .bytes = {0, 4, 0}, .values = {0, 0, -1, 300}});
  protocol::CommandFrame want;
  want.setU8(3, 16);
  want.setU8(6, 4);
  want.setU16be(12, 0xFFFF);
  want.setU16be(14, 300);
  want.setToken({0xAB, 0xCD});
  EXPECT_EQ(Queued(), want);
}

TEST_F(Senders, SendMatchCmdStampsOnlyTheToken) {
  protocol::CommandFrame frame;
  frame.setU8(3, 7);
  frame.setU8(7, 9);
  c.table.optcheck = 1;
  SendMatchCmd(c, frame);
  EXPECT_EQ(Queued().u8(7), 9);
  EXPECT_EQ(Queued().token(), (protocol::SessionToken{0xAB, 0xCD}));
  EXPECT_TRUE(c.data.sendPending);
}

TEST_F(Senders, AFullSendRingRefusesNewFramesAndKeepsTheWaitingOnes) {
  for (int i = 0; i < 511; ++i) {
    protocol::CommandFrame frame;
    frame.setU8(3, 24);
    frame.setU8(100, static_cast<std::uint8_t>(i));
    SendCommand(c, frame);
  }
  ASSERT_EQ(c.data.sendRefused, 0u);
  protocol::CommandFrame extra;
  extra.setU8(3, 7);
  SendCommand(c, extra);
  SendCommandRecord(c, {.command = 16});
  EXPECT_EQ(c.data.sendRefused, 2u);
  EXPECT_EQ(c.data.SendRing.Size(), 511 * protocol::kFrameSize);
  EXPECT_EQ(c.data.SendRing.At(3), 24);
  EXPECT_EQ(c.data.SendRing.At(100), 0);
  EXPECT_EQ(c.data.SendRing.At(510 * protocol::kFrameSize + 100), 510 % 256);
}

TEST_F(Senders, ResetNetRingsZeroesTheIndicesAndNothingElse) {
  c.data.SendRing.Append(FrameBytes({Frame(24)}));
  c.data.RecvRing.Append(FrameBytes({Frame(6)}));
  c.data.sendPending = c.data.recvArrived = true;
  ResetNetRings(c.data);
  EXPECT_TRUE(c.data.SendRing.Empty());
  EXPECT_TRUE(c.data.RecvRing.Empty());
  EXPECT_EQ(c.data.RecvRing.WriteIndex(), 0u);
  EXPECT_TRUE(c.data.sendPending);
  EXPECT_TRUE(c.data.recvArrived);
}

}  // namespace
}  // namespace session
