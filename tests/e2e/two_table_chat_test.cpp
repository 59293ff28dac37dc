// Chat between two tables at one tolvek-server: the client in this process sends a public line, a
// private line to the second real table program and an emoticon, each through its controls; the
// server relays each to both seats, and the sender's history shows its lines.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <bit>
#include <sstream>
#include <string>
#include <vector>

#include "chat/chat.h"
#include "chat/chat_controls.h"
#include "chat/emoticon_picker.h"
#include "chat/talk_window.h"
#include "loopback_table.h"
#include "program_lines.h"
#include "second_table.h"
#include "support/event_helpers.h"
#include "support/goods_catalog_folder.h"
#include "table/seat_controls.h"
#include "table/table.h"

namespace {

using ::testing::Contains;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::UnorderedElementsAre;

// One "chat relayed" report of the server.
struct Relayed {
  // The -1 defaults remain in a field that the reading never reaches, and no report expected here
  // holds -1, so a line cut short cannot pass for a good one.
  int seat = -1;
  int kind = -1;
  int target = -1;
  int number = -1;
  std::vector<int> toSeats;
};

// Parses each matching line by position: the labels go into word and are dropped unchecked, so
// only the order of labels and numbers matters. Two words stand before the seat list, one before
// each other number.
std::vector<Relayed> RelayedLines(const ProgramLines& server) {
  std::vector<Relayed> relayed;
  for (const std::string& line : server.StartingWith("chat relayed: ")) {
    std::istringstream in(line.substr(line.find(':') + 1));
    Relayed r;
    std::string word;
    in >> word >> r.seat >> word >> r.kind >> word >> r.target >> word >> r.number >> word >> word;
    // Reading stops at the first failed extraction, which at the end of the line leaves as many
    // seats as were printed, none included.
    for (int seat; in >> seat;) r.toSeats.push_back(seat);
    relayed.push_back(r);
  }
  return relayed;
}

// Types lower-case letters and spaces into the widget, one key at a time, then Enter.
void TypeLineAndEnter(QWidget* box, const std::string& text) {
  // Only a to z and the space map to a right key code: 'h' gives Key_A + 7, which is Key_H.
  // Another character would still carry its text, but with a wrong key.
  for (const char ch : text) {
    const int key = ch == ' ' ? Qt::Key_Space : Qt::Key_A + (ch - 'a');
    SendKey(box, key, QString(QChar(ch)));
  }
  SendKey(box, Qt::Key_Return, "\r");
}

// Copies the rows in list order as UTF-8, so back() is the last row of the list. The caller must
// check for an empty history before using it.
std::vector<std::string> History(Client& c) {
  const forms::ListBox& lines = c.chat().Talk().Get().Text1;
  std::vector<std::string> history;
  for (int i = 0; i < lines.ListCount(); ++i) history.push_back(lines.List(i).toStdString());
  return history;
}

TEST(ChatBetweenTwoTables, APublicLineAPrivateLineAndAnEmoticonReachBothSeats) {
  LoopbackTable table;
  ASSERT_TRUE(table.Start({"--seed", "1", "--think-ms", "20", "--wait-for-client"}));
  Client& c = table.client();

  QTemporaryDir runtime;
  ASSERT_TRUE(runtime.isValid());
  ProgramLines secondHall(SecondTableEnvironment(runtime));
  secondHall.Start(TOLVEK_HALL_PROGRAM, {"--user", "second", "--server-port", table.serverPort(), "--site", "2", "--base-folder",
                                        QString::fromStdString(GoodsCatalogFolder(2))});
  // Position 0 is the client's own place, so a position above 0 means the other player sits at
  // this table. The seat bit below can be read only after that.
  ASSERT_TRUE(table.WaitFor([&] { return SeatPositionOf(c, "second") > 0; }, "the second table in its seat"));
  const int position = SeatPositionOf(c, "second");
  const std::uint8_t secondBit = c.table().state.Seats[position].SeatBit;
  // A seat bit has one bit set, and its index is the seat number: bit 4 gives seat 2. The server's
  // reports name the sender and receivers by number but the target by bit, so both forms are kept.
  const int ownSeat = std::countr_zero(c.table().state.Seats[0].SeatBit);
  const int secondSeat = std::countr_zero(secondBit);

  chat::ChatControls& controls = c.chat().controls();
  // Counts all reports since the start, not new ones, so the calls ask for 1, 2 and 3. It accepts
  // more than n; the exact number is checked at the end.
  const auto relayedCount = [&](std::size_t n) {
    return table.WaitFor([&] { return RelayedLines(table.server()).size() >= n; }, "the server's relay");
  };
  const auto gateOpen = [&] { return table.WaitFor([&] { return c.chat().state.chatMaySend; }, "the flood gate"); };

  TypeLineAndEnter(controls.Chat.widget(), "hello all");
  ASSERT_TRUE(relayedCount(1));

  ASSERT_TRUE(gateOpen());
  // The click has to come before the typing, because the prefix it sets is what makes the next
  // line private.
  ClickAt(c.table().seats().Tou[position].widget(), {3, 3});
  ASSERT_TRUE(c.chat().state.chatPrefix.contains("second")) << "the head click puts the private prefix";
  TypeLineAndEnter(controls.Chat.widget(), "just you");
  ASSERT_TRUE(relayedCount(2));

  ClickAt(controls.imgword1.widget(), {3, 3});
  chat::BiaoqingForm& picker = c.chat().frmBiaoqing().Get();
  ASSERT_TRUE(picker.Visible);
  ClickAt(picker.ucAni_DBQ[2]->widget(), {3, 3});
  ASSERT_TRUE(relayedCount(3));

  struct Expected {
    int kind, target, number;
  };
  // One row for each send, in the order sent. A typed line has kind 0 and the emoticon kind 3;
  // target 0 is public, and a private line carries the bit of its receiver. The picture clicked at
  // index 2 is reported as number 3.
  const Expected kExpected[] = {{0, 0, 0}, {0, secondBit, 0}, {3, 0, 3}};
  const std::vector<Relayed> relayed = RelayedLines(table.server());
  // A line relayed twice would fail here, and the check also keeps the index into kExpected within
  // its three rows.
  ASSERT_EQ(relayed.size(), 3u);
  for (std::size_t i = 0; i < relayed.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(relayed[i].seat, ownSeat);
    EXPECT_EQ(relayed[i].kind, kExpected[i].kind);
    EXPECT_EQ(relayed[i].target, kExpected[i].target);
    EXPECT_EQ(relayed[i].number, kExpected[i].number);
    // Both seats must be listed, in any order and with no other, for the private line as well.
    EXPECT_THAT(relayed[i].toSeats, UnorderedElementsAre(ownSeat, secondSeat));
  }

  // The server sends every line back to its sender too; the emoticon's cost notice follows it.
  ASSERT_TRUE(table.WaitFor(
      [&] { return !History(c).empty() && History(c).back().find("消耗50金币") != std::string::npos; },
      "the sender's history"));
  // The wait above ended on the notice for the last send, so the rows of the two earlier lines are
  // looked for only now, anywhere in the list and with any text around them.
  const std::vector<std::string> history = History(c);
  EXPECT_THAT(history, Contains(HasSubstr("hello all")));
  EXPECT_THAT(history, Contains(HasSubstr("just you")));
  EXPECT_THAT(table.IllegalFrames(), IsEmpty());

  secondHall.Write("quit");
  secondHall.Finish(LoopbackTable::kWaitMs);
}

}  // namespace
