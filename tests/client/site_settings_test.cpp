/*
 * Checks how host and member key are read from site.ini in the program folder. Each case writes
 * its own file into a temporary folder, or none at all, and compares both values with what should
 * survive. The two rules that decide this, IsBareHost and IsMemberKey, are then tested directly at
 * their edges.
 */
#include "client/site_settings.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <fstream>
#include <optional>
#include <string>

namespace {

// Eight lower-case letters, so it just meets the key rule; the bad keys below differ from it by
// one letter missing or one capital.
constexpr char kKey[] = "qwertyui";

// A program folder, with "site.ini" holding the text when there is one.
struct ProgramFolder {
  explicit ProgramFolder(const std::optional<std::string>& siteIni) {
    // Binary mode keeps the CR LF line ends as written on every platform. The temporary stream
    // closes at the end of the statement, so the file is complete before it is read.
    if (siteIni) std::ofstream(path() / "site.ini", std::ios::binary) << *siteIni;
  }
  std::filesystem::path path() const { return folder.path().toStdString(); }
  QTemporaryDir folder;
};

std::string SiteIni(const std::string& host, const std::string& key) {
  return "[site]\r\nhost=" + host + "\r\nmemberKey=" + key + "\r\n";
}

// Both values read on their own: a bad one is empty and leaves the other. The key is compared, never
// printed.
TEST(SiteSettingsTest, TheFileGivesHostAndKeyAndABadValueReadsAsEmpty) {
  struct Case {
    const char* name;
    std::optional<std::string> siteIni;
    std::string host;
    bool keyKept;
  };
  // Blanks around a value are trimmed before it is judged, and an optional port stays part of the
  // host. Keys under another section do not count.
  const Case kCases[] = {
      {"both", SiteIni("pay.example.org", kKey), "pay.example.org", true},
      {"blanks around the values", SiteIni("  pay.example.org:8080 ", std::string(" ") + kKey + " "),
       "pay.example.org:8080", true},
      {"no file", std::nullopt, "", false},
      {"no section", "[other]\r\nhost=pay.example.org\r\nmemberKey=qwertyui\r\n", "", false},
      {"a host with a path", SiteIni("evil.org/pay", kKey), "", true},
      {"a host with a user", SiteIni("me@pay.example.org", kKey), "", true},
      {"a key too short", SiteIni("pay.example.org", "qwertyu"), "pay.example.org", false},
      {"a key with a capital", SiteIni("pay.example.org", "Qwertyui"), "pay.example.org", false},
  };
  for (const Case& k : kCases) {
    SCOPED_TRACE(k.name);
    ProgramFolder folder(k.siteIni);
    const client::SiteSettings settings = client::ReadSiteSettings(folder.path());
    EXPECT_EQ(settings.host, k.host);
    EXPECT_TRUE(settings.memberKey == (k.keyKept ? kKey : ""));
  }
}

TEST(SiteSettingsTest, OnlyABareHostNameWithAnOptionalPortIsAHost) {
  struct Case {
    const char* host;
    bool bare;
  };
  // The port has to lie in 1 to 65535, so 0 and 65536 mark both edges, and a colon without a port
  // fails too. Empty labels, as in "pay..org" or ".pay.org", and the signs that begin a path,
  // query, user or fragment are refused as well.
  const Case kCases[] = {
      {"pay.example.org", true},
      {"web-01.example.org:443", true},
      {"10.0.0.7:8080", true},
      {"localhost", true},
      {"", false},
      {"pay example.org", false},
      {"pay.org?x=1", false},
      {"a@b", false},
      {"a/b", false},
      {"pay.org:", false},
      {"pay.org:0", false},
      {"pay.org:65536", false},
      {"pay.org:80:81", false},
      {":80", false},
      {"pay..org", false},
      {".pay.org", false},
      {"pay.org#top", false},
      {"pay.org\\x", false},
      {"http://pay.org", false},
  };
  for (const Case& k : kCases) EXPECT_EQ(client::IsBareHost(k.host), k.bare) << k.host;
}

TEST(SiteSettingsTest, AKeyIsEightLowerCaseLetters) {
  EXPECT_TRUE(client::IsMemberKey("abcdefgh"));
  for (const char* bad : {"", "abcdefg", "abcdefghi", "abcdEfgh", "abcd3fgh", "abcd fgh"}) {
    // Reports only the length, so a failing key does not appear in the test log.
    EXPECT_FALSE(client::IsMemberKey(bad)) << "case of " << std::string(bad).size() << " bytes";
  }
}

}  // namespace
