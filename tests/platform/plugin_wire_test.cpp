/*
 * Checks the byte format in which calls and answers pass between the program and a plug-in,
 * without loading one. Values go through the encoder and back through the decoder, and answers
 * written by hand reach the decoder with faults that the encoder would not produce. The limits on
 * depth and number of values are tried from both sides, the last allowed value and the first
 * refused one. TakeAnswer and AnswerCall, the two ends of a call, are then run on encoded
 * messages.
 */
#include "platform/plugin/wire/plugin_wire.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

namespace {

using namespace platform::plugin;

// One value of every kind, the edges of each among them.
const Array& EveryKind() {
  static const Array values{
      Empty{},
      std::int64_t{0},
      std::numeric_limits<std::int64_t>::min(),
      std::numeric_limits<std::int64_t>::max(),
      -0.5,
      std::numeric_limits<double>::infinity(),
      std::numeric_limits<double>::denorm_min(),
      true,
      false,
      std::string(),
      std::string("道具 ok"),
      Bytes(),
      Bytes{0, 0xFF, 0x10, 0},
      Array(),
      Array{std::int64_t{7}, std::string("x"), Array{Bytes{1}, Array{}}},
  };
  return values;
}

// An answer as bytes: the header, then the body as given.
Bytes AnswerBytes(std::initializer_list<std::uint8_t> body) {
  // Six header bytes: four of magic, the version, and the kind of message, which is 2 for an
  // answer and 1 for a call.
  Bytes bytes{'T', 'V', 'P', 'L', kWireVersion, 2};
  bytes.insert(bytes.end(), body);
  return bytes;
}

// Depth counts the arrays, the innermost empty one included: Nested(1) is an empty array and
// Nested(3) is an array in an array in an array.
Array Nested(int depth) {
  Array a;
  // The element is named a Variant: a braced Array of one Array may be taken as a copy of it.
  for (int i = 1; i < depth; ++i) a = Array{Variant{a}};
  return a;
}

// A done answer whose result is arrays nested depth deep, written by hand: the encoder refuses more
// than the format allows.
Bytes NestedAnswer(int depth) {
  // The 0 is the status of a done answer, and the result follows it.
  Bytes bytes = AnswerBytes({0});
  // Each level is the array tag 6 and a four-byte count, lowest byte first. The count is 1 for an
  // array that holds the next and 0 for the innermost, so depth 2 gives 6 1 0 0 0, 6 0 0 0 0.
  for (int i = 0; i < depth; ++i)
    bytes.insert(bytes.end(), {6, i + 1 < depth ? std::uint8_t{1} : std::uint8_t{0}, 0, 0, 0});
  // The number of by-reference values, none. Without it the answer would be refused as cut and not
  // for its depth.
  bytes.insert(bytes.end(), {0, 0, 0, 0});
  return bytes;
}

TEST(PluginWireTest, EveryKindCrossesACallAndAnAnswerUnchanged) {
  std::vector<Argument> arguments;
  // The flag comes from the size before the push, so the arguments alternate: the first by value,
  // the second by reference, and so on.
  for (const Variant& v : EveryKind()) arguments.push_back({v, arguments.size() % 2 == 1});
  const std::optional<Bytes> call = EncodeCall("method", arguments);
  ASSERT_TRUE(call);
  const std::optional<Call> decodedCall = DecodeCall(*call);
  ASSERT_TRUE(decodedCall);
  EXPECT_EQ(decodedCall->method, "method");
  EXPECT_EQ(decodedCall->arguments, arguments);

  const Answer answer = Answer::Done(EveryKind(), EveryKind());
  const std::optional<Bytes> encoded = EncodeAnswer(answer);
  ASSERT_TRUE(encoded);
  const std::optional<Answer> decoded = DecodeAnswer(*encoded);
  ASSERT_TRUE(decoded);
  EXPECT_EQ(decoded->status, Status::Done);
  EXPECT_EQ(decoded->result, answer.result);
  EXPECT_EQ(decoded->byRefs, answer.byRefs);
}

TEST(PluginWireTest, ANotANumberKeepsItsBits) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const std::optional<Answer> decoded = DecodeAnswer(*EncodeAnswer(Answer::Done(nan)));
  ASSERT_TRUE(decoded);
  // A NaN is unequal to itself, so comparing the decoded value with the one sent would fail even
  // when it arrived intact.
  EXPECT_TRUE(std::isnan(std::get<double>(decoded->result.value)));
}

