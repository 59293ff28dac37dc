/*
 * Holds the MD5 helpers for strings, byte spans and files to fixed digests and to Qt's own hash.
 * Generated data also goes through the stepwise form: Md5Init, Md5Update once per piece, Md5Final,
 * and only then the hex text. The file tests write their input into a temporary folder and expect
 * empty text for what cannot be read, which keeps a failure apart from the digest of an empty
 * file.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QCryptographicHash>
#include <QTemporaryDir>
#include <filesystem>
#include <fstream>

#include "resources/md5.h"
#include "resources/md5_file.h"

namespace resources {
namespace {

// The span borrows the characters, so the string behind s must outlive it.
std::span<const uint8_t> Bytes(std::string_view s) {
  return {reinterpret_cast<const uint8_t*>(s.data()), s.size()};
}

std::string QtMd5(std::string_view s) {
  return QCryptographicHash::hash(QByteArrayView(s.data(), static_cast<qsizetype>(s.size())),
                                  QCryptographicHash::Md5)
      .toHex()
      .toStdString();
}

// Bytes that differ from position to position, so a block taken twice or skipped shows.
std::string Pattern(size_t n) {
  std::string s(n, '\0');
  // Position 0 gives 0, and without i / 251 so would position 256, repeating every four MD5
  // blocks; the extra term makes it 1.
  for (size_t i = 0; i < n; ++i) s[i] = static_cast<char>((i * 131 + i / 251) & 0xFF);
  return s;
}

struct TextCase {
  const char* name;
  std::string text;
  const char* want;
};

const TextCase kTextCases[] = {
    {"rfc a", "a", "0cc175b9c0f1b6a831c399e269772661"},
    {"rfc abc", "abc", "900150983cd24fb0d6963f7d28e17f72"},
    {"rfc message digest", "message digest", "f96b697d7cb7938d525a2f31aaf161d0"},
    {"rfc alphabet", "abcdefghijklmnopqrstuvwxyz", "c3fcd3d76192e4007dfb496cca67e13b"},
    {"rfc alphanumeric", "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789",
     "d174ab98d277d9f5a5611c2c9f419d9f"},
    {"rfc eighty digits", "12345678901234567890123456789012345678901234567890123456789012345678901234567890",
     "57edf4a22be3c955ac49da2e2107b67a"},
    {"one double-byte character", "\xd6\xd0" /* 中 */, "5301da37e5ffca1823a5cef67488d4bf"},
    {"single and double bytes mixed", "a\xd6\xd0\x62" /* a中b */, "ce896586652d0300ec34e7bae941369d"},
    {"chinese sentence",
     "\xc1\xac\xbd\xd3\xb7\xfe\xce\xf1\xc6\xf7\xb3\xc9\xb9\xa6\xa3\xa1",  // 连接服务器成功！
     "33b97f59cf87133b7b5039f385e9c918"},
    {"zero bytes inside", std::string("a\0b", 3), "70350f6027bce3713f6b76473084309b"},
};

TEST(Md5Test, TextsGiveTheirDigestInLowerCaseHex) {
  for (const TextCase& c : kTextCases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(Md5OfString(c.text), c.want);
    EXPECT_EQ(Md5OfBytes(Bytes(c.text)), c.want);
  }
}

TEST(Md5Test, Utf8TextIsHashedAsItsGbkBytes) {
  // The expected digests are those of the table entries spelled as GBK bytes; hashing the UTF-8
  // bytes would give others.
  EXPECT_EQ(Md5OfString(StringToAnsiBytes("a中b")), "ce896586652d0300ec34e7bae941369d");
  EXPECT_EQ(Md5OfString(StringToAnsiBytes("连接服务器成功！")), "33b97f59cf87133b7b5039f385e9c918");
}

TEST(Md5Test, EmptyTextGivesEmptyResultButEmptyBytesHaveADigest) {
  EXPECT_EQ(Md5OfString(""), "");
  EXPECT_EQ(Md5OfBytes({}), "d41d8cd98f00b204e9800998ecf8427e");
}

// Lengths around the padding boundaries (55/56, 63/64, 119/120) and several blocks, fed whole and
// in uneven pieces, against Qt's digest.
TEST(Md5Test, EveryLengthAndSplitMatchesReference) {
  // 55 bytes, the 0x80 mark and the 8-byte length fill one 64-byte block exactly; at 56 the length
  // needs a second block.
  for (size_t n : {1, 55, 56, 57, 63, 64, 65, 119, 120, 127, 128, 129, 1000, 4096 + 7}) {
    const std::string data = Pattern(n);
    SCOPED_TRACE(n);
    EXPECT_EQ(Md5OfBytes(Bytes(data)), QtMd5(data));
    for (size_t piece : {1, 3, 63, 64, 65}) {
      Md5State state;
      Md5Init(state);
      // The last piece is cut to what is left: 65 bytes in pieces of 64 go in as 64 and 1.
      for (size_t at = 0; at < n; at += piece)
        Md5Update(state, Bytes(data).subspan(at, std::min(piece, n - at)));
      Md5Final(state);
      EXPECT_EQ(Md5StateToHex(state), QtMd5(data)) << "pieces of " << piece;
    }
  }
}

class Md5FileTest : public ::testing::Test {
 protected:
  std::string Write(const char* name, const std::string& content) {
    const std::string path = dir_.filePath(name).toStdString();
    // The unnamed stream closes at the end of this statement, so the content is on file before the
    // path is returned.
    std::ofstream(path, std::ios::binary) << content;
    return path;
  }
  // Each test gets its own fixture and so its own folder, removed with it.
  QTemporaryDir dir_;
};

TEST_F(Md5FileTest, FilesGiveTheDigestOfTheirBytes) {
  const std::string large = Pattern(3 * 64 * 1024 + 17);  // spans several read chunks
  EXPECT_EQ(Md5OfFile(Write("abc.txt", "abc")), "900150983cd24fb0d6963f7d28e17f72");
  EXPECT_EQ(Md5OfFile(Write("empty.txt", "")), "d41d8cd98f00b204e9800998ecf8427e");
  EXPECT_EQ(Md5OfFile(Write("large.bin", large)), QtMd5(large));
}

TEST_F(Md5FileTest, FileThatCannotBeReadGivesEmptyText) {
  EXPECT_EQ(Md5OfFile(dir_.filePath("missing.xml").toStdString()), "");
  // Opening succeeds and reading fails, for root too.
  const std::string folder = dir_.filePath("config.xml").toStdString();
  ASSERT_TRUE(std::filesystem::create_directory(folder));
  EXPECT_EQ(Md5OfFile(folder), "") << "a folder in place of the file";
  EXPECT_EQ(Md5OfFile(""), "");
}

TEST_F(Md5FileTest, FileWithoutReadPermissionGivesEmptyText) {
  if (geteuid() == 0) GTEST_SKIP() << "root reads every file";
  const std::string path = Write("locked.xml", "abc");
  // Removing the folder later still works, since deleting a file needs permission on its folder,
  // not on the file.
  ASSERT_EQ(chmod(path.c_str(), 0), 0);
  EXPECT_EQ(Md5OfFile(path), "");
}

}  // namespace
}  // namespace resources
