/*
 * Checks where window sockets live, which folders are accepted for them and how messages look on
 * the wire. The folder tests work on real directories in a temporary root, changing one property
 * at a time, so each refusal has a single cause. The path and wire tests compare fixed inputs with
 * exact results.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QTemporaryDir>
#include <string>

#include "platform/hall/window_folder.h"
#include "platform/hall/window_message.h"

namespace {

using platform::IsPrivateWindowFolder;

TEST(WindowFolder, PathFollowsTheRuntimeFolderOrFallsBackToTmp) {
  struct Case {
    const char* name;
    const char* xdg;
    const char* want;
  };
  const Case kCases[] = {
      {"runtime folder", "/run/user/1000", "/run/user/1000/tolvek-windows"},
      {"unset", nullptr, "/tmp/tolvek-windows-1000"},
      {"empty", "", "/tmp/tolvek-windows-1000"},
      {"relative, so invalid", "run/user", "/tmp/tolvek-windows-1000"},
  };
  for (const Case& c : kCases) EXPECT_EQ(platform::WindowFolderPath(c.xdg, 1000), c.want) << c.name;
}

TEST(WindowFolder, SocketIsNamedByTheMd5OfTheUtf8Title) {
  // The hash gives 32 hex digits for titles of any length or script, so a slash in a title cannot
  // alter the path and the name stays short enough for a socket address.
  EXPECT_EQ(platform::WindowSocketPath("/f", "Morvane山庄"), "/f/652d8992a80db0f7b2bf446d19b9f68c");
  EXPECT_EQ(platform::WindowSocketPath("/f", ""), "/f/d41d8cd98f00b204e9800998ecf8427e");
}

TEST(WindowFolder, CreatedPrivateAndRefusedWhenOthersCouldEnter) {
  QTemporaryDir root;
  ASSERT_TRUE(root.isValid());
  const std::string base = root.path().toStdString();

  const std::string made = base + "/made";
  EXPECT_FALSE(IsPrivateWindowFolder(made, false)) << "a missing folder is only made on request";
  ASSERT_TRUE(IsPrivateWindowFolder(made, true));
  struct stat info {};
  ASSERT_EQ(stat(made.c_str(), &info), 0);
  EXPECT_EQ(info.st_mode & 07777, 0700u);

  struct Case {
    const char* name;
    mode_t mode;
  };
  const Case kWider[] = {
      {"readable by all", 0755}, {"enterable by the group", 0710}, {"writable by all", 0777}};
  for (const Case& c : kWider) {
    const std::string folder = base + "/" + std::to_string(c.mode);
    ASSERT_EQ(mkdir(folder.c_str(), 0700), 0);
    // Set separately because the umask would narrow a mode given to mkdir.
    ASSERT_EQ(chmod(folder.c_str(), c.mode), 0);
    EXPECT_FALSE(IsPrivateWindowFolder(folder, true)) << c.name;
    ASSERT_EQ(stat(folder.c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 07777, c.mode) << c.name << ": refused, not repaired";
  }

  const std::string link = base + "/link";
  ASSERT_EQ(symlink(made.c_str(), link.c_str()), 0);
  // The target passed the same check above, so it is the link itself that is refused.
  EXPECT_FALSE(IsPrivateWindowFolder(link, true)) << "a link to a private folder";

  const std::string file = base + "/file";
  ASSERT_TRUE(QFile(QString::fromStdString(file)).open(QIODevice::WriteOnly));
  EXPECT_FALSE(IsPrivateWindowFolder(file, true)) << "a file";
}

TEST(WindowFolder, RefusedWhenOwnedByAnotherUser) {
  if (geteuid() != 0) GTEST_SKIP() << "needs root to give a folder away";
  QTemporaryDir root;
  const std::string folder = root.path().toStdString() + "/theirs";
  ASSERT_TRUE(IsPrivateWindowFolder(folder, true));
  // The mode stays 0700, so the owner alone causes the refusal.
  ASSERT_EQ(chown(folder.c_str(), 65534, 65534), 0);
  EXPECT_FALSE(IsPrivateWindowFolder(folder, true));
}

TEST(WindowMessageWire, LittleEndianNumbers) {
  const platform::WindowMessage message{platform::kWmSysCommand, platform::kScMinimize, 0x01020304};
  const auto bytes = platform::EncodeWindowMessage(message);
  // Three 32-bit numbers, lowest byte first: 0x01020304 becomes 04 03 02 01, its four different
  // bytes exposing any wrong order.
  const std::array<uint8_t, 12> want{0x12, 0x01, 0, 0, 0x20, 0xF0, 0, 0, 0x04, 0x03, 0x02, 0x01};
  EXPECT_EQ(bytes, want);
  EXPECT_EQ(platform::DecodeWindowMessage(bytes), message);

  const auto answer = platform::EncodeWindowAnswer(-2);
  EXPECT_EQ(answer, (std::array<uint8_t, 4>{0xFE, 0xFF, 0xFF, 0xFF}));
  EXPECT_EQ(platform::DecodeWindowAnswer(answer), -2);
}

}  // namespace
