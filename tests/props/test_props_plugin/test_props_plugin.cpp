// A props plug-in for the tests. It answers every method of the props plug-in and is steered by the
// script in the environment variable TOLVEK_PROPS_SCRIPT, read when the plug-in loads, one
// instruction a line:
//   refuse                    Initdll answers false
//   refuseuser <position>     SetUserinfo answers false for the player at the position
//   boxes                     GetBaoInfo answers true with a full box description
//   effect <interval> <ticks> the description's effect timing (default 50 10)
//   shortboxes                the box positions come one short
//   request <kind> <text>     a request queued for the client
//   label <text> <w> <h> <l> <t> [<interval> <limit> <font> <colour> <align>]   a label request
//   result <p> <amount> <name> [<items>]   results of position p; GetScoreInfo answers 1 with them
//   scores <answer>           what GetScoreInfo answers (default 1 once any result is scripted, else 0)
//   shortscores               the amounts come one short
//   fail <method>             the method reports a failure
//   garble <method>           the method answers bytes that are no answer
//   log <file>                every call is appended to the file: its method and its first argument

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <variant>
#include <vector>

#include "platform/plugin/wire/plugin_entry.h"
#include "platform/plugin/wire/plugin_wire.h"

namespace {

using namespace platform::plugin;

struct Script {
  bool refuse = false;
  std::int64_t refusedPosition = -1;
  bool boxes = false;
  bool shortBoxes = false;
  bool shortScores = false;
  std::int64_t effectInterval = 50;
  std::int64_t effectTicks = 10;
  std::vector<Array> requests;  // picture, text, frame, kind, layout, style
  std::int64_t scores = -1;
  Array lines = Array(6, std::string());
  Array amounts = Array(6, 0.0);
  Array names = Array(6, std::string());
  Array items = Array(6, std::string());
  bool anyResult = false;
  std::set<std::string> failing;
  std::set<std::string> garbled;
  std::string log;
};

Array Longs(std::istream& in, int n) {
  Array out;
  std::int64_t v = 0;
  for (int i = 0; i < n && in >> v; ++i) out.emplace_back(v);
  return out;
}

Script Read() {
  Script s;
  const char* text = std::getenv("TOLVEK_PROPS_SCRIPT");
  std::istringstream lines(text ? text : "");
  std::string line;
  while (std::getline(lines, line)) {
    std::istringstream in(line);
    std::string word;
    in >> word;
    if (word == "refuse") s.refuse = true;
    if (word == "refuseuser") in >> s.refusedPosition;
    if (word == "boxes") s.boxes = true;
    if (word == "shortboxes") s.shortBoxes = true;
    if (word == "shortscores") s.shortScores = true;
    if (word == "effect") in >> s.effectInterval >> s.effectTicks;
    if (word == "scores") in >> s.scores;
    if (word == "fail") in >> word, s.failing.insert(word);
    if (word == "garble") in >> word, s.garbled.insert(word);
    if (word == "log") in >> s.log;
    if (word == "request") {
      std::int64_t kind = 0;
      std::string body;
      in >> kind >> std::ws;
      std::getline(in, body);
      s.requests.push_back({Bytes{}, body, Bytes{}, kind, Array{}, Array{}});
    }
    if (word == "label") {
      std::string caption;
      in >> caption;
      Array layout = Longs(in, 4);
      Array style = Longs(in, 5);
      s.requests.push_back({Bytes{}, caption, Bytes{}, std::int64_t{1}, layout, style});
    }
    if (word == "result") {
      std::size_t p = 0;
      double amount = 0;
      std::string name;
      std::string items;
      in >> p >> amount >> name >> items;
      if (p >= 6) continue;
      s.amounts[p] = amount;
      s.names[p] = name;
      s.items[p] = items;
      s.lines[p] = name + "|" + std::to_string(static_cast<long long>(amount));
      s.anyResult = true;
    }
  }
  if (s.scores < 0) s.scores = s.anyResult ? 1 : 0;
  return s;
}

Script& Steering() {
  static Script script = Read();
  return script;
}

std::string Describe(const Variant& v) {
  if (const auto* n = std::get_if<std::int64_t>(&v.value)) return std::to_string(*n);
  if (const auto* b = std::get_if<bool>(&v.value)) return *b ? "true" : "false";
  if (const auto* s = std::get_if<std::string>(&v.value)) return *s;
  return "";
}

void Log(const std::string& method, std::span<Variant> arguments) {
  if (Steering().log.empty()) return;
  std::ofstream out(Steering().log, std::ios::app);
  out << method;
  if (!arguments.empty()) out << ' ' << Describe(arguments.front());
  out << '\n';
}

Array Point(std::int64_t x, std::int64_t y) {
  return Array{x, y};
}

bool GetBaoInfo(std::span<Variant> out) {
  const Script& s = Steering();
  Array positions;
  for (int j = 0; j < (s.shortBoxes ? 24 : 25); ++j) positions.push_back(Point(200 + 60 * (j % 5), 100 + 80 * (j / 5)));
  Array targets;
  for (int p = 0; p < 6; ++p) targets.push_back(Point(100 + 120 * p, 500));
  // A 40 x 30 and a 50 x 40 picture, drawn as plain PPM files.
  const auto picture = [](int w, int h, std::uint8_t r) {
    std::string header = "P6 " + std::to_string(w) + " " + std::to_string(h) + " 255\n";
    Bytes bytes(header.begin(), header.end());
    for (int i = 0; i < w * h; ++i) bytes.insert(bytes.end(), {r, 160, 40});
    return bytes;
  };
  if (out.size() == 9) {
    out[0] = positions;
    out[1] = Point(480, 300);
    out[2] = targets;
    out[3] = Point(500, 180);
    out[4] = Array{s.effectInterval, s.effectTicks};
    out[5] = picture(40, 30, 200);
    out[6] = Point(40, 30);
    out[7] = picture(50, 40, 250);
    out[8] = Point(50, 40);
  }
  return s.boxes;
}

std::optional<Variant> Respond(const std::string& method, std::span<Variant> arguments) {
  Script& s = Steering();
  Log(method, arguments);
  if (s.failing.contains(method)) return std::nullopt;
  if (method == "Initdll") return !s.refuse;
  if (method == "GetBaoInfo") return GetBaoInfo(arguments);
  if (method == "CheckSendBuff") return static_cast<std::int64_t>(s.requests.size());
  if (method == "GetSendBuff") {
    if (s.requests.empty() || arguments.size() != 6) return Empty{};
    const Array request = s.requests.front();
    s.requests.erase(s.requests.begin());
    for (std::size_t i = 0; i < 6; ++i) arguments[i] = request[i];
    return Empty{};
  }
  if (method == "GetScoreInfo") {
    if (arguments.size() != 3) return std::int64_t{0};
    arguments[0] = s.lines;
    Array amounts = s.amounts;
    if (s.shortScores) amounts.pop_back();
    arguments[1] = amounts;
    arguments[2] = Array{s.names, s.items};
    return s.scores;
  }
  if (method == "SetUserinfo") {
    const auto* position = arguments.size() > 3 ? std::get_if<std::int64_t>(&arguments[3].value) : nullptr;
    return position == nullptr || *position != s.refusedPosition;
  }
  if (method == "ShowMvVideo") return true;
  return Empty{};
}

}  // namespace

