/*
 * Exercises the INI text model in memory: parsing, looking up values, editing and writing back.
 * One table pairs a text with the value expected from it, the other a text and an edit with the
 * text expected afterwards. Reading goes through three routes that must agree: the parsed
 * document, an index over one section, and a walk over the section's keys. Edits keep the rule
 * that an entry whose line would be read as something else is refused and the text stays as it
 * was.
 */
#include <gtest/gtest.h>

#include <functional>

#include "resources/ini_document.h"

namespace resources {
namespace {

using namespace std::string_literals;

// GBK bytes: 丄 is 81 41 and 乤 is 81 61, whose second bytes are 'A' and 'a'; 乚 is 81 5D, whose
// second byte is ']'.
constexpr const char* kShang = "\x81\x41";
// One bit apart from the bytes above, the bit that ASCII case folding ignores; folding byte by
// byte would make the two names equal.
constexpr const char* kXia = "\x81\x61";

struct ReadCase {
  const char* name;
  std::string file;
  std::string section;
  std::string key;
  std::string want;
};

// Names match without regard to ASCII case and with outer blanks trimmed, and the first match wins
// where a section or key is repeated. Only the first '=' splits a line, so k=a=b gives a=b. In the
// unclosed-section row ']' is the second half of a character, so that line opens nothing and k
// still belongs to s.
const ReadCase kReadCases[] = {
    {"plain key", "[user]\r\nnum=3\r\n", "user", "num", "3"},
    {"section and key in other case", "[User]\r\nChip1=5\r\n", "USER", "cHIP1", "5"},
    {"blanks around names and value", "  [ user ]  \r\n  num  =  3 4  \r\n", "user", " num ", "3 4"},
    {"tabs around the value", "[s]\nk=\tv\t\n", "s", "k", "v"},
    {"LF lines", "[a]\nk=1\n[b]\nk=2\n", "b", "k", "2"},
    {"lone CR lines", "[a]\rk=1\r[b]\rk=2", "b", "k", "2"},
    {"value holding '='", "[s]\r\nk=a=b\r\n", "s", "k", "a=b"},
    {"missing key", "[s]\r\nk=1\r\n", "s", "other", ""},
    {"missing section", "[s]\r\nk=1\r\n", "t", "k", ""},
    {"key of another section", "[s]\r\nk=1\r\n[t]\r\n", "t", "k", ""},
    {"key before every section", "k=1\r\n[s]\r\n", "s", "k", ""},
    {"first of two equal sections", "[s]\r\nk=1\r\n[S]\r\nk=2\r\n", "s", "k", "1"},
    {"first of two equal keys", "[s]\r\nk=1\r\nK=2\r\n", "s", "k", "1"},
    {"comment is no key", "[s]\r\n;k=1\r\n", "s", ";k", ""},
    {"key without '='", "[s]\r\nflag\r\n", "s", "flag", ""},
    {"empty file", "", "s", "k", ""},
    {"GBK names and value", "[\xd3\xc3\xbb\xa7]\r\n\xea\xc7\xb3\xc6=\xd6\xd0\r\n", "\xd3\xc3\xbb\xa7",
     "\xea\xc7\xb3\xc6", "\xd6\xd0"},
    {"GBK trail bytes are not case-folded", std::string("[s]\r\n") + kShang + "=1\r\n", "s", kXia, ""},
    {"GBK trail byte ']' inside a section name", "[\x81\x5d]\r\nk=1\r\n", "\x81\x5d", "k", "1"},
    {"unclosed section ending in trail byte ']'", "[s]\r\n[\x81\x5d\r\nk=1\r\n", "s", "k", "1"},
    {"NUL bytes removed", "[s]\r\nk=a\0b\r\n"s, "s", "k", "ab"},
    {"line break in the asked names", "[a b]\r\nk l=1\r\n", "a\nb", "k\nl", "1"},
};

// The document and the reads of the text in place give the same values.
TEST(IniDocumentTest, ReadsValuesLikeTheProfileFunctions) {
  for (const ReadCase& c : kReadCases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(ReadIniValue(IniDocument::Parse(c.file), c.section, c.key), c.want);
    // What the index finds still goes through IniValueAsRead, as does the walk's value below; a
    // missing key goes through as empty text.
    EXPECT_EQ(IniValueAsRead(IniSectionIndex(c.file, c.section).Find(c.key).value_or("")), c.want);
    std::string visited;
    VisitIniKeys(c.file, c.section, [&](std::string_view key, std::string_view value) {
      if (IniKeyIs(key, c.key)) visited = IniValueAsRead(value);
      // False ends the walk at the first match. With k=1 and then K=2, going on would leave 2
      // where 1 is wanted.
      return !IniKeyIs(key, c.key);
    });
    EXPECT_EQ(visited, c.want);
  }
}

TEST(IniDocumentTest, ValuesAreCutTo1023Bytes) {
  const std::string longValue = std::string(1000, 'x') + std::string(600, 'y');
  IniDocument doc;
  // 1600 bytes go in; the first 1023 are the 1000 x and 23 of the y.
  doc.Set("s", "k", longValue);
  EXPECT_EQ(ReadIniValue(doc, "s", "k"), longValue.substr(0, 1023));
  EXPECT_EQ(doc.Find("s", "k"), longValue) << "the file keeps the whole value";

  // The cut can bare a blank, which goes like any trailing blank.
  doc.Set("s", "k", std::string(1022, 'x') + " y");
  // The cut drops only the y of these 1024 bytes, which leaves the blank last.
  EXPECT_EQ(ReadIniValue(doc, "s", "k"), std::string(1022, 'x'));
}

struct EditCase {
  const char* name;
  std::string before;
  std::function<void(IniDocument&)> edit;
  std::string after;
};

// Names are trimmed when written but a value keeps its blanks, so " 2 " is stored as "k= 2 ". Each
// CR and each LF in a value becomes one blank, which is why a CRLF leaves two.
const EditCase kEditCases[] = {
    {"new section in an empty file", "", [](IniDocument& d) { d.Set("user", "num", "1"); },
     "[user]\r\nnum=1\r\n"},
    {"new section after a blank line", "[a]\r\nk=1\r\n", [](IniDocument& d) { d.Set(" b ", " k ", " 2 "); },
     "[a]\r\nk=1\r\n\r\n[b]\r\nk= 2 \r\n"},
    {"new key after the last key of its section", "[a]\r\nk=1\r\n\r\n[b]\r\n",
     [](IniDocument& d) { d.Set("A", "j", "2"); }, "[a]\r\nk=1\r\nj=2\r\n\r\n[b]\r\n"},
    {"new key in a section without keys", "[a]\r\n[b]\r\n", [](IniDocument& d) { d.Set("a", "k", "v"); },
     "[a]\r\nk=v\r\n[b]\r\n"},
    {"existing key keeps its spelling, other lines stay", "; note\n[A]\n Key = old \n;c\nz=9\n",
     [](IniDocument& d) { d.Set("a", "KEY", "new"); }, "; note\r\n[A]\r\nKey=new\r\n;c\r\nz=9\r\n"},
    {"line breaks written as blanks", "", [](IniDocument& d) { d.Set("s", "k", "one\r\n[evil]\r\nk=two\n"); },
     "[s]\r\nk=one  [evil]  k=two \r\n"},
    // A key read as a section header or comment, a key holding '=', a line closed by the value,
    // a section whose ']' is taken for a GBK trail byte.
    {"entries that would not read back change nothing", "[s]\r\nk=1\r\n",
     [](IniDocument& d) {
       EXPECT_FALSE(d.Set("s", "[evil]", "5"));
       EXPECT_FALSE(d.Set("t", " ;note", "5"));
       EXPECT_FALSE(d.Set("s", "a=b", "5"));
       // Written out this would be [a=x], a section header.
       EXPECT_FALSE(d.Set("s", "[a", "x]"));
       // The byte 81 would take the closing ']' as its second half, and the header would never
       // close.
       EXPECT_FALSE(d.Set("\x81", "k", "5"));
     },
     "[s]\r\nk=1\r\n"},
    {"GBK bytes pass through", "", [](IniDocument& d) { d.Set("\xd3\xc3", "\x81\x41", "\xd6\xd0\xff"); },
     "[\xd3\xc3]\r\n\x81\x41=\xd6\xd0\xff\r\n"},
    {"delete key, every copy in its section only", "[s]\r\nk=1\r\nj=2\r\nK=3\r\n[t]\r\nk=4\r\n",
     [](IniDocument& d) { EXPECT_TRUE(d.DeleteKey("S", "k")); }, "[s]\r\nj=2\r\n[t]\r\nk=4\r\n"},
    {"delete missing key", "[s]\r\nk=1\r\n",
     [](IniDocument& d) {
       EXPECT_FALSE(d.DeleteKey("s", "j"));
       EXPECT_FALSE(d.DeleteKey("t", "k"));
     },
     "[s]\r\nk=1\r\n"},
    {"delete section, every copy", "[s]\r\nk=1\r\n\r\n[t]\r\nk=2\r\n[S]\r\nk=3\r\n",
     [](IniDocument& d) { EXPECT_TRUE(d.DeleteSection("s")); }, "[t]\r\nk=2\r\n"},
    {"delete missing section", "[s]\r\n", [](IniDocument& d) { EXPECT_FALSE(d.DeleteSection("t")); },
     "[s]\r\n"},
};

TEST(IniDocumentTest, EditsChangeOnlyTheirLinesAndWriteCrlf) {
  for (const EditCase& c : kEditCases) {
    SCOPED_TRACE(c.name);
    IniDocument doc = IniDocument::Parse(c.before);
    c.edit(doc);
    // Lines the edit didn't touch come out with CRLF as well, whatever ended them before.
    EXPECT_EQ(doc.Serialize(), c.after);
  }
}

TEST(IniDocumentTest, ValueWithLineBreaksCannotAddKeysOrSections) {
  IniDocument doc;
  doc.Set("s", "k", "a\r\n[t]\r\nx=1");
  // The written text is parsed again because a line break left in the value would show as a key or
  // section only then.
  const IniDocument reread = IniDocument::Parse(doc.Serialize());
  EXPECT_EQ(ReadIniValue(reread, "s", "k"), "a  [t]  x=1");
  EXPECT_EQ(reread.Find("t", "x"), std::nullopt);
  EXPECT_EQ(reread.Find("s", "x"), std::nullopt);
}

}  // namespace
}  // namespace resources
