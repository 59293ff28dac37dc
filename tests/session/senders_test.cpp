/*
 * Checks how outgoing frames are completed and queued, with no socket involved. A caller passes a
 * prepared frame or a record of bytes and values; the senders add the session's token, and for a
 * chat line its text and where needed the name, then append the whole frame to SendRing. The tests
 * read the ring back and compare bytes at fixed offsets. Most go through Queued, which expects
 * exactly one frame, so a test that sends several in turn resets the ring in between.
 */
#include "session/senders.h"

#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <string>

#include "platform/text/gbk_codec.h"
#include "session/net_steps.h"
#include "support/socket_frames.h"

namespace session {
namespace {

// The senders on the session's state alone, with the table's fields they take.
class Senders : public ::testing::Test {
 protected:
  // Not zero, so a frame that missed its token stands out from an untouched one.
  Senders() { d.SessionToken = {0xAB, 0xCD}; }

  static protocol::CommandFrame Frame(std::uint8_t code) {
    protocol::CommandFrame frame;
    // Byte 3 holds the command code.
    frame.setU8(3, code);
    return frame;
  }

  // The one frame the senders queued, or a failure when there is not exactly one.
  protocol::CommandFrame Queued() {
    EXPECT_EQ(d.SendRing.Size(), protocol::kFrameSize);
    std::array<std::uint8_t, protocol::kFrameSize> bytes{};
    // Peek leaves the frame in the ring, so a test may call Queued more than once for the same
    // frame.
    d.SendRing.Peek(0, bytes);
    return protocol::CommandFrame(bytes);
  }

  // Command 19 with its kind in byte 9. The sub code at 236 decides whether SendCommand treats it
  // as a chat line: 0 does, while 260 and 272 mark plug-in frames that keep their content.
  static protocol::CommandFrame ChatFrame(std::uint8_t kind, std::uint32_t subCode = 0) {
    protocol::CommandFrame frame;
    frame.setU8(3, 19);
    frame.setU8(9, kind);
    frame.setU32be(236, subCode);
    return frame;
  }