extern "C" int tolvek_plugin_call(const uint8_t* in, size_t in_len, uint8_t** out, size_t* out_len) {
  const std::span<const std::uint8_t> call(in, in_len);
  std::optional<Call> decoded = DecodeCall(call);
  Bytes answer;
  if (!decoded) {
    answer = *EncodeAnswer(Answer::Failure(Status::Failed));
  } else if (Steering().garbled.contains(decoded->method)) {
    Log(decoded->method, {});
    answer = {'T', 'V', 'P', 'L', 9};
  } else {
    std::vector<Variant> values;
    for (const Argument& a : decoded->arguments) values.push_back(a.value);
    const std::optional<Variant> result = Respond(decoded->method, values);
    std::vector<Variant> byRefs;
    for (std::size_t i = 0; i < values.size(); ++i) {
      if (decoded->arguments[i].byRef) byRefs.push_back(values[i]);
    }
    const std::optional<Bytes> encoded =
        result ? EncodeAnswer(Answer::Done(*result, byRefs)) : EncodeAnswer(Answer::Failure(Status::Failed));
    answer = encoded ? *encoded : *EncodeAnswer(Answer::Failure(Status::Failed));
  }
  *out = static_cast<uint8_t*>(std::malloc(answer.size() + 1));
  if (*out == nullptr) return 1;
  std::memcpy(*out, answer.data(), answer.size());
  *out_len = answer.size();
  return 0;
}

extern "C" void tolvek_plugin_free(uint8_t* out) {
  std::free(out);
}
