/*
 * Writes hands to a round record file and reads them back, checking both the returned record and
 * the raw bytes. Each hand has its own [juNum:n] section with names, picture indexes, counted
 * lists of lines and colours. The appender writes and the ini file object reads, and both work on
 * the same path in a temporary folder. Other tests put hand-made text there to fix what the reader
 * does with damaged or incomplete sections.
 */
#include "table/settlement/round_record.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <fstream>
#include <sstream>
#include <vector>

#include "platform/text/gbk_codec.h"
#include "support/qt_printers.h"

namespace table {
namespace {

class RoundRecordTest : public ::testing::Test {
 protected:
  // The reader is bound to its path before the file exists; each test creates the file afterwards.
  RoundRecordTest() { file_.INIFileName(Path()); }

  std::filesystem::path Path() const { return dir_.filePath(kRoundRecordFile).toStdString(); }
  std::string Bytes() const {
    std::ifstream in(Path(), std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
  }
  // Binary mode keeps the \r\n pairs as given, and the temporary stream closes at the end of the
  // statement, so the text is on disk before the next read.
  void Put(const std::string& text) const { std::ofstream(Path(), std::ios::binary) << text; }

  // Gives almost every field a value that depends on its index, so that swapped seats or lists
  // would show: seat 2 has picture 6 and colour 510.
  static RoundRecord Sample() {
    RoundRecord r;
    for (int i = 0; i < kSeatCount; ++i) {
      r.names[i] = QStringLiteral("玩家%1号").arg(i);
      r.picIndexes[i] = QString::number(i * 3);
      r.colors[i] = 255u * i;
    }
    for (int i = 0; i < 2 * kSeatCount; ++i)
      r.lists[i] = {QStringLiteral("房间底金：100金币"), QStringLiteral("第%1行").arg(i)};
    return r;
  }

  // Declared first and so destroyed last: the folder is removed after the two objects that work in
  // it are gone.
  QTemporaryDir dir_;
  resources::classIniFile file_{kRoundRecordMostBytes};
  resources::IniSectionAppender appender_{kRoundRecordMostBytes};
};

TEST_F(RoundRecordTest, AHandIsReadBackAsWritten) {
  const RoundRecord written = Sample();
  ASSERT_TRUE(WriteRoundRecord(appender_, Path(), 3, written));
  const auto read = ReadRoundRecord(file_, 3);
  ASSERT_TRUE(read);
  EXPECT_EQ(read->names, written.names);
  EXPECT_EQ(read->picIndexes, written.picIndexes);
  ASSERT_EQ(read->lists.size(), 10u);
  for (int i = 0; i < 10; ++i) EXPECT_EQ(read->lists[i], written.lists[i]) << i;
  ASSERT_TRUE(read->colors);
  EXPECT_EQ(*read->colors, written.colors);

  const std::string bytes = Bytes();
  // Offset 0 means the file starts with the section header, with nothing before it.
  EXPECT_EQ(bytes.find("[juNum:3]\r\nname( 0 )="), 0u);
  EXPECT_NE(bytes.find("count( 3 )( 1 )=" + platform::text::EncodeGbk("第3行") + "\r\n"), std::string::npos)
      << "texts are kept in the ANSI code page";
  EXPECT_NE(bytes.find("count( 0 ) ForeColor=0\r\ncount( 1 ) ForeColor=255\r\n"), std::string::npos);
}

TEST_F(RoundRecordTest, EveryHandOfASittingReadsBackAsWrittenAndARepeatedHandReplacesItsOwn) {
  std::vector<RoundRecord> kept;
  for (int hand = 1; hand <= 4; ++hand) {
    RoundRecord r = Sample();
    r.names[0] = QStringLiteral("第%1局").arg(hand);
    // The list grows with the hand number, from one line to four, so the sections differ in length
    // as well as in text.
    r.lists[2] = QStringList(hand, QStringLiteral("行%1").arg(hand));
    r.colors[4] = static_cast<std::uint32_t>(hand);
    ASSERT_TRUE(WriteRoundRecord(appender_, Path(), hand, r));
    kept.push_back(r);
  }
  // The hands count from 1 again while the file stays.
  kept[0].names[0] = QStringLiteral("again");
  kept[0].lists[2] = {QStringLiteral("x")};
  // Hand 1 is written again while hands 2 to 4 are in the file. The loop below checks that they
  // survive and that hand 1 shows its new text.
  ASSERT_TRUE(WriteRoundRecord(appender_, Path(), 1, kept[0]));
  for (int hand = 1; hand <= 4; ++hand) {
    const auto read = ReadRoundRecord(file_, hand);
    ASSERT_TRUE(read && read->colors) << hand;
    const RoundRecord& written = kept[static_cast<std::size_t>(hand - 1)];
    EXPECT_EQ(read->names, written.names) << hand;
    EXPECT_EQ(read->lists[2], written.lists[2]) << hand;
    EXPECT_EQ(*read->colors, written.colors) << hand;
  }
}

TEST_F(RoundRecordTest, BlankLinesComeBackAsOneBlank) {
  RoundRecord r = Sample();
  r.lists[0] = {QStringLiteral("     "), QString(), QStringLiteral("  x")};
  WriteRoundRecord(appender_, Path(), 1, r);
  // Blanks at the start of a line are lost too: "  x" comes back as "x". An empty line and one of
  // five blanks both become a single blank, so the number of lines is kept.
  EXPECT_EQ(ReadRoundRecord(file_, 1)->lists[0], QStringList({" ", " ", "x"}));
}

TEST_F(RoundRecordTest, AShorterHandWrittenOverALongerOneShowsOnlyItsOwnLines) {
  RoundRecord longer = Sample();
  longer.lists[4] = {"a", "b", "c", "d"};
  WriteRoundRecord(appender_, Path(), 12, longer);
  RoundRecord shorter = Sample();
  shorter.lists[4] = {"e"};
  WriteRoundRecord(appender_, Path(), 12, shorter);
  EXPECT_EQ(ReadRoundRecord(file_, 12)->lists[4], QStringList({"e"}));
  EXPECT_NE(Bytes().find("count( 4 )( 3 )=d"), std::string::npos) << "keys not written again stay";
}

TEST_F(RoundRecordTest, HandZeroAndMissingHands) {
  WriteRoundRecord(appender_, Path(), 1, Sample());
  // Hand 0 gives no record at all, whereas a hand that was not written gives an empty one. Callers
  // have to tell these two apart.
  EXPECT_FALSE(ReadRoundRecord(file_, 0));
  const auto missing = ReadRoundRecord(file_, 2);
  ASSERT_TRUE(missing);
  EXPECT_EQ(missing->names, (std::array<QString, 5>{}));
  EXPECT_TRUE(missing->lists.empty());
  EXPECT_FALSE(missing->colors);
}

TEST_F(RoundRecordTest, NamesCannotAddKeysOrSections) {
  RoundRecord r = Sample();
  // Line breaks inside a value would start new keys or sections if they were written as they are.
  // Hands 8 and 9 must therefore read as missing, and hand 1 must keep its own first name.
  r.names[1] = QStringLiteral("x\r\n[juNum:9]\r\nname( 0 )=evil");
  r.names[2] = QStringLiteral("y\ncount( 0 )=0");
  r.lists[0] = {QStringLiteral("z\r[juNum:8]")};
  ASSERT_TRUE(WriteRoundRecord(appender_, Path(), 1, r));
  EXPECT_FALSE(ReadRoundRecord(file_, 9)->lists.size());
  EXPECT_EQ(ReadRoundRecord(file_, 9)->names[0], "");
  EXPECT_EQ(ReadRoundRecord(file_, 8)->names[0], "");
  const auto read = ReadRoundRecord(file_, 1);
  EXPECT_EQ(read->names[0], r.names[0]);
  EXPECT_EQ(read->lists[0].size(), 1);
  EXPECT_TRUE(read->names[1].startsWith("x")) << read->names[1].toStdString();
}

TEST_F(RoundRecordTest, ADamagedFileStopsNothing) {
  // The counts for lists 0 to 9 are present, though some are unusable, so the read goes on to the
  // colours. " 2 .7xyz" is read as 2.7 and cut to 2 lines; the second has no key and comes back as
  // a blank.
  Put("[juNum:4]\r\nname( 0 )=a\r\nPicIndex( 0 )=99\r\ncount( 0 )= 2 .7xyz\r\ncount( 0 )( 0 )=l0\r\n"
      "count( 1 )=-5\r\ncount( 2 )=99999999\r\ncount( 3 )=abc\r\ncount( 4 )=0\r\ncount( 5 )=0\r\n"
      "count( 6 )=0\r\ncount( 7 )=0\r\ncount( 8 )=0\r\ncount( 9 )=0\r\n"
      "count( 0 ) ForeColor=blue\r\ncount( 1 ) ForeColor=-1\r\ncount( 2 ) ForeColor=16777216\r\n"
      "count( 3 ) ForeColor=65280\r\n");
  const auto read = ReadRoundRecord(file_, 4);
  ASSERT_TRUE(read);
  EXPECT_EQ(read->picIndexes[0], "99");
  ASSERT_EQ(read->lists.size(), 10u);
  EXPECT_EQ(read->lists[0], QStringList({"l0", " "})) << "the count's leading number, blanks ignored";
  EXPECT_TRUE(read->lists[1].isEmpty());
  EXPECT_EQ(read->lists[2].size(), 1000) << "a count is cut to a sane number of lines";
  EXPECT_TRUE(read->lists[3].isEmpty());
  // Text, a negative number, a value one past 0xFFFFFF (16777216) and a missing key each give 0;
  // 65280 is in range and kept.
  EXPECT_EQ(*read->colors, (std::array<std::uint32_t, 5>{0, 0, 0, 65280, 0}));
}

TEST_F(RoundRecordTest, AMissingCountEndsTheReadAtThatList) {
  Put("[juNum:5]\r\ncount( 0 )=1\r\ncount( 0 )( 0 )=a\r\ncount( 1 )=1\r\ncount( 1 )( 0 )=b\r\ncount( 3 "
      ")=1\r\n");
  // count( 2 ) is missing, so the read stops after two lists, even though count( 3 ) is there, and
  // leaves the colours unset.
  const auto read = ReadRoundRecord(file_, 5);
  ASSERT_EQ(read->lists.size(), 2u);
  EXPECT_EQ(read->lists[1], QStringList({"b"}));
  EXPECT_FALSE(read->colors);
}

}  // namespace
}  // namespace table
