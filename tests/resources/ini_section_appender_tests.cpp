#include <gtest/gtest.h>
#include <sys/resource.h>

#include <QTemporaryDir>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>

#include "resources/ini_document.h"
#include "resources/ini_file.h"
#include "resources/ini_section_appender.h"

namespace resources {
namespace {

using Entries = IniSectionAppender::Entries;

constexpr std::int64_t kBound = 1024 * 1024;

std::string Read(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

void Put(const std::filesystem::path& path, const std::string& text) {
  std::ofstream(path, std::ios::binary) << text;
}

// While it lives, no file of this process grows past `bytes`: a write that would is cut short or
// refused, as on a full disk.
class FileSizeLimit {
 public:
  explicit FileSizeLimit(rlim_t bytes) : oldSignal_(std::signal(SIGXFSZ, SIG_IGN)) {
    getrlimit(RLIMIT_FSIZE, &old_);
    rlimit limit = old_;
    limit.rlim_cur = bytes;
    EXPECT_EQ(setrlimit(RLIMIT_FSIZE, &limit), 0);
  }
  ~FileSizeLimit() {
    setrlimit(RLIMIT_FSIZE, &old_);
    std::signal(SIGXFSZ, oldSignal_);
  }
  FileSizeLimit(const FileSizeLimit&) = delete;
  FileSizeLimit& operator=(const FileSizeLimit&) = delete;

 private:
  rlimit old_{};
  void (*oldSignal_)(int);
};

// The same writes given to the appender and to classIniFile, each on its own copy of a file.
class IniSectionAppenderTest : public ::testing::Test {
 protected:
  std::filesystem::path Appended() const { return dir_.filePath("appended.ini").toStdString(); }
  std::filesystem::path Rewritten() const { return dir_.filePath("rewritten.ini").toStdString(); }

  void Start(const std::optional<std::string>& text) {
    for (const auto& path : {Appended(), Rewritten()}) {
      std::filesystem::remove(path);
      if (text) Put(path, *text);
    }
  }
  void Write(const std::string& section, const Entries& entries) {
    classIniFile file(kBound);
    file.INIFileName(Rewritten());
    const bool rewritten = file.WriteIniKeys(section, entries);
    EXPECT_EQ(appender_.WriteSection(Appended(), section, entries), rewritten) << section;
  }
  // The file reads as the rewritten one, line by line.
  void ExpectSameReading() const {
    EXPECT_EQ(IniDocument::Parse(Read(Appended())).Serialize(),
              IniDocument::Parse(Read(Rewritten())).Serialize());
  }

  QTemporaryDir dir_;
  IniSectionAppender appender_{kBound};
};

TEST_F(IniSectionAppenderTest, ReadsAsTheWholeFileRewriteFromAnyStart) {
  const struct {
    const char* name;
    std::optional<std::string> start;
  } cases[] = {
      {"no file", std::nullopt},
      {"empty file", ""},
      {"last line without a line break", "[other]\r\nk=1"},
      {"a blank last line", "[other]\nk=1\n\n"},
      {"a comment last", "[other]\r\nk=1\r\n; note\r\n"},
      {"the section under another spelling", "[JUNUM:2]\r\nname=old\r\nkept=yes\r\n[other]\r\nk=1\r\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Start(c.start);
    Write("juNum:1", {{"name", "a"}, {"count", "2"}});
    Write("juNum:2", {{"name", "b\r\nc"}, {"name", "d"}});
    Write("juNum:1", {{"name", "e"}});
    Write("juNum:3", {});
    ExpectSameReading();
  }
}

TEST_F(IniSectionAppenderTest, ANewSectionLeavesTheFileBeforeItUntouched) {
  Start(std::nullopt);
  for (int hand = 1; hand <= 3; ++hand) Write("juNum:" + std::to_string(hand), {{"name", "a"}});
  EXPECT_EQ(Read(Appended()), Read(Rewritten())) << "the record's own format, byte for byte";
  // Line ends another writer left stay as they are: the earlier bytes are never rewritten.
  Start("[old]\nk=1\n");
  Write("juNum:1", {{"name", "a"}});
  EXPECT_EQ(Read(Appended()), "[old]\nk=1\n\r\n[juNum:1]\r\nname=a\r\n");
}

TEST_F(IniSectionAppenderTest, AFileChangedBehindItsBackIsReadAgain) {
  Start(std::nullopt);
  Write("juNum:1", {{"name", "a"}});
  // Another writer adds the next hand, then the file is removed and started again.
  for (const auto& path : {Appended(), Rewritten()}) Put(path, Read(path) + "\r\n[juNum:2]\r\nname=x\r\n");
  Write("juNum:2", {{"name", "b"}});
  ExpectSameReading();
  Start(std::nullopt);
  Write("juNum:1", {{"name", "c"}});
  ExpectSameReading();
  EXPECT_EQ(Read(Appended()), "[juNum:1]\r\nname=c\r\n");
}

// A hand is whole or absent: an append the disk has no room for, cut short anywhere, leaves the file
// as it was, and the same write goes through once there is room.
TEST_F(IniSectionAppenderTest, AnAppendThatDoesNotFitLeavesTheFileAsItWas) {
  const std::string start = "[juNum:1]\r\nname=a\r\n";
  const Entries hand = {{"name", "b"}, {"count( 0 )", std::string(20000, 'x')}, {"count( 1 )", "2"}};
  for (const rlim_t room : {0, 1, 4096, 16384, 20010}) {
    SCOPED_TRACE(room);
    Start(start);
    {
      const FileSizeLimit full(start.size() + room);
      EXPECT_FALSE(appender_.WriteSection(Appended(), "juNum:2", hand));
    }
    const std::string after = Read(Appended());
    EXPECT_EQ(after.size(), start.size());
    EXPECT_EQ(after.substr(0, start.size()), start);
    Write("juNum:2", hand);
    ExpectSameReading();
  }
  // A file that did not exist is not left behind empty or in part.
  Start(std::nullopt);
  {
    const FileSizeLimit full(100);
    EXPECT_FALSE(appender_.WriteSection(Appended(), "juNum:1", hand));
  }
  EXPECT_FALSE(std::filesystem::exists(Appended()));
}

TEST_F(IniSectionAppenderTest, RefusesWhatWouldNotReadBackAndAFileItCannotWrite) {
  Start("[a]\r\nk=1\r\n");
  Write("juNum:1", {{"[x]", "1"}});
  Write("juNum:1", {{"a=b", "1"}});
  EXPECT_EQ(Read(Appended()), "[a]\r\nk=1\r\n");
  EXPECT_FALSE(appender_.WriteSection({}, "juNum:1", {{"name", "a"}}));
  EXPECT_FALSE(
      appender_.WriteSection(dir_.filePath("missing/x.ini").toStdString(), "juNum:1", {{"name", "a"}}));
}

}  // namespace
}  // namespace resources