  SessionData d;
  TableFields table{.ownName = "ab"};
};

std::string Text(const protocol::CommandFrame& frame, std::size_t offset, std::size_t length) {
  return frame.gbkText(offset, length);
}

// Every byte from offset up to the token, and every byte after it, is 0.
bool ZeroFrom(const protocol::CommandFrame& frame, std::size_t offset) {
  for (std::size_t i = offset; i < protocol::kFrameSize; ++i) {
    // The token's two bytes are stamped in every queued frame, so they are left out of the
    // comparison.
    if (i == 260 || i == 261) continue;
    if (frame.u8(i) != 0) return false;
  }
  return true;
}

TEST_F(Senders, ChatLinesGetTextNameAndToken) {
  struct Case {
    const char* name;
    QString chatText;
    std::function<void(SessionData&, const TableFields&)> send;
    // Looks at what is special to the case; the loop checks the token and the emptied chatText for
    // all of them.
    std::function<void(const protocol::CommandFrame&)> check;
  };
  const Case kCases[] = {
      {"kind 1 puts the name at 219", "hi",
       [](SessionData& d, const TableFields& table) {
         auto f = ChatFrame(1);
         SendCommand(d, f, table);
       },
       [](const protocol::CommandFrame& f) {
         EXPECT_EQ(Text(f, 16, 200), "hi");
         EXPECT_EQ(f.u8(219), 'a');
         EXPECT_EQ(f.u8(220), 'b');
         EXPECT_TRUE(ZeroFrom(f, 221));
       }},
      {"kind 0 carries no name", "hi",
       [](SessionData& d, const TableFields& table) {
         auto f = ChatFrame(0);
         // "hi" fills bytes 16 and 17, so zeros from 18 on show that no name was added anywhere.
         SendCommand(d, f, table);
       },
       [](const protocol::CommandFrame& f) { EXPECT_TRUE(ZeroFrom(f, 18)); }},
      {"a record of kind 1 puts the name at 217", "hi",
       [](SessionData& d, const TableFields& table) {
         // The record way puts the name two bytes earlier than a prepared frame does, 217 against
         // 219. Zeros from 219 on show it is not written at both places, so the two ways cannot
         // share one offset.
         SendCommandRecord(d, {.command = 19, .values = {1, 0, 0, 0}}, table.ownName);
       },
       [](const protocol::CommandFrame& f) {
         EXPECT_EQ(f.u8(217), 'a');
         EXPECT_EQ(f.u8(218), 'b');
         EXPECT_TRUE(ZeroFrom(f, 219));
       }},
      {"a double-byte character goes lead byte first", "中",
       [](SessionData& d, const TableFields& table) {
         auto f = ChatFrame(0);
         SendCommand(d, f, table);
       },
       [](const protocol::CommandFrame& f) {
         // D6 D0 is this character in GBK; swapped bytes would read as another character.
         EXPECT_EQ(f.u8(16), 0xD6);
         EXPECT_EQ(f.u8(17), 0xD0);
       }},
      {"150 characters are cut to 100", QString(150, u'x'),
       [](SessionData& d, const TableFields& table) {
         auto f = ChatFrame(0);
         SendCommand(d, f, table);
       },
       [](const protocol::CommandFrame& f) {
         EXPECT_EQ(Text(f, 16, 200), std::string(100, 'x'));
         // 16 + 100 = 116 is the first byte behind the cut text.
         EXPECT_TRUE(ZeroFrom(f, 116));
       }},
  };
  for (const Case& k : kCases) {
    SCOPED_TRACE(k.name);
    // Without the reset Queued would find the earlier frames too. chatText is set anew as well,
    // because each send empties it.
    d.SendRing.Reset();
    d.chatText = k.chatText;
    k.send(d, table);
    const protocol::CommandFrame f = Queued();
    k.check(f);
    EXPECT_EQ(f.token(), (protocol::SessionToken{0xAB, 0xCD}));
    EXPECT_TRUE(d.chatText.isEmpty());
  }
}

TEST_F(Senders, APlugInChatFrameIsQueuedUnchangedApartFromTheToken) {
  for (std::uint32_t subCode : {260u, 272u}) {
    d.SendRing.Reset();
    d.chatText = "kept";
    protocol::CommandFrame frame = ChatFrame(1, subCode);
    // Stands at 16, where a chat line's text goes, so treating the frame as a chat line would
    // overwrite it with "kept".
    frame.setGbkText(16, 10, "payload");
    protocol::CommandFrame want = frame;
    want.setToken({0xAB, 0xCD});
    SendCommand(d, frame, table);
    EXPECT_EQ(Queued(), want) << subCode;
    EXPECT_EQ(frame, want) << "the caller sees the completed frame";
    EXPECT_EQ(d.chatText, "kept");
  }
}

TEST_F(Senders, AChatLineWithoutTextIsDroppedSilently) {
  // Any value but 0 would do: it shows that a dropped line leaves the counter alone.
  d.sendTicks = 3;
  protocol::CommandFrame frame = ChatFrame(1);
  SendCommand(d, frame, table);
  SendCommandRecord(d, {.command = 19, .values = {1, 0, 0, 0}}, table.ownName);
  EXPECT_TRUE(d.SendRing.Empty());
  EXPECT_FALSE(d.sendPending);
  EXPECT_EQ(d.sendTicks, 3);
  // The caller's frame comes back without a token, so a line that is dropped is not completed
  // first.
  EXPECT_EQ(frame.token(), (protocol::SessionToken{0, 0}));
}

TEST_F(Senders, OnlyAPlayOrPassGetsOptcheck) {
  // Command 7 gets byte 7 replaced, 1 becoming 0x5A, while command 24 below keeps its 1.
  table.optcheck = 0x5A;
  protocol::CommandFrame play;
  play.setU8(3, 7);
  play.setU8(7, 1);
  SendCommand(d, play, table);
  EXPECT_EQ(Queued().u8(7), 0x5A);

  d.SendRing.Reset();
  protocol::CommandFrame keepAlive;
  keepAlive.setU8(3, 24);
  keepAlive.setU8(7, 1);
  SendCommand(d, keepAlive, table);
  EXPECT_EQ(Queued().u8(7), 1);
  EXPECT_TRUE(d.sendPending);
  EXPECT_EQ(d.sendTicks, 0);
}

TEST_F(Senders, ARecordFillsItsBytesMostSignificantFirst) {
  // bytes[1] lands in byte 6. The values take two bytes each: values[2] = -1 becomes FF FF at 12,
  // and values[3] = 300 becomes 01 2C at 14.
  SendCommandRecord(d, {.command = 16, .bytes = {0, 4, 0}, .values = {0, 0, -1, 300}}, table.ownName);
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
  // Differs from the 9 in byte 7, so a stamp would show. SendCommand would replace that byte for
  // the same command 7.
  table.optcheck = 1;
  SendMatchCmd(d, frame);
  EXPECT_EQ(Queued().u8(7), 9);
  EXPECT_EQ(Queued().token(), (protocol::SessionToken{0xAB, 0xCD}));
  EXPECT_TRUE(d.sendPending);
}

TEST_F(Senders, AFullSendRingRefusesNewFramesAndKeepsTheWaitingOnes) {
  // 511 frames are what the ring takes; byte 100 marks each with its number, which wraps after
  // 255.
  for (int i = 0; i < 511; ++i) {
    protocol::CommandFrame frame;
    frame.setU8(3, 24);
    frame.setU8(100, static_cast<std::uint8_t>(i));
    SendCommand(d, frame, table);
  }
  ASSERT_EQ(d.sendRefused, 0u);
  protocol::CommandFrame extra;
  extra.setU8(3, 7);
  SendCommand(d, extra, table);
  SendCommandRecord(d, {.command = 16}, table.ownName);
  // One refusal from each way of sending; both have to count.
  EXPECT_EQ(d.sendRefused, 2u);
  EXPECT_EQ(d.SendRing.Size(), 511 * protocol::kFrameSize);
  // The oldest frame still carries mark 0 and the newest 510 - 256 = 254, so neither end of the
  // queue was overwritten.
  EXPECT_EQ(d.SendRing.At(3), 24);
  EXPECT_EQ(d.SendRing.At(100), 0);
  EXPECT_EQ(d.SendRing.At(510 * protocol::kFrameSize + 100), 510 % 256);
}

TEST_F(Senders, ResetNetRingsZeroesTheIndicesAndNothingElse) {
  d.SendRing.Append(FrameBytes({Frame(24)}));
  d.RecvRing.Append(FrameBytes({Frame(6)}));
  // Set beforehand to show that the reset keeps them; a caller that wants them cleared has to do
  // so itself.
  d.sendPending = d.recvArrived = true;
  ResetNetRings(d);
  EXPECT_TRUE(d.SendRing.Empty());
  EXPECT_TRUE(d.RecvRing.Empty());
  EXPECT_EQ(d.RecvRing.WriteIndex(), 0u);
  EXPECT_TRUE(d.sendPending);
  EXPECT_TRUE(d.recvArrived);
}

}  // namespace
}  // namespace session