// The length may run from 1 to 255 bytes, and both ends are tried with their neighbours 0 and 256.
TEST(PluginWireTest, MethodNamesOutOfFormatAreNotWritten) {
  const struct {
    std::string method;
    bool written;
  } cases[] = {
      {"m", true},      {"", false}, {std::string(255, 'm'), true}, {std::string(256, 'm'), false},
      {"m\xFF", false},
  };
  for (const auto& c : cases) EXPECT_EQ(EncodeCall(c.method, {}).has_value(), c.written) << c.method;
}

// An array counts as a value beside its items: with a limit of 65536, an array of 65535 items just
// fits and one of 65536 is one too many. Bad text is refused inside an array as well as on its
// own.
TEST(PluginWireTest, ValuesOutOfFormatAreNotWritten) {
  const struct {
    const char* name;
    Variant value;
    bool written;
  } cases[] = {
      {"a text that is not UTF-8", std::string("\xC0\x80"), false},
      {"a surrogate in a text", std::string("\xED\xA0\x80"), false},
      {"a text in an array that is not UTF-8", Array{std::string("ok"), std::string("\x80")}, false},
      {"arrays 8 deep", Nested(8), true},
      {"arrays 9 deep", Nested(9), false},
      {"65535 items and their array", Array(kMaxValues - 1), true},
      {"65536 items and their array", Array(kMaxValues), false},
  };
  for (const auto& c : cases) {
    const std::vector<Argument> arguments{{c.value}};
    // The value is written once as an argument and once as a result, since both messages must keep
    // the same limits.
    EXPECT_EQ(EncodeCall("m", arguments).has_value(), c.written) << c.name;
    EXPECT_EQ(EncodeAnswer(Answer::Done(c.value)).has_value(), c.written) << c.name;
  }
}

TEST(PluginWireTest, EveryCutOfAnAnswerIsRefused) {
  const Bytes whole = *EncodeAnswer(Answer::Done(EveryKind(), {std::string("t"), Bytes{1, 2}}));
  // Stops before the full length, which is the one prefix that is valid.
  for (std::size_t length = 0; length < whole.size(); ++length) {
    EXPECT_FALSE(DecodeAnswer(std::span(whole).first(length))) << length << " of " << whole.size();
  }
  // The opposite of a cut: the decoder must use up the message exactly, so one byte left over is
  // refused.
  Bytes longer = whole;
  longer.push_back(0);
  EXPECT_FALSE(DecodeAnswer(longer));
}

// A body is the status, the result as tag and content, then a four-byte count of by-reference
// values. In "more items than bytes" the array claims 16 items with 5 bytes left, and as an item
// takes at least its tag byte, the count alone proves the answer wrong.
TEST(PluginWireTest, MalformedAnswersAreRefused) {
  const struct {
    const char* name;
    Bytes bytes;
  } cases[] = {
      {"another magic", {'T', 'V', 'P', 'X', kWireVersion, 2, 1}},
      {"another version", {'T', 'V', 'P', 'L', kWireVersion + 1, 2, 1}},
      {"a call in place of an answer", {'T', 'V', 'P', 'L', kWireVersion, 1, 1}},
      {"an unknown status", AnswerBytes({3})},
      {"a result after a failure", AnswerBytes({2, 0, 0, 0, 0, 0})},
      {"an unknown tag", AnswerBytes({0, 7, 0, 0, 0, 0})},
      {"a boolean of 2", AnswerBytes({0, 3, 2, 0, 0, 0, 0})},
      {"an overlong form in a text", AnswerBytes({0, 4, 2, 0, 0, 0, 0xC0, 0x80, 0, 0, 0, 0})},
      {"a cut sequence in a text", AnswerBytes({0, 4, 1, 0, 0, 0, 0xE4, 0, 0, 0, 0})},
      {"a length past the end", AnswerBytes({0, 5, 0xFF, 0xFF, 0xFF, 0xFF, 0, 0, 0, 0})},
      {"more items than bytes", AnswerBytes({0, 6, 0x10, 0, 0, 0, 0, 0, 0, 0, 0})},
      {"more by-reference values than bytes", AnswerBytes({0, 0, 5, 0, 0, 0, 0})},
      {"arrays 9 deep", NestedAnswer(9)},
  };
  for (const auto& c : cases) EXPECT_FALSE(DecodeAnswer(c.bytes)) << c.name;
  // Shows that the layout written by hand is valid, so that the refusal of 9 is due to the depth.
  EXPECT_TRUE(DecodeAnswer(NestedAnswer(8)));
}

