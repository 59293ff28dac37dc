#pragma once

// The plug-in call format, version 1: how a call and its answer cross the plug-in entry
// (plugin_entry.h) as bytes. The host encodes calls and decodes answers; a plug-in decodes calls and
// encodes answers with the same functions. Numbers are little-endian; counts and lengths are
// unsigned 32-bit.
//
//   call     = "TVPL" version:u8=1 type:u8=1 method:text count:u32 count*argument
//   argument = flags:u8 variant          flags 1: by reference (the answer gives it back), else 0
//   answer   = "TVPL" version:u8=1 type:u8=2 status:u8 [result:variant count:u32 count*variant]
//              status 0 done, 1 unknown method, 2 failed; the part in brackets follows status 0
//              only, and its variants after the result are the call's by-reference arguments as
//              the method left them, in order
//   text     = length:u32 UTF-8 bytes    (a method name: 1 to 255 bytes)
//   variant  = tag:u8 and by tag:
//              0 empty          nothing (an omitted argument, a method without result)
//              1 whole number   i64
//              2 double         IEEE 754 binary64
//              3 boolean        u8, 0 or 1
//              4 text           text
//              5 bytes          length:u32 bytes
//              6 array          count:u32 count*variant, arrays nested at most 8 deep
//
// A message ends where its last field ends, is at most 16 MiB long and holds at most 65536 variants
// (arrays and their items each count), so that reading one costs memory in proportion to its size.
// Anything else is malformed: the decoders refuse it, and the encoders refuse to write it.

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace platform::plugin {

inline constexpr std::uint8_t kWireVersion = 1;
inline constexpr std::size_t kMaxMessageBytes = 16 * 1024 * 1024;
inline constexpr std::size_t kMaxMethodBytes = 255;
inline constexpr int kMaxArrayDepth = 8;
inline constexpr std::size_t kMaxValues = 65536;

struct Variant;
struct Empty {
  bool operator==(const Empty&) const = default;
};
using Bytes = std::vector<std::uint8_t>;
using Array = std::vector<Variant>;

// One value of a call: texts are UTF-8 (std::string), bytes are raw (Bytes).
struct Variant {
  using Value = std::variant<Empty, std::int64_t, double, bool, std::string, Bytes, Array>;

  Variant() = default;
  template <class T>
  requires std::constructible_from<Value, T&&> Variant(T&& value) : value(std::forward<T>(value)) {}
  bool operator==(const Variant&) const = default;

  Value value;
};

struct Argument {
  Variant value;
  bool byRef = false;
  bool operator==(const Argument&) const = default;
};

struct Call {
  std::string method;
  std::vector<Argument> arguments;
};

enum class Status : std::uint8_t { Done = 0, UnknownMethod = 1, Failed = 2 };

struct Answer {
  Status status = Status::Done;
  Variant result;               // Done only
  std::vector<Variant> byRefs;  // Done only: the call's by-reference arguments, in order

  static Answer Done(Variant result, std::vector<Variant> byRefs = {}) {
    return {Status::Done, std::move(result), std::move(byRefs)};
  }
  static Answer Failure(Status status) { return {status, {}, {}}; }
};

// Nothing when the call cannot be written in the format (a text that is not UTF-8, a method name
// out of bounds, arrays too deep, a message too long).
std::optional<Bytes> EncodeCall(std::string_view method, std::span<const Argument> arguments);
std::optional<Call> DecodeCall(std::span<const std::uint8_t> bytes);
std::optional<Bytes> EncodeAnswer(const Answer& answer);
std::optional<Answer> DecodeAnswer(std::span<const std::uint8_t> bytes);

// The host's side: the result of an encoded answer, with the call's by-reference arguments
// overwritten by the values the answer gives back. Nothing, and the arguments untouched, when the
// answer is malformed, reports an unknown method or a failure, or does not give back exactly one
// value per by-reference argument.
std::optional<Variant> TakeAnswer(std::span<const std::uint8_t> answer, std::span<Argument> arguments);

// The plug-in's side. A method gets every argument's value in order and may change those passed by
// reference (changes to the others are dropped); it returns its result, or nothing for a failure.
using Method = std::function<std::optional<Variant>(std::span<Variant> arguments)>;
using Methods = std::map<std::string, Method, std::less<>>;

// Runs an encoded call on the method of its name and encodes what came of it: a call that is
// malformed, or a method that fails or answers out of format, is answered as failed.
Bytes AnswerCall(std::span<const std::uint8_t> call, const Methods& methods);

}  // namespace platform::plugin
