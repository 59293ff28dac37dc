#include "rewards/default_stake.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "resources/ini_file.h"

namespace rewards {
namespace {

class DefaultStake : public ::testing::Test {
 protected:
  std::string File(const std::string& key) {
    resources::classIniFile file(8 * 1024 * 1024);  // past the table's bound: a test looks at what it wrote
    file.INIFileName(folder_ / "userinfo.ini");
    return file.GetIniKey("user", key);
  }
  void Write(const std::string& text) { std::ofstream(folder_ / "userinfo.ini", std::ios::binary) << text; }

  QTemporaryDir temp_;
  const std::filesystem::path folder_ = temp_.path().toStdString();
};

// Each login name keeps its own entry, matched with its case; a second save updates it in place.
TEST_F(DefaultStake, EachLoginNameRoundTripsItsOwnStake) {
  EXPECT_EQ(ReadDefaultStake(folder_, "Alice"), 1) << "no file";
  ASSERT_TRUE(SaveDefaultStake(folder_, "Alice", 5));
  EXPECT_EQ(File("num"), "1");
  EXPECT_EQ(File("username1"), "Alice");
  EXPECT_EQ(File("chip1"), "5");
  ASSERT_TRUE(SaveDefaultStake(folder_, "alice", 9));
  ASSERT_TRUE(SaveDefaultStake(folder_, "Alice", 12));
  EXPECT_EQ(File("num"), "2");
  EXPECT_EQ(ReadDefaultStake(folder_, "Alice"), 12);
  EXPECT_EQ(ReadDefaultStake(folder_, "alice"), 9);
  EXPECT_EQ(ReadDefaultStake(folder_, "bob"), 1);
  ASSERT_TRUE(SaveDefaultStake(folder_, "\xC0\xCF\xCD\xF5", 32767));  // a GBK name
  EXPECT_EQ(ReadDefaultStake(folder_, "\xC0\xCF\xCD\xF5"), 32767);
}

// Stored values are held to 1..32767; a damaged count cannot make the search run for ever.
TEST_F(DefaultStake, StoredValuesAreHeldToTheStakesRange) {
  struct Case {
    const char* chip;
    std::int16_t read;
  };
  for (const Case& k : std::vector<Case>{{"0", 1}, {"-3", 1}, {"7.5", 8}, {"99999", 32767}, {"abc", 1}, {"", 1}}) {
    Write(std::string("[user]\r\nnum=1\r\nusername1=Alice\r\nchip1=") + k.chip + "\r\n");
    EXPECT_EQ(ReadDefaultStake(folder_, "Alice"), k.read) << k.chip;
  }
  Write("[user]\r\nnum=4000000000\r\nusername1=Alice\r\nchip1=6\r\n");
  EXPECT_EQ(ReadDefaultStake(folder_, "Alice"), 6);
  EXPECT_EQ(ReadDefaultStake(folder_, "Bob"), 1);
}

// The file holds one entry per login name that ever played here: the lookup reads it in one pass, with
// the profile rules of Find (keys matched without case, the first of two equal keys counts).
TEST_F(DefaultStake, AFileOfTheMostEntriesIsReadInOnePass) {
  std::string text = "[user]\r\nnum=32767\r\n";
  for (int i = 1; i <= 32767; ++i) {
    text += "username" + std::to_string(i) + "=player" + std::to_string(i) + "\r\nchip" + std::to_string(i) + "=" +
            std::to_string(i % 100 + 1) + "\r\n";
  }
  text += "USERNAME3=late\r\n[other]\r\nusername9=elsewhere\r\n";
  Write(text);
  EXPECT_EQ(ReadDefaultStake(folder_, "player32767"), 68);
  EXPECT_EQ(ReadDefaultStake(folder_, "player3"), 4);
  EXPECT_EQ(ReadDefaultStake(folder_, "late"), 1) << "a second username3 is never read";
  EXPECT_EQ(ReadDefaultStake(folder_, "elsewhere"), 1) << "another section";
  ASSERT_TRUE(SaveDefaultStake(folder_, "player32767", 300));
  EXPECT_EQ(ReadDefaultStake(folder_, "player32767"), 300);
  EXPECT_EQ(File("chip32767"), "300");
}

// A file past 4 MiB, several times the largest the table writes, is not parsed: the login name reads
// as without an entry, the log says why, and a save leaves the file as it was. Within the bound it
// reads and saves as ever.
TEST_F(DefaultStake, AFilePastItsBoundIsNeitherParsedNorRewritten) {
  constexpr std::size_t kBound = 4 * 1024 * 1024;
  const std::string entry = "[user]\r\nnum=1\r\nusername1=Alice\r\nchip1=7\r\n[notes]\r\nk=";
  struct Case {
    const char* name;
    std::size_t size;
    bool read;
  };
  for (const Case& k : {Case{"just under the bound", kBound - 1, true}, Case{"at the bound", kBound, true},
                        Case{"just over the bound", kBound + 1, false}}) {
    SCOPED_TRACE(k.name);
    const std::string text = entry + std::string(k.size - entry.size(), 'x');
    Write(text);
    testing::internal::CaptureStderr();
    EXPECT_EQ(ReadDefaultStake(folder_, "Alice"), k.read ? 7 : 1);
    EXPECT_EQ(SaveDefaultStake(folder_, "Alice", 9), k.read);
    const std::string log = testing::internal::GetCapturedStderr();
    if (k.read) {
      EXPECT_EQ(log, "");
      EXPECT_EQ(File("chip1"), "9");
    } else {
      EXPECT_NE(
          log.find("userinfo.ini is taken for missing and left as it is: it holds more than 4194304 bytes"),
          std::string::npos)
          << log;
      std::ifstream file(folder_ / "userinfo.ini", std::ios::binary);
      EXPECT_TRUE(std::string(std::istreambuf_iterator<char>(file), {}) == text) << "the file is unchanged";
    }
  }
}

}  // namespace
}  // namespace rewards
