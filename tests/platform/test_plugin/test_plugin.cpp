// A plug-in for the host's tests. Its methods:
//   echo         the result is an array of every argument's value, in order
//   mirror       every argument becomes its mirror image (see Mirror); the result is their count
//   fail         a failure
//   outstanding  the number of answers given out and not yet freed
//   name         the name the plug-in was built with (TEST_PLUGIN_NAME)
// and answers the tests steer through the entry itself:
//   raw          answers the bytes of its first argument as they stand, whatever they are
//   refuse       returns 1 with an answer given out
//   overlong     claims an answer longer than any the format allows

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <string>
#include <variant>

#include "platform/plugin/wire/plugin_entry.h"
#include "platform/plugin/wire/plugin_wire.h"

namespace {

using namespace platform::plugin;

int outstanding = 0;

Variant Mirror(const Variant& v) {
  struct {
    Variant operator()(const Empty&) const { return std::string("was empty"); }
    Variant operator()(std::int64_t n) const { return -n; }
    Variant operator()(double d) const { return -d; }
    Variant operator()(bool b) const { return !b; }
    Variant operator()(const std::string& s) const { return "<" + s + ">"; }
    Variant operator()(const Bytes& b) const { return Bytes(b.rbegin(), b.rend()); }
    Variant operator()(const Array& items) const {
      Array mirrored;
      for (auto item = items.rbegin(); item != items.rend(); ++item) mirrored.push_back(Mirror(*item));
      return mirrored;
    }
  } mirror;
  return std::visit(mirror, v.value);
}

const Methods& TestMethods() {
  static const Methods methods{
      {"echo",
       [](std::span<Variant> arguments) -> std::optional<Variant> {
         return Array(arguments.begin(), arguments.end());
       }},
      {"mirror",
       [](std::span<Variant> arguments) -> std::optional<Variant> {
         for (Variant& v : arguments) v = Mirror(v);
         return static_cast<std::int64_t>(arguments.size());
       }},
      {"fail", [](std::span<Variant>) -> std::optional<Variant> { return std::nullopt; }},
      {"outstanding", [](std::span<Variant>) -> std::optional<Variant> { return std::int64_t{outstanding}; }},
      {"name", [](std::span<Variant>) -> std::optional<Variant> { return std::string(TEST_PLUGIN_NAME); }},
  };
  return methods;
}

}  // namespace

extern "C" int tolvek_plugin_call(const uint8_t* in, size_t in_len, uint8_t** out, size_t* out_len) {
  const std::span<const std::uint8_t> call(in, in_len);
  Bytes answer = AnswerCall(call, TestMethods());
  std::size_t length = answer.size();
  int code = 0;
  if (const std::optional<Call> decoded = DecodeCall(call)) {
    const auto& arguments = decoded->arguments;
    if (decoded->method == "raw" && !arguments.empty()) {
      if (const auto* bytes = std::get_if<Bytes>(&arguments.front().value.value)) answer = *bytes;
      length = answer.size();
    } else if (decoded->method == "refuse") {
      code = 1;
    } else if (decoded->method == "overlong") {
      length = std::numeric_limits<std::size_t>::max();
    }
  }
  *out = static_cast<uint8_t*>(std::malloc(answer.size() + 1));
  if (*out == nullptr) return 1;
  std::memcpy(*out, answer.data(), answer.size());
  *out_len = length;
  ++outstanding;
  return code;
}

extern "C" void tolvek_plugin_free(uint8_t* out) {
  --outstanding;
  std::free(out);
}
