#include "platform/replace_file.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <csignal>
#include <string>

#include "platform/store_temporary_name.h"
#include "system_call_traps.h"

namespace {

const QByteArray kOld = "the old file";
const QByteArray kNew(64 * 1024, 'n');

std::vector<long> Renames() {
  std::vector<long> calls = {__NR_renameat2};
#ifdef __NR_rename
  calls.push_back(__NR_rename);
#endif
#ifdef __NR_renameat
  calls.push_back(__NR_renameat);
#endif
  return calls;
}

class ReplaceFileTest : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(folder.isValid()); }

  static void Write(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    ASSERT_EQ(file.write(bytes), bytes.size());
  }

  static QByteArray Read(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(missing)");
  }

  QStringList Names() const {
    return QDir(folder.path())
        .entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
  }

  // Whether the test folder's file system has unnamed files: where it has none, every store names
  // its file at once.
  bool HasUnnamedFiles() const {
    const int fd =
        ::open(QFile::encodeName(folder.path()).constData(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0600);
    if (fd < 0) return false;
    ::close(fd);
    return true;
  }

  QTemporaryDir folder;
};

// A table killed at any moment of a store leaves the old file whole, and whatever it left goes at the
// next start; a store that ends, or finds the disk full, leaves nothing at all. The same with a name
// that fills the file system's limit, and on a file system without unnamed files.
TEST_F(ReplaceFileTest, AStoreKilledAtAnyMomentLeavesNothingAfterTheNextStart) {
  enum class End { Stored, Failed, Killed };
  struct Case {
    const char* name;
    SystemCallTraps traps;
    End end;
    bool leavesANamedFile;  // before the next start, even where unnamed files exist
  };
  const Case kCases[] = {
      {"a whole store", {}, End::Stored, false},
      {"killed before its first write", {.killAt = {__NR_write}}, End::Killed, false},
      {"killed mid-write", {.fileSizeLimit = kNew.size() / 2, .killPastTheLimit = true}, End::Killed, false},
      {"killed before its flush", {.killAt = {__NR_fdatasync}}, End::Killed, false},
      {"killed before its rename", {.killAt = Renames()}, End::Killed, true},
      {"a full disk", {.fileSizeLimit = kNew.size() / 2}, End::Failed, false},
  };
  const QString kLongestName = QString(251, 'x') + ".gif";
  const bool unnamedFiles = HasUnnamedFiles();
  for (const Case& c : kCases) {
    for (const bool refuseUnnamedFiles : {false, true}) {
      for (const QString& target : {QStringLiteral("m.xml"), kLongestName}) {
        const std::string label = std::string(c.name) + (refuseUnnamedFiles ? ", no unnamed files" : "") +
                                  ", a " + std::to_string(target.size()) + "-byte name";
        const QString path = folder.filePath(target);
        Write(path, kOld);
        SystemCallTraps traps = c.traps;
        traps.refuseUnnamedFiles = refuseUnnamedFiles;
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
          if (!SetSystemCallTraps(traps)) ::_exit(2);
          ::_exit(platform::ReplaceFile(path, kNew).isEmpty() ? 0 : 1);
        }
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child) << label;
        if (c.end == End::Killed) {
          EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << label << ": status " << status;
        } else {
          EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == (c.end == End::Stored ? 0 : 1))
              << label << ": status " << status;
        }
        EXPECT_EQ(Read(path), c.end == End::Stored ? kNew : kOld) << label;
        const bool named =
            c.leavesANamedFile || (c.end == End::Killed && (refuseUnnamedFiles || !unnamedFiles));
        EXPECT_EQ(Names().size(), named ? 2 : 1) << label << ": " << Names().join(' ').toStdString();

        platform::RemoveStoreLeftovers(folder.path());
        EXPECT_EQ(Names(), QStringList{target}) << label;
        ASSERT_TRUE(QFile::remove(path));
      }
    }
  }
}

// A name past the limit fails only at the rename, after the file was named: that name goes too.
TEST_F(ReplaceFileTest, AStoreRefusedAtItsRenameLeavesNothing) {
  const QString tooLong = folder.filePath(QString(256, 'x'));
  EXPECT_FALSE(platform::ReplaceFile(tooLong, kNew).isEmpty());
  EXPECT_EQ(Names(), QStringList());
}

// Only the store's own temporaries go: names like them, a link or a folder of their name stay, and
// what a link points to is untouched.
TEST_F(ReplaceFileTest, TheStartRemovesOnlyRegularFilesOfTheTemporarysPattern) {
  QTemporaryDir outside;
  ASSERT_TRUE(outside.isValid());
  const QString precious = outside.filePath("precious");
  Write(precious, kOld);
  const std::string leftover = platform::NewStoreTemporaryName();
  Write(folder.filePath(QString::fromStdString(leftover)), kNew);
  const std::string kKept[] = {leftover.substr(0, leftover.size() - 1), leftover + "0", leftover + ".gif",
                               leftover.substr(1), QString::fromStdString(leftover).toUpper().toStdString()};
  for (const std::string& name : kKept) Write(folder.filePath(QString::fromStdString(name)), kOld);
  const QString link = QString::fromStdString(platform::NewStoreTemporaryName());
  ASSERT_TRUE(QFile::link(precious, folder.filePath(link)));
  const QString subfolder = QString::fromStdString(platform::NewStoreTemporaryName());
  ASSERT_TRUE(QDir(folder.path()).mkpath(subfolder + "/inside"));

  platform::RemoveStoreLeftovers(folder.path());
  QStringList expected = {link, subfolder};
  for (const std::string& name : kKept) expected << QString::fromStdString(name);
  QStringList left = Names();
  left.sort();
  expected.sort();
  EXPECT_EQ(left, expected);
  EXPECT_EQ(Read(precious), kOld);
  EXPECT_TRUE(QDir(folder.filePath(subfolder)).exists("inside"));
}

}  // namespace
