/*
 * Checks the desktop shell against real files in a temporary folder, with a recording function in
 * place of the desktop's opener, so a request that gets through shows up as a URL in a list. A
 * refused request must both return false and leave no trace: no recorded URL, or no file made by a
 * script. Programs are really started, detached from the test, so their effects are seen through
 * files they write, and the tests run the event loop while they wait. The last test checks the
 * fake shell's own records and answers.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QUrl>
#include <optional>
#include <vector>

#include "platform/shell/checked_program.h"
#include "platform/shell/desktop_shell.h"
#include "support/event_helpers.h"
#include "support/fake_shell.h"
#include "support/qt_messages.h"
#include "support/qt_printers.h"

namespace {

// The real shell with an opener that records in place of the desktop's.
class DesktopShellTest : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(folder.isValid()); }

  // The file is closed before its path is returned, since Linux refuses to execute a file still
  // open for writing. Permissions are set explicitly, so the process's umask cannot strip the
  // group or other bits a test asks for.
  QString Write(const QString& name, const QByteArray& content, QFile::Permissions permissions) {
    const QString path = folder.filePath(name);
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(content);
    file.close();
    file.setPermissions(permissions);
    return path;
  }

  QTemporaryDir folder;
  std::vector<QUrl> opened;
  // Read at each call, so a test can make the opener fail midway.
  bool openerAnswer = true;
  // The lambda uses the two members above, so the shell is declared after them: they are
  // constructed before it and destroyed after it.
  platform::DesktopShell shell{[this](const QUrl& url) {
    opened.push_back(url);
    return openerAnswer;
  }};
};

// Owner bits alone, so a test can add one group or other permission and know which bit caused a
// refusal.
constexpr QFile::Permissions kExecutable = QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner;
constexpr QFile::Permissions kPlain = QFile::ReadOwner | QFile::WriteOwner;

TEST_F(DesktopShellTest, OpensOnlyAnExistingFolderByItsAbsolutePath) {
  const QString file = Write("photo.bmp", "BM", kPlain);
  const struct {
    const char* name;
    QString path;
  } refused[] = {
      {"a file", file},
      {"a missing folder", folder.filePath("photo")},
      {"a relative path", "photo"},
      {"no path", ""},
  };
  for (const auto& k : refused) EXPECT_FALSE(shell.OpenFolder(k.path)) << k.name;
  EXPECT_TRUE(opened.empty());

  // The same path was refused above as missing; now only its existence differs.
  ASSERT_TRUE(QDir(folder.path()).mkdir("photo"));
  EXPECT_TRUE(shell.OpenFolder(folder.filePath("photo")));
  ASSERT_EQ(opened.size(), 1u);
  EXPECT_EQ(opened[0], QUrl::fromLocalFile(folder.filePath("photo")));
  // This folder is a valid one, so a false result can come only from the opener's answer.
  openerAnswer = false;
  EXPECT_FALSE(shell.OpenFolder(folder.path())) << "a desktop that fails to open";
}

TEST_F(DesktopShellTest, OpensOnlyHttpAndHttpsAddresses) {
  for (const QString url : {"http://www.example.test/magic.php", "HTTPS://example.test:8080/a?b=1"}) {
    opened.clear();
    EXPECT_TRUE(shell.OpenWebAddress(url)) << url.toStdString();
    ASSERT_EQ(opened.size(), 1u);
    // QUrl lower-cases the scheme as it parses, so HTTPS compares equal as https.
    EXPECT_EQ(opened[0], QUrl(url));
  }
  opened.clear();
  // As a browser takes it: the characters an address leaves out go percent-encoded.
  EXPECT_TRUE(shell.OpenWebAddress("http://example.test/a b|{c}.php?n=\"x\""));
  ASSERT_EQ(opened.size(), 1u);
  // Compared in encoded form, because toString would show %20 as a plain space again.
  EXPECT_EQ(opened[0].toEncoded(), "http://example.test/a%20b%7C%7Bc%7D.php?n=%22x%22");
  opened.clear();
  // Besides the other schemes, these cover an address with no scheme, which parses as a relative
  // path, two with http but no host, and one with a valid host but a line break inside.
  for (const QString url : {"file:///etc/passwd", "ftp://example.test/", "javascript:alert(1)",
                            "mailto:a@example.test", "/magic.php", "http://", "http:///magic.php", "",
                            "www.example.test/magic.php", "http://example.test/a\r\nb"}) {
    EXPECT_FALSE(shell.OpenWebAddress(url)) << url.toStdString();
  }
  EXPECT_TRUE(opened.empty());
}

// A page's query may carry a password: the toolkit's complaint that no browser was found, which
// quotes the address, stays off the terminal; what else it reports still gets through.
TEST_F(DesktopShellTest, AnAddressNoBrowserOpensIsNotQuotedOnTheTerminal) {
  const QString address = "http://pay.example.test/chongzhi/member.php?l=me&z=secret";
  // One message quotes the address and the other does not, which tells a filter for the address
  // from a shell that mutes everything.
  platform::DesktopShell withoutBrowser([](const QUrl& url) {
    qWarning("Unable to detect a web browser to launch '%s'", qPrintable(url.toString()));
    qWarning("another complaint");
    return false;
  });
  QtMessages messages;
  EXPECT_FALSE(withoutBrowser.OpenWebAddress(address));
  EXPECT_EQ(messages.list, QStringList{"another complaint"});
}

TEST_F(DesktopShellTest, StartedProgramGetsEachArgumentAsGiven) {
  // The stand-in writes one line per argument, then moves the file into place in one step.
  const QString program = Write("music", QString(R"(#!/bin/sh
out='%1'
for a in "$@"; do printf '[%s]\n' "$a"; done > "$out.part"
mv "$out.part" "$out"
)").arg(folder.filePath("arguments")).toUtf8(),
                                kExecutable);
  // A command line read by sh would alter most of these: $HOME would expand, `id` would run, a;b
  // would split in two. The empty argument must still arrive, as a line holding just [].
  const QStringList arguments = {"two words", "$HOME", "`id`", "it's", "\"quoted\"", "a;b", "", "-x", "甲$乙$"};
  ASSERT_TRUE(shell.StartProgram(program, arguments));

  QFile written(folder.filePath("arguments"));
  ASSERT_TRUE(RunEventsUntil([&] { return written.exists(); }));
  ASSERT_TRUE(written.open(QIODevice::ReadOnly));
  QString want;
  for (const QString& argument : arguments) want += "[" + argument + "]\n";
  EXPECT_EQ(QString::fromUtf8(written.readAll()), want);
}

// Nor a program that another user owns or that anyone but its owner may write: they could put
// their code into it.
TEST_F(DesktopShellTest, StartsNothingButARegularExecutableFileOfItsUserByItsAbsolutePath) {
  // All the refused programs share this script and its one mark, so a single check at the end
  // covers them.
  const QString script = "#!/bin/sh\ntouch '" + folder.filePath("ran") + "'\n";
  const QString plain = Write("plain", script.toUtf8(), kPlain);
  // Named below by a path that does resolve from the current folder, so only its being relative
  // can get it refused.
  Write("relative", script.toUtf8(), kExecutable);
  const QString groupWritable =
      Write("group", script.toUtf8(), kExecutable | QFile::WriteGroup | QFile::ExeGroup);
  const QString othersWritable =
      Write("others", script.toUtf8(), kExecutable | QFile::WriteOther | QFile::ExeOther);
  // The write permission is on the target, so this is refused only if the check follows the link.
  ASSERT_TRUE(QFile::link(othersWritable, folder.filePath("link")));
  ASSERT_TRUE(QDir(folder.path()).mkdir("folder"));
  struct Refused {
    const char* name;
    QString program;
  };
  std::vector<Refused> refused = {
      {"not executable", plain},
      {"a folder", folder.filePath("folder")},
      {"missing", folder.filePath("missing")},
      {"a relative path", QDir::current().relativeFilePath(folder.filePath("relative"))},
      {"no path", ""},
      {"writable by its group", groupWritable},
      {"writable by others", othersWritable},
      {"a link to one writable by others", folder.filePath("link")},
  };
  // Only root may give a file to another user.
  const QString foreign = Write("foreign", script.toUtf8(), kExecutable | QFile::ExeOther | QFile::ReadOther);
  // Others may read and run this file but not write it, which leaves its owner as the one ground
  // for refusal. Where chown fails the file remains the user's own, and the case is left out.
  if (::chown(QFile::encodeName(foreign).constData(), 65534, 65534) == 0) {
    refused.push_back({"another user's", foreign});
  }
  for (const auto& k : refused) EXPECT_FALSE(shell.StartProgram(k.program, {})) << k.name;
  // A detached script would touch its mark a little after StartProgram returned, so the check
  // waits a moment first.
  RunEventsFor(50);
  EXPECT_FALSE(QFile::exists(folder.filePath("ran")));
}

// The file checked is the file that runs: a link pointed at another program between the check and
// the start changes nothing, for a program the system runs itself and for a script alike.
TEST_F(DesktopShellTest, StartsTheFileItCheckedWhateverItsPathNamesByThen) {
  const QString swapped = Write("swapped", "#!/bin/sh\ntouch '" + folder.filePath("swapped-ran").toUtf8() + "'\n",
                                kExecutable);
  // Both cases create the file named by their first argument. They differ in how they start: the
  // kernel hands a script's path to its interpreter, which opens it a second time, and that second
  // opening must also reach the checked file.
  const struct {
    const char* name;
    QString program;
  } kCases[] = {
      {"a script", Write("script", "#!/bin/sh\ntouch \"$1\"\n", kExecutable)},
      {"a program", "/usr/bin/touch"},
  };
  for (const auto& k : kCases) {
    SCOPED_TRACE(k.name);
    const QString link = folder.filePath("music");
    // Named by case, or the first case's file would end the second case's wait at once.
    const QString ran = folder.filePath(QString("%1-ran").arg(k.name));
    // From the second pass on, the link still exists and points to the swapped program;
    // QFile::link does not replace an existing name.
    QFile::remove(link);
    ASSERT_TRUE(QFile::link(k.program, link));
    // The order matters: the link is checked while it names the case's program, then repointed,
    // and only then is the checked object started.
    const std::optional<platform::CheckedProgram> program = platform::CheckedProgram::Open(link);
    ASSERT_TRUE(program);
    ASSERT_TRUE(QFile::remove(link));
    ASSERT_TRUE(QFile::link(swapped, link));
    ASSERT_TRUE(program->StartDetached({ran}));
    EXPECT_TRUE(RunEventsUntil([&] { return QFile::exists(ran); }));
    EXPECT_FALSE(QFile::exists(folder.filePath("swapped-ran")));
  }
}

TEST(FakeShellTest, RecordsEveryRequestAndAnswersAsTold) {
  FakeShell shell;
  EXPECT_TRUE(shell.OpenFolder("/p/photo"));
  // A fake told to refuse still records: both requests below are expected in its lists.
  shell.answer = false;
  EXPECT_FALSE(shell.OpenWebAddress("http://h/magic.php"));
  EXPECT_FALSE(shell.StartProgram("/p/music", {"1$pw$h$"}));
  EXPECT_EQ(shell.folders, std::vector<QString>{"/p/photo"});
  EXPECT_EQ(shell.webAddresses, std::vector<QString>{"http://h/magic.php"});
  EXPECT_EQ(shell.started, (std::vector<FakeShell::Started>{{"/p/music", {"1$pw$h$"}}}));
}

}  // namespace
