// tolvek-server: a table server for tests and the demo. The client and four robot seats play
// hand after hand on loopback. Test equipment, not part of the product.
#include <QCommandLineParser>
#include <QCoreApplication>
#include <QTextStream>
#include <algorithm>
#include <optional>
#include <random>
#include <string>
#include <utility>

#include "server/table_server.h"

namespace {

// An hour: the chat timer's milliseconds stay well inside an int.
constexpr int kMaxRobotChatSeconds = 3600;
// Ten minutes: longer than any countdown of the client.
constexpr int kMaxActForClientMs = 600000;
// Upper limit for the start, the length and the sign-up lead of a tournament alike.
constexpr int kMaxTournamentSeconds = 86400;

// Turns the command line into options, or returns nothing as soon as one value is unusable; main
// then prints a single message for all such cases and exits with 2. Defaults are strings and pass
// through the same checks as given values.
std::optional<server::ServerOptions> ParseOptions(const QCoreApplication& app) {
  QCommandLineParser parser;
  parser.setApplicationDescription("Table server for tests: the client and four robot seats.");
  parser.addHelpOption();
  // An option with a value name, here "port", takes an argument; those declared without one are
  // switches, read with isSet further down.
  const QCommandLineOption port("port", "Loopback port; 0 picks a free one.", "port", "0");
  // It has no default, so isSet can tell a given seed, 0 included, from a missing one.
  const QCommandLineOption seed("seed", "Seed of the deals and the robots' choices.", "seed");
  const QCommandLineOption turnSeconds("turn-seconds", "Seconds of a turn (1..255).", "seconds", "15");
  const QCommandLineOption thinkMs("think-ms", "Milliseconds a robot thinks before it plays.", "ms", "800");
  // As with the other counts, 0 is the default and a negative number is refused in the loop below.
  const QCommandLineOption closeAfter("close-after", "Close the table after N hands (0: never).", "hands",
                                      "0");
  const QCommandLineOption robotLeaves(
      "robot-leaves-every", "After every N hands a robot leaves and a new one sits down (0: never).", "hands",
      "0");
  const QCommandLineOption waitForClient(
      "wait-for-client",
      "Never act for a silent client; its own countdown must answer. A closed table waits for the leaves as "
      "long as the clients take.");
  const QCommandLineOption actForClient(
      "act-for-client-ms",
      "Act for a client that has not answered within N ms (up to 600000), its ready between hands included "
      "(0: after its own countdown and 5 s more, never for the ready).",
      "ms", "0");
  const QCommandLineOption dealAtLogin("deal-at-login",
                                       "Deal a hand at each login, without waiting for the client's ready.");
  const QCommandLineOption robotChat("robot-chat-seconds",
                                     "About every N seconds (up to 3600) a robot types a public chat line (0: never).",
                                     "seconds", "0");
  // Both chat intervals are handed to the server as given; nothing is chosen between them here,
  // and each has its own upper limit below.
  const QCommandLineOption robotChatMs(
      "robot-chat-ms", "A robot types a public chat line every N ms (up to 3600000), in place of the above (0: never).",
      "ms", "0");
  const QCommandLineOption robotChatNumbered("robot-chat-numbered",
                                             "Each robot line ends with its number, so no two lines are alike.");
  const QCommandLineOption robotChatLines("robot-chat-lines", "The robots stop chatting after N lines (0: never).",
                                          "lines", "0");
  const QCommandLineOption tournamentStart(
      "tournament-start-seconds",
      "Announce tournaments whose starts lie N seconds after the first client sat down and after each end "
      "(0: none).",
      "seconds", "0");
  const QCommandLineOption tournamentPath(
      "tournament-path",
      "The path on the HTTP port under which the tournament configuration "
      "is served and announced.",
      "path", "/tournaments.xml");
  // Unlike the start and the lead, the length has no "off" value: 0 is refused below.
  const QCommandLineOption tournamentLength("tournament-length-seconds", "Seconds a tournament start runs.",
                                            "seconds", "300");
  const QCommandLineOption tournamentLead(
      "tournament-sign-up-lead-seconds",
      "The clients sign up by themselves for each start within N seconds before it (0: never).", "seconds", "0");
  const QCommandLineOption tournamentCues(
      "tournament-cues",
      "A start begins at its time only once the line 'tournament start' came on the standard input; "
      "'tournament end' ends a running start.");
  const QCommandLineOption drawPercent(
      "draw-percent", "Chance in percent (0..100) of each cigarette the hand's winner staked to win a prize draw.",
      "percent", "20");
  const QCommandLineOption propsAllowed("props-allowed", "Let the client's props plug-in run (command 20).");
  const QCommandLineOption propScores("prop-scores",
                                      "Announce the prop results of a hand (46) before its fifth settlement part.");
  const QCommandLineOption robotsPass("robots-pass", "Robots pass whenever they follow another seat's play.");
  const QCommandLineOption welcomePage("welcome-page",
                                       "The address of the welcome page the login answer names (ASCII).", "url");
  // A new option must be added to this list before process runs, or the parser treats it as
  // unknown.
  parser.addOptions({port, seed, turnSeconds, thinkMs, closeAfter, robotLeaves, waitForClient, actForClient,
                     dealAtLogin, robotChat, robotChatMs, robotChatNumbered, robotChatLines, tournamentStart,
                     tournamentPath, tournamentLength, tournamentLead, tournamentCues, drawPercent, propsAllowed,
                     propScores, robotsPass, welcomePage});
  // For --help and for unknown or incomplete options process ends the program itself, so the code
  // below only has to judge the values.
  parser.process(app);

  bool portOk = false;
  bool secondsOk = false;
  bool thinkOk = false;
  server::ServerOptions options;
  // The cast keeps just the low 16 bits, so 70000 would become 4464; the check on the unnarrowed
  // value below refuses such a number before the options are used.
  options.port = static_cast<quint16>(parser.value(port).toUInt(&portOk));
  const uint seconds = parser.value(turnSeconds).toUInt(&secondsOk);
  options.thinkMs = parser.value(thinkMs).toInt(&thinkOk);
  // A turn must fit the 8-bit field it is stored in: 256 would wrap to 0. A value that is no
  // number fails through its flag, since the conversion then yields 0, which is a valid port and
  // think time.
  if (!portOk || parser.value(port).toUInt() > 65535 || !secondsOk || seconds < 1 || seconds > 255 ||
      !thinkOk || options.thinkMs < 0) {
    return std::nullopt;
  }
  options.turnSeconds = static_cast<std::uint8_t>(seconds);
  // Switches carry no value, so there is nothing to check: present means true.
  options.waitForClient = parser.isSet(waitForClient);
  options.robotChatNumbered = parser.isSet(robotChatNumbered);
  options.events.dealAtLogin = parser.isSet(dealAtLogin);
  options.events.propsAllowed = parser.isSet(propsAllowed);
  options.events.propScores = parser.isSet(propScores);
  options.events.robotsPass = parser.isSet(robotsPass);
  options.events.tournament.cued = parser.isSet(tournamentCues);
  const QString welcome = parser.value(welcomePage);
  // ASCII characters have the same bytes in UTF-8 and GBK, so after this check the string from
  // toStdString can serve as GBK without a conversion.
  if (std::any_of(welcome.begin(), welcome.end(), [](QChar c) { return c.unicode() > 0x7F; })) return std::nullopt;
  options.events.welcomeGbk = welcome.toStdString();
  options.tournamentPath = parser.value(tournamentPath);
  // An empty path is refused here too, as it has no first character.
  if (!options.tournamentPath.startsWith(u'/')) return std::nullopt;
  // Each pair ties an option to the field that receives it, so all counts share one check for a
  // whole number of at least 0. A further count needs a pair here and, if it has a maximum, a test
  // after the loop. The fields must all be int, because the list holds pairs of one type.
  for (const auto& [option, count] : {std::pair{&closeAfter, &options.events.closeAfterHands},
                                      std::pair{&robotLeaves, &options.events.robotLeavesEvery},
                                      std::pair{&robotChat, &options.robotChatSeconds},
                                      std::pair{&robotChatMs, &options.robotChatMs},
                                      std::pair{&robotChatLines, &options.robotChatLines},
                                      std::pair{&actForClient, &options.actForClientMs},
                                      std::pair{&tournamentStart, &options.events.tournament.firstStartSeconds},
                                      std::pair{&tournamentLength, &options.events.tournament.lengthSeconds},
                                      std::pair{&tournamentLead, &options.events.tournament.signUpLeadSeconds},
                                      std::pair{&drawPercent, &options.events.drawPercent}}) {
    bool countOk = false;
    *count = parser.value(*option).toInt(&countOk);
    if (!countOk || *count < 0) return std::nullopt;
  }
  // The loop has ruled out negative numbers, so only the upper ends are left to test. The limit
  // for the milliseconds is the same hour, 3600 * 1000 = 3600000.
  if (options.robotChatSeconds > kMaxRobotChatSeconds || options.robotChatMs > kMaxRobotChatSeconds * 1000 ||
      options.events.drawPercent > 100 || options.actForClientMs > kMaxActForClientMs)
    return std::nullopt;
  // A day at most: the schedule's seconds stay far inside the frames' 31 bits.
  if (options.events.tournament.firstStartSeconds > kMaxTournamentSeconds ||
      options.events.tournament.lengthSeconds > kMaxTournamentSeconds || options.events.tournament.lengthSeconds < 1 ||
      options.events.tournament.signUpLeadSeconds > kMaxTournamentSeconds)
    return std::nullopt;
  // Without the option a random seed is drawn; main prints the seed in either case, so it can be
  // passed back with --seed.
  if (parser.isSet(seed)) {
    bool seedOk = false;
    options.seed = parser.value(seed).toUInt(&seedOk);
    if (!seedOk) return std::nullopt;
  } else {
    options.seed = std::random_device{}();
  }
  return options;
}

}  // namespace

// Exit codes: 2 for an unusable option value, 1 when the port cannot be opened, otherwise the
// result of the event loop.
int main(int argc, char* argv[]) {
  QCoreApplication app(argc, argv);
  QTextStream out(stdout);
  QTextStream err(stderr);
  const std::optional<server::ServerOptions> options = ParseOptions(app);
  if (!options) {
    err << "tolvek-server: invalid option value (see --help)\n";
    return 2;
  }
  // The callback holds a reference to out, so out must be declared before the server and outlive
  // it. Qt::endl flushes each line, so a program reading the output through a pipe gets it at
  // once.
  server::TableServer tableServer(
      *options, [&out](const std::string& line) { out << QString::fromStdString(line) << Qt::endl; });
  // Listening has to come before the port is printed: with port 0 the number is known only once
  // the system has picked one.
  if (!tableServer.Listen()) {
    err << "tolvek-server: cannot listen on port " << options->port << "\n";
    return 1;
  }
  // The first line is the port, for the test that started the server.
  out << tableServer.port() << "\nseed " << options->seed << Qt::endl;
  return app.exec();
}
