/*
 * Tries a lookup that takes a folder and a bare file name against a real temporary folder. The
 * names that lead to a folder, a pipe or a file elsewhere do exist on disk, so a false result for
 * them comes from the lookup's rule and not from absence.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QTemporaryDir>
#include <filesystem>
#include <fstream>

#include "resources/file_lookup.h"

namespace resources {
namespace {

namespace fs = std::filesystem;

TEST(FileExistsByDirTest, FindsOnlyAPlainFileOfExactlyThatName) {
  QTemporaryDir temp;
  ASSERT_TRUE(temp.isValid());
  const fs::path root = temp.path().toStdString();
  const fs::path folder = root / "game";
  fs::create_directories(folder / "sub");
  for (const fs::path& file : {folder / "info.mv", folder / "INFO.TXT", folder / ".hidden",
                               folder / "sub" / "inner.mv", root / "outside.mv"}) {
    std::ofstream(file) << "x";
  }
  // A pipe exists but is no regular file, so a test of mere existence would accept it.
  ASSERT_EQ(mkfifo((folder / "pipe").c_str(), 0600), 0);

  struct Case {
    const char* name;
    fs::path folder;
    std::string file;
    bool want;
  };
  // The case rows need a file system that tells upper from lower case. The rows with a slash name
  // files created above, which plain path joining would find.
  const Case kCases[] = {
      {"existing file", folder, "info.mv", true},
      {"name in another case", folder, "INFO.MV", false},
      {"file stored in another case", folder, "info.txt", false},
      {"missing file", folder, "missing.mv", false},
      {"missing folder", root / "nowhere", "info.mv", false},
      {"empty name", folder, "", false},
      {"folder", folder, "sub", false},
      {"named pipe", folder, "pipe", false},
      {"hidden file", folder, ".hidden", false},
      {"file in a subfolder", folder, "sub/inner.mv", false},
      {"file above the folder", folder, "../outside.mv", false},
      {"parent folder", folder, "..", false},
      {"the folder itself", folder, ".", false},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(FileExistsByDir(c.folder, c.file), c.want);
  }
}

}  // namespace
}  // namespace resources
