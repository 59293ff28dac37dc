/*
 * Turns the command line and two environment variables into the settings for one run, or into a
 * help or error text. A table of options drives both the parser's set-up and its help, and a small
 * reader then fetches values by name and gathers range mistakes. Values are copied into the launch
 * arguments, and derived fields such as the base folder are worked out after the ones they depend
 * on. The result allows a run only when no step has added to the error text.
 */
#include "hall/hall_options.h"

#include <QCommandLineParser>
#include <QDir>
#include <QFileInfo>
#include <limits>

#include "hall/hall_folder.h"

namespace hall {
namespace {

// Names here must match the ones ReadHallOptions asks for. An empty fallback is still set as the
// default, but the help text does not mention it.
struct Option {
  const char* name;
  const char* help;
  const char* fallback;  // nullptr: none unless given
};

// The table's fields the hall fills from its own options; the defaults make a working line for a
// server on this machine.
const Option kOptions[] = {
    {"title", "The hall window's title.", launch::kDefaultHallTitle},
    {"table", "The table program to start (default: tolvek-table next to this program).", nullptr},
    {"lay-out", "Lay out a hall folder here for the demo and start the table from it.", nullptr},
    {"user", "Login name (field 1).", "player1"},
    {"server-host", "Game server host (field 3).", "127.0.0.1"},
    {"server-port", "Game server port (field 4).", "8000"},
    {"table-title", "Table title (field 5).", "1号桌"},
    {"proxy-type", "Proxy type (field 6): 0 direct, 5 SOCKS5.", "0"},
    {"proxy-host", "Proxy host (field 7).", ""},
    {"proxy-port", "Proxy port (field 8).", "0"},
    {"proxy-user", "Proxy user (field 9).", ""},
    {"custom-caption", "The table's caption (field 13); turns the custom-caption switch on.", nullptr},
    {"props", "Props switch (field 14).", "0"},
    {"props-param", "Props parameter (field 15).", "0"},
    {"site", "Site number.", "1"},
    {"base-folder", "Goods base folder (default: the folder above the table program's).", nullptr},
    {"watch", "Watching mode with this watch number.", nullptr},
};

// Parsing goes through 64 bits so the range is checked before the value is narrowed. For an
// unsigned 16-bit Int, 70000 is refused instead of becoming 4464. On failure the target keeps its
// old value.
template <class Int>
bool ReadInt(const QString& text, Int& out) {
  bool ok = false;
  const qlonglong value = text.toLongLong(&ok);
  if (!ok || value < std::numeric_limits<Int>::min() || value > std::numeric_limits<Int>::max()) return false;
  out = static_cast<Int>(value);
  return true;
}

class Reader {
 public:
  explicit Reader(QCommandLineParser& parser) : parser_(parser) {}

  QString Text(const char* name) const { return parser_.value(QString::fromLatin1(name)); }
  std::string Utf8(const char* name) const { return Text(name).toStdString(); }
  bool Given(const char* name) const { return parser_.isSet(QString::fromLatin1(name)); }

  template <class Int>
  void Number(const char* name, Int& out) {
    // Mistakes are collected instead of ending the read, so one run tells the user about every bad
    // number.
    if (!ReadInt(Text(name), out)) bad_ += QStringLiteral("--%1 wants a number in its range\n").arg(name);
  }

  const QString& bad() const { return bad_; }

