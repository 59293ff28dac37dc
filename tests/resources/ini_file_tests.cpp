/*
 * Runs the INI file class, and in one case the section appender, against real files in a temporary
 * folder. A write puts a new file in the old one's place, so the tests look at the bytes on disk
 * as well as at the values read back. A missing file reads as empty and a write creates it, while
 * a path that holds something unfit is refused and left alone. An object needs its file name set
 * before it can write.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QTemporaryDir>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <sstream>

#include "resources/ini_file.h"
#include "resources/ini_section_appender.h"

namespace resources {
namespace {

constexpr std::int64_t kBound = 1024 * 1024;

// Each test gets a new folder with no INI file in it, so a test that needs one calls Put first.
// The file name is set in the constructor body, when dir_ and ini_ are both built.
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
  classIniFile ini_{kBound};
};

TEST_F(IniFileTest, MissingFileReadsEmptyAndIsCreatedOnlyByAWrite) {
  EXPECT_EQ(ini_.GetIniKey("user", "num"), "");
  // Deleting what isn't there counts as success and must not create the file.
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
  // Both names differ from the first write only in case, so this replaces its value; the file
  // keeps the spelling written first.
  ini_.WriteIniKey("JUNUM:1", "NAME( 0 )", name + "!");
  ini_.WriteIniKey("user", "username1", "\xb0\xa1\x81\x41");

  EXPECT_EQ(ini_.GetIniKey(section, "name( 0 )"), name + "!");
  // The blanks stay in the file, as the bytes below show, and go only in reading.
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
  // The second link holds on to the old file. A write in place would show through it; a new file
  // put at the path leaves it with the old text.
  std::filesystem::create_hard_link(Path(), oldCopy);

  ASSERT_TRUE(ini_.WriteIniKey("s", "k", "new"));
  EXPECT_EQ(ini_.GetIniKey("s", "k"), "new");
  std::ifstream old(oldCopy, std::ios::binary);
  std::string oldText((std::istreambuf_iterator<char>(old)), {});
  EXPECT_EQ(oldText, "[s]\r\nk=old\r\n") << "the old file was written over";
  // The two entries are the INI file and the link; hidden files are listed so that a leftover
  // would count.
  EXPECT_EQ(QDir(dir_.path()).entryList(QDir::Files | QDir::Hidden).size(), 2) << "a temporary file is left";
}

TEST_F(IniFileTest, KeyThatWouldNotReadBackIsRefusedAndTheFileKept) {
  // The default stake takes the login name as its key, so keys come from outside.
  const std::string before = "[user]\r\nnum=1\r\n";
  Put(before);
  EXPECT_FALSE(ini_.WriteIniKey("user", "[evil]", "5"));
  EXPECT_EQ(Contents(), before);

  // This line starts with c, so its brackets don't make it a header.
  ASSERT_TRUE(ini_.WriteIniKey("user", "chip[1]", "[5]"));
  EXPECT_EQ(ini_.GetIniKey("user", "chip[1]"), "[5]");
}

TEST_F(IniFileTest, ManyKeysAreWrittenTogetherOrNotAtAll) {
  const std::string before = "[s]\r\na=0\r\n";
  Put(before);
  // The good entry comes first, so writing entries to the file one by one would leave a=1 behind.
  EXPECT_FALSE(ini_.WriteIniKeys("s", {{"a", "1"}, {"[evil]", "2"}}));
  EXPECT_EQ(Contents(), before) << "one refused entry keeps the file as it was";

  ASSERT_TRUE(ini_.WriteIniKeys("s", {{"b", "2"}, {"A", " 1 "}, {"c", "x\r\n[t]\r\nd=3"}}));
  // Answers come in the order asked, one for each key, with empty text for a key not found.
  EXPECT_EQ(ini_.GetIniKeys("s", {"a", "b", "c", "d", "missing"}),
            (std::vector<std::string>{"1", "2", "x  [t]  d=3", "", ""}));
  EXPECT_EQ(ini_.GetIniKey("t", "d"), "") << "a value never opens a section of its own";
}

// Whatever the path holds, it is read without waiting: only a regular file within its bound, or a link
// to one, is read and written; anything else reads as missing, is named on standard error with the
// reason, and is left as it was by every writer.
TEST_F(IniFileTest, OnlyARegularFileWithinItsBoundIsReadOrWritten) {
  constexpr std::int64_t kSmallBound = 64;
  // The fixed parts are 5 + 5 + 1 + 2 = 13 bytes, so 51 dashes bring the text to exactly 64.
  const std::string atBound = "[s]\r\nk=v\r\n;" + std::string(kSmallBound - 13, '-') + "\r\n";
  ASSERT_EQ(atBound.size(), kSmallBound);
  const std::filesystem::path target = dir_.filePath("target").toStdString();
  const auto fifo = [](const std::filesystem::path& at) { ASSERT_EQ(::mkfifo(at.c_str(), 0600), 0); };
  struct Case {
    const char* name;
    std::function<void()> make;
    bool read;
    bool appends;     // a section more stays within the bound
    const char* why;  // on standard error when refused
  };
  // At the bound the file can still be read and k=v changed to k=w, which adds no byte, but
  // another section would pass 64.
  const Case cases[] = {
      {"regular file at the bound", [&] { Put(atBound); }, true, false, ""},
      {"link to a regular file",
       [&] {
         std::ofstream(target, std::ios::binary) << "[s]\r\nk=v\r\n";
         std::filesystem::create_symlink(target, Path());
       },
       true, true, ""},
      {"one byte past the bound", [&] { Put(atBound + ";"); }, false, false, "it holds more than 64 bytes"},
      {"FIFO", [&] { fifo(Path()); }, false, false, "it is a FIFO, not a regular file"},
      {"link to a FIFO",
       [&] {
         fifo(target);
         std::filesystem::create_symlink(target, Path());
       },
       false, false, "it is a FIFO, not a regular file"},
      {"directory", [&] { std::filesystem::create_directory(Path()); }, false, false, "it is a directory"},
      {"link to a device", [&] { std::filesystem::create_symlink("/dev/zero", Path()); }, false, false,
       "it is a device"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // remove_all takes away a link and not what it points to, so the target is cleared by itself.
    std::filesystem::remove_all(Path());
    std::filesystem::remove_all(target);
    c.make();
    // symlink_status doesn't follow links, so a link replaced by a regular file would be noticed
    // at the end.
    const auto kindBefore = std::filesystem::symlink_status(Path()).type();
    const bool regular = kindBefore == std::filesystem::file_type::regular;
    // Contents is called for regular files only: opening a FIFO would wait for a writer, and
    // /dev/zero has no end.
    const std::string before = regular ? Contents() : "";
    classIniFile ini(kSmallBound);
    ini.INIFileName(Path());
    IniSectionAppender appender(kSmallBound);

    testing::internal::CaptureStderr();
    // Reading comes before the writers because they change k and then remove s.
    const std::optional<std::string> text = ReadIniText(Path(), kSmallBound);
    EXPECT_EQ(ini.GetIniKey("s", "k"), c.read ? "v" : "");
    EXPECT_EQ(appender.WriteSection(Path(), "t", {{"k", "v"}}), c.appends);
    EXPECT_EQ(ini.WriteIniKey("s", "k", "w"), c.read);
    EXPECT_EQ(ini.DelIniSec("s"), c.read);
    const std::string log = testing::internal::GetCapturedStderr();

    EXPECT_EQ(text.has_value(), c.read);
    EXPECT_EQ(std::filesystem::symlink_status(Path()).type(), kindBefore) << "the path keeps its kind";
    if (c.read) continue;
    EXPECT_NE(log.find(Path().string() + " is taken for missing and left as it is: " + c.why),
              std::string::npos)
        << log;
    // Of the refused cases only the oversized one is a regular file whose bytes can be compared.
    if (regular) EXPECT_EQ(Contents(), before);
  }
}

TEST_F(IniFileTest, WriteIntoMissingFolderFailsAndEmptyNameDoesNothing) {
  // No file name is set yet, so there is nothing to write to or read from.
  classIniFile ini(kBound);
  EXPECT_FALSE(ini.WriteIniKey("s", "k", "v"));
  EXPECT_EQ(ini.GetIniKey("s", "k"), "");

  ini.INIFileName(dir_.filePath("no-such-folder/chat.ini").toStdString());
  EXPECT_FALSE(ini.WriteIniKey("s", "k", "v"));
}

}  // namespace
}  // namespace resources
