#include <gtest/gtest.h>
#include <unistd.h>

#include <QDir>
#include <QTemporaryDir>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "resources/ini_file.h"

namespace resources {
namespace {

class IniFileTest : public ::testing::Test {
 protected:
  IniFileTest() { ini_.INIFileName(Path()); }

  std::filesystem::path Path() const { return dir_.filePath("userinfo.ini").toStdString(); }
  std::string Contents() const {
    std::ifstream in(Path(), std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
  }
  void Put(const std::string& text) const { std::ofstream(Path(), std::ios::binary) << text; }

  QTemporaryDir dir_;
  classIniFile ini_;
};

TEST_F(IniFileTest, MissingFileReadsEmptyAndIsCreatedOnlyByAWrite) {
  EXPECT_EQ(ini_.GetIniKey("user", "num"), "");
  EXPECT_TRUE(ini_.DelIniKey("user", "num"));
  EXPECT_TRUE(ini_.DelIniSec("user"));
  EXPECT_FALSE(std::filesystem::exists(Path()));

  EXPECT_TRUE(ini_.WriteIniKey("user", "num", "1"));
  EXPECT_EQ(Contents(), "[user]\r\nnum=1\r\n");
  EXPECT_EQ(ini_.INIFileName(), Path());
}

TEST_F(IniFileTest, GbkRoundTripWithKeysDifferingInCase) {
  const std::string section = "juNum:1";
  const std::string name = "\xd5\xc5\xc8\xfd";  // 张三
  ini_.WriteIniKey(section, "name( 0 )", name);
  ini_.WriteIniKey(section, "count( 0 )( 0 )", "  \xd3\xae 12  ");  // 赢 12, blanks around
  ini_.WriteIniKey("JUNUM:1", "NAME( 0 )", name + "!");
  ini_.WriteIniKey("user", "username1", "\xb0\xa1\x81\x41");

  EXPECT_EQ(ini_.GetIniKey(section, "name( 0 )"), name + "!");
  EXPECT_EQ(ini_.GetIniKey(section, "count( 0 )( 0 )"), "\xd3\xae 12");
  EXPECT_EQ(ini_.GetIniKey("USER", "USERNAME1"), "\xb0\xa1\x81\x41");
  EXPECT_EQ(Contents(), "[juNum:1]\r\nname( 0 )=" + name +
                            "!\r\ncount( 0 )( 0 )=  \xd3\xae 12  \r\n\r\n"
                            "[user]\r\nusername1=\xb0\xa1\x81\x41\r\n");
}

TEST_F(IniFileTest, DeletedKeyAndSectionReadEmpty) {
  Put("[a]\nk=1\nj=2\n[b]\nk=3\n");
  EXPECT_TRUE(ini_.DelIniKey("A", "K"));
  EXPECT_EQ(ini_.GetIniKey("a", "k"), "");
  EXPECT_EQ(ini_.GetIniKey("a", "j"), "2");
  EXPECT_TRUE(ini_.DelIniSec("b"));
  EXPECT_EQ(ini_.GetIniKey("b", "k"), "");
  EXPECT_EQ(Contents(), "[a]\r\nj=2\r\n");
}

TEST_F(IniFileTest, LongValueReadsBackCutAndLineBreaksAsBlanks) {
  const std::string longValue(1500, 'v');
  ini_.WriteIniKey("s", "long", longValue);
  ini_.WriteIniKey("s", "lines", "one\r\ntwo\nthree");
  EXPECT_EQ(ini_.GetIniKey("s", "long"), longValue.substr(0, 1023));
  EXPECT_EQ(ini_.GetIniKey("s", "lines"), "one  two three");
}

TEST_F(IniFileTest, WriteReplacesTheFileInsteadOfRewritingItInPlace) {
  Put("[s]\r\nk=old\r\n");
  const std::filesystem::path oldCopy = dir_.filePath("old-link").toStdString();
  std::filesystem::create_hard_link(Path(), oldCopy);

  ASSERT_TRUE(ini_.WriteIniKey("s", "k", "new"));
  EXPECT_EQ(ini_.GetIniKey("s", "k"), "new");
  std::ifstream old(oldCopy, std::ios::binary);
  std::string oldText((std::istreambuf_iterator<char>(old)), {});
  EXPECT_EQ(oldText, "[s]\r\nk=old\r\n") << "the old file was written over";
  EXPECT_EQ(QDir(dir_.path()).entryList(QDir::Files | QDir::Hidden).size(), 2) << "a temporary file is left";
}

TEST_F(IniFileTest, KeyThatWouldNotReadBackIsRefusedAndTheFileKept) {
  // The default stake takes the login name as its key, so keys come from outside.
  const std::string before = "[user]\r\nnum=1\r\n";
  Put(before);
  EXPECT_FALSE(ini_.WriteIniKey("user", "[evil]", "5"));
  EXPECT_EQ(Contents(), before);

  ASSERT_TRUE(ini_.WriteIniKey("user", "chip[1]", "[5]"));
  EXPECT_EQ(ini_.GetIniKey("user", "chip[1]"), "[5]");
}

TEST_F(IniFileTest, ManyKeysAreWrittenTogetherOrNotAtAll) {
  const std::string before = "[s]\r\na=0\r\n";
  Put(before);
  EXPECT_FALSE(ini_.WriteIniKeys("s", {{"a", "1"}, {"[evil]", "2"}}));
  EXPECT_EQ(Contents(), before) << "one refused entry keeps the file as it was";

  ASSERT_TRUE(ini_.WriteIniKeys("s", {{"b", "2"}, {"A", " 1 "}, {"c", "x\r\n[t]\r\nd=3"}}));
  EXPECT_EQ(ini_.GetIniKeys("s", {"a", "b", "c", "d", "missing"}),
            (std::vector<std::string>{"1", "2", "x  [t]  d=3", "", ""}));
  EXPECT_EQ(ini_.GetIniKey("t", "d"), "") << "a value never opens a section of its own";
}

TEST_F(IniFileTest, FileThatCannotBeReadIsNeverWritten) {
  std::filesystem::create_directory(Path());
  EXPECT_FALSE(ini_.WriteIniKey("s", "k", "v"));
  EXPECT_FALSE(ini_.DelIniSec("s"));
  EXPECT_EQ(ini_.GetIniKey("s", "k"), "");
  EXPECT_TRUE(std::filesystem::is_directory(Path()));
}

TEST_F(IniFileTest, WriteIntoMissingFolderFailsAndEmptyNameDoesNothing) {
  classIniFile ini;
  EXPECT_FALSE(ini.WriteIniKey("s", "k", "v"));
  EXPECT_EQ(ini.GetIniKey("s", "k"), "");

  ini.INIFileName(dir_.filePath("no-such-folder/chat.ini").toStdString());
  EXPECT_FALSE(ini.WriteIniKey("s", "k", "v"));
}

}  // namespace
}  // namespace resources