TEST(PluginWireTest, AnAnswerOfMoreValuesThanAllowedIsRefusedBeforeItIsRead) {
  // 70000 empty items: within the byte limit, over the value limit.
  Bytes bytes = AnswerBytes({0, 6, 0x70, 0x11, 0x01, 0});
  // The count bytes 0x70, 0x11, 0x01, 0 read lowest first are 0x11170, which is 70000. Each zero
  // byte added is the tag of an empty item, and the last four are the count of by-reference
  // values.
  bytes.resize(bytes.size() + 70000 + 4, 0);
  EXPECT_FALSE(DecodeAnswer(bytes));
  EXPECT_FALSE(DecodeAnswer(Bytes(kMaxMessageBytes + 1, 0)));
}

TEST(PluginWireTest, TakeAnswerGivesTheValuesBackToTheByReferenceArgumentsOnly) {
  std::vector<Argument> arguments{{std::int64_t{1}, true}, {std::int64_t{2}}, {std::string("a"), true}};
  const Bytes answer = *EncodeAnswer(Answer::Done(true, {std::int64_t{10}, Bytes{3}}));
  // The answer's values go to the by-reference arguments in order, 10 to the first and the bytes
  // to the third, skipping the second. A value may change its kind, as the text does here.
  EXPECT_EQ(TakeAnswer(answer, arguments), Variant(true));
  EXPECT_EQ(arguments,
            (std::vector<Argument>{{std::int64_t{10}, true}, {std::int64_t{2}}, {Bytes{3}, true}}));

  const std::vector<Argument> before = arguments;
  // With two by-reference arguments, one value is too few and three are too many. Either way
  // nothing may be written, not even the values that would have had a place.
  for (const Answer& refused :
       {Answer::Done(true, {Empty{}}), Answer::Done(true, {Empty{}, Empty{}, Empty{}}),
        Answer::Failure(Status::UnknownMethod), Answer::Failure(Status::Failed)}) {
    EXPECT_FALSE(TakeAnswer(*EncodeAnswer(refused), arguments));
    EXPECT_EQ(arguments, before);
  }
}

TEST(PluginWireTest, AnswerCallRunsTheMethodOfTheCallsName) {
  const Methods methods{
      {"add",
       [](std::span<Variant> a) -> std::optional<Variant> {
         // Writes to both arguments although only the first is by reference: 2 + 3 gives 5 as the
         // result and as the one value sent back.
         const auto sum = std::get<std::int64_t>(a[0].value) + std::get<std::int64_t>(a[1].value);
         a[0] = sum;
         a[1] = sum;
         return sum;
       }},
      {"fail", [](std::span<Variant>) -> std::optional<Variant> { return std::nullopt; }},
      {"badText", [](std::span<Variant>) -> std::optional<Variant> { return std::string("\xFF"); }},
  };
  const std::vector<Argument> sum{{std::int64_t{2}, true}, {std::int64_t{3}}};
  const std::optional<Answer> done = DecodeAnswer(AnswerCall(*EncodeCall("add", sum), methods));
  ASSERT_TRUE(done);
  EXPECT_EQ(done->status, Status::Done);
  EXPECT_EQ(done->result, Variant(std::int64_t{5}));
  EXPECT_EQ(done->byRefs, std::vector<Variant>{std::int64_t{5}});  // the by-value change is dropped

  // "Add" differs from "add" only in case, so names are matched exactly. The malformed call has
  // the header of an answer.
  const struct {
    const char* name;
    Bytes call;
    Status status;
  } cases[] = {
      {"an unknown method", *EncodeCall("Add", sum), Status::UnknownMethod},
      {"a failing method", *EncodeCall("fail", {}), Status::Failed},
      {"a result out of format", *EncodeCall("badText", {}), Status::Failed},
      {"a malformed call", AnswerBytes({0, 0, 0, 0, 0, 0}), Status::Failed},
  };
  for (const auto& c : cases) {
    const std::optional<Answer> answer = DecodeAnswer(AnswerCall(c.call, methods));
    // Each failure must still yield an answer that decodes, a malformed call and a result that
    // cannot be encoded included, as the caller learns of it in no other way.
    ASSERT_TRUE(answer) << c.name;
    EXPECT_EQ(answer->status, c.status) << c.name;
  }
}

}  // namespace