 private:
  QCommandLineParser& parser_;
  QString bad_;
};

}  // namespace

HallOptionsRead ReadHallOptions(const QStringList& arguments, const QProcessEnvironment& environment,
                                const QString& defaultTable) {
  QCommandLineParser parser;
  parser.setApplicationDescription(
      "Stand-in for the game hall (test equipment): owns the hall window, starts the table with the\n"
      "hall's command line, prints every message it receives and posts hall messages typed on its\n"
      "standard input (\"post 0x16\", \"post 0x303\", \"post 0x400\", \"post 0x465\", \"quit\").\n"
      "Passwords come from TOLVEK_PASSWORD and TOLVEK_PROXY_PASSWORD.");
  const QCommandLineOption help = parser.addHelpOption();
  for (const Option& option : kOptions) {
    QString help = QString::fromUtf8(option.help);
    // The pointer is tested before its first character, since an option without a fallback holds
    // nullptr.
    if (option.fallback && option.fallback[0])
      help += QStringLiteral(" Default: %1.").arg(QString::fromUtf8(option.fallback));
    QCommandLineOption qt(QString::fromLatin1(option.name), help, "value");
    if (option.fallback) qt.setDefaultValue(QString::fromUtf8(option.fallback));
    parser.addOption(qt);
  }
  HallOptionsRead read;
  // parse() only records an error, where process() would print and exit by itself. The outcome
  // starts as Invalid, so returning early with a text is enough to refuse the run.
  if (!parser.parse(arguments)) {
    read.text = parser.errorText();
    return read;
  }
  // Read before Qt starts, the parser does not know the program's name.
  if (parser.isSet(help))
    return {HallOptionsRead::Outcome::Help,
            {},
            parser.helpText().replace("<executable_name>", QFileInfo(arguments.value(0)).fileName())};
  if (!parser.positionalArguments().isEmpty()) {
    read.text = "unexpected argument: " + parser.positionalArguments().first();
    return read;
  }

  Reader r(parser);
  HallOptions& o = read.options;
  o.title = r.Text("title");
  // Given tells an option that was typed from one that was not, which the value alone cannot do
  // when it is empty.
  o.tableProgram = r.Given("table") ? r.Text("table") : defaultTable;
  o.hallFolder = r.Text("lay-out");
  launch::LaunchArguments& a = o.launch;
  a.loginName = r.Utf8("user");
  // A variable that is not set gives an empty password, not an error.
  a.launchPassword = environment.value("TOLVEK_PASSWORD").toStdString();
  a.serverHost = r.Utf8("server-host");
  r.Number("server-port", a.serverPort);
  a.tableTitle = r.Utf8("table-title");
  r.Number("proxy-type", a.proxyType);
  a.proxyHost = r.Utf8("proxy-host");
  r.Number("proxy-port", a.proxyPort);
  a.proxyUser = r.Utf8("proxy-user");
  a.proxyPassword = environment.value("TOLVEK_PROXY_PASSWORD").toStdString();
  // The table finds a hall of another title only through the switch.
  a.hallTitle = o.title.toStdString();
  // With "--title Foo" alone the switch goes on while the caption stays the default. An explicit
  // caption turns it on even when it equals the default.
  a.useCustomCaption = r.Given("custom-caption") || a.hallTitle != launch::kDefaultHallTitle;
  a.customCaption = r.Given("custom-caption") ? r.Utf8("custom-caption") : launch::kDefaultTableCaption;
  r.Number("props", a.Prop_Enabled);
  r.Number("props-param", a.Prop_InitParam);
  r.Number("site", a.siteNumber);
  // The base folder follows the place the table will really run from: with a laid-out hall that is
  // the game folder inside it, otherwise the program's own folder. For /opt/demo/bin/tolvek-table
  // the folder is /opt/demo/bin and the base becomes /opt/demo, cleanPath having resolved the
  // "..".
  const QString tableFolder = o.hallFolder.isEmpty() ? QFileInfo(o.tableProgram).absolutePath()
                                                     : o.hallFolder + "/" + kGameFolderName;
  a.hallBaseDir = r.Given("base-folder")
                      ? r.Utf8("base-folder")
                      : QDir::cleanPath(QDir(tableFolder).absoluteFilePath("..")).toStdString();
  a.watchMode = r.Given("watch");
  if (a.watchMode) {
    bool ok = false;
    a.watchNumber = r.Text("watch").toDouble(&ok);
    if (!ok) read.text += "--watch wants a number\n";
  }
  read.text += r.bad();
  // The line is built here only to learn whether it can be. The caller builds it again from the
  // same arguments and dereferences the result unchecked, so this test must stay and the arguments
  // must not change afterwards.
  if (!launch::BuildLaunchLine(a)) read.text += "no option may hold a \"$\", nor the user start with a blank\n";
  if (read.text.isEmpty()) read.outcome = HallOptionsRead::Outcome::Run;
  return read;
}

}  // namespace hall
