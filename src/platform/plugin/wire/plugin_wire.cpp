/*
 * Turns calls and answers into bytes and back, for both the host and the plug-in. The encoders
 * push values through a Writer, which gives up at the first value it cannot carry; the decoders
 * pull them from a Reader, which remembers a failure and yields zeros and empties from then on.
 * Both sides recurse into arrays and count every variant against the same limits. On top of these,
 * AnswerCall runs a decoded call on a method, and TakeAnswer puts the returned values back into
 * the caller's arguments.
 */
#include "platform/plugin/wire/plugin_wire.h"

#include <algorithm>
#include <bit>
#include <limits>
#include <type_traits>
#include <utility>

namespace platform::plugin {
namespace {

constexpr std::string_view kMagic = "TVPL";
constexpr std::uint8_t kCallType = 1;
constexpr std::uint8_t kAnswerType = 2;
constexpr std::uint8_t kByRefFlag = 1;

// The order gives the tag bytes on the wire, 0 to 6, so a new tag goes at the end.
enum Tag : std::uint8_t { kEmpty, kWhole, kDouble, kBoolean, kText, kBytes, kArray };

// Well-formed UTF-8: no overlong forms, no surrogates, nothing above U+10FFFF.
bool IsUtf8(std::string_view s) {
  for (std::size_t i = 0; i < s.size();) {
    const auto lead = static_cast<unsigned char>(s[i]);
    std::size_t trail = 0;
    char32_t code = 0;
    char32_t least = 0;
    if (lead < 0x80) {
      ++i;
      // ASCII stands alone. Leads 0x80 to 0xC1 and those above 0xF4 match no branch below, as they
      // cannot start a well-formed sequence.
      continue;
    } else if (lead >= 0xC2 && lead <= 0xDF) {
      trail = 1, code = lead & 0x1F, least = 0x80;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
      trail = 2, code = lead & 0x0F, least = 0x800;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
      trail = 3, code = lead & 0x07, least = 0x10000;
    } else {
      return false;
    }
    // Here i is below the size, so the subtraction cannot wrap; a sequence cut off at the end is
    // refused.
    if (s.size() - i - 1 < trail) return false;
    for (std::size_t k = 1; k <= trail; ++k) {
      const auto next = static_cast<unsigned char>(s[i + k]);
      if ((next & 0xC0) != 0x80) return false;
      code = (code << 6) | (next & 0x3F);
    }
    // The bytes E0 80 80 give 0, below the least value 0x800 for three bytes, so they are
    // overlong; ED A0 80 give 0xD800, a surrogate.
    if (code < least || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) return false;
    i += trail + 1;
  }
  return true;
}

class Writer {
 public:
  void Byte(std::uint8_t b) { out_.push_back(b); }
  void Number(std::uint64_t n, int bytes) {
    // Lowest byte first: 0x0102 written in 4 bytes comes out as 02 01 00 00.
    for (int i = 0; i < bytes; ++i) out_.push_back(static_cast<std::uint8_t>(n >> (8 * i)));
  }
  bool Count(std::size_t n) {
    if (n > std::numeric_limits<std::uint32_t>::max()) return false;
    Number(n, 4);
    return true;
  }
  bool Raw(std::span<const std::uint8_t> bytes) {
    // The length may already be in the output when this fails, so a caller must drop the whole
    // message and not go on writing.
    if (!Count(bytes.size()) || bytes.size() > kMaxMessageBytes) return false;
    out_.insert(out_.end(), bytes.begin(), bytes.end());
    return true;
  }
  bool Text(std::string_view s) {
    return IsUtf8(s) && Raw({reinterpret_cast<const std::uint8_t*>(s.data()), s.size()});
  }
  void Header(std::uint8_t type) {
    for (char c : kMagic) Byte(static_cast<std::uint8_t>(c));
    Byte(kWireVersion);
    Byte(type);
  }

  bool Value(const Variant& v, int depth = 0) {
    // Counts arrays as well as their items, over the whole message and not per argument.
    if (++values_ > kMaxValues) return false;
    // The type held by the variant picks the Write overload, and with it the tag.
    return std::visit([&](const auto& x) { return Write(x, depth); }, v.value);
  }

  std::optional<Bytes> Finish() {
    if (out_.size() > kMaxMessageBytes) return std::nullopt;
    return std::move(out_);
  }

 private:
  bool Write(const Empty&, int) {
    Byte(kEmpty);
    return true;
  }
  bool Write(std::int64_t n, int) {
    Byte(kWhole);
    // The cast keeps the two's complement bits: -1 becomes eight bytes of 0xFF.
    Number(static_cast<std::uint64_t>(n), 8);
    return true;
  }
  bool Write(double d, int) {
    Byte(kDouble);
    Number(std::bit_cast<std::uint64_t>(d), 8);
    return true;
  }
  bool Write(bool b, int) {
    Byte(kBoolean);
    Byte(b ? 1 : 0);
    return true;
  }
  bool Write(const std::string& s, int) {
    Byte(kText);
    return Text(s);
  }
  bool Write(const Bytes& bytes, int) {
    Byte(kBytes);
    return Raw(bytes);
  }
  bool Write(const Array& items, int depth) {
    // The outermost array has depth 0, so depths 0 to 7 pass and a ninth level is refused.
    if (depth >= kMaxArrayDepth) return false;
    Byte(kArray);
    if (!Count(items.size())) return false;
    return std::ranges::all_of(items, [&](const Variant& item) {
      // Checking the size before each item stops a large array soon after it passes the limit, not
      // only in Finish.
      return out_.size() <= kMaxMessageBytes && Value(item, depth + 1);
    });
  }

  Bytes out_;
  std::size_t values_ = 0;
};

// Reads a message front to back; every read checks what is left, and a failed read leaves the
// reader failed for good, so a caller checks once at the end.
class Reader {
 public:
  // A message over the limit starts out failed, so nothing of it is read.
  explicit Reader(std::span<const std::uint8_t> bytes) : in_(bytes), ok_(bytes.size() <= kMaxMessageBytes) {}

  std::uint8_t Byte() { return static_cast<std::uint8_t>(Number(1)); }
  std::uint64_t Number(int bytes) {
    if (!Take(bytes)) return 0;
    std::uint64_t n = 0;
    // Take has already moved pos_ past the number, so its bytes are counted back from there.
    for (int i = 0; i < bytes; ++i) n |= std::uint64_t{in_[pos_ - bytes + i]} << (8 * i);
    return n;
  }
  std::span<const std::uint8_t> Raw() {
    const auto length = static_cast<std::size_t>(Number(4));
    // A length that could not be read comes back as 0, but Take still fails because ok_ is already
    // false.
    if (!Take(length)) return {};
    return in_.subspan(pos_ - length, length);
  }
  std::string Text() {
    const auto raw = Raw();
    std::string s(raw.begin(), raw.end());
    if (!IsUtf8(s)) ok_ = false;
    return s;
  }
  bool Header(std::uint8_t type) {
    for (char c : kMagic) {
      if (Byte() != static_cast<std::uint8_t>(c)) ok_ = false;
    }
    if (Byte() != kWireVersion || Byte() != type) ok_ = false;
    return ok_;
  }
  // A count of variants, each at least one byte long: more than the bytes or the variants left
  // cannot be right, and nothing is allocated for them.
  std::size_t Count() {
    const auto n = static_cast<std::size_t>(Number(4));
    // The order matters: once values_ has passed kMaxValues, ok_ is false and the last
    // subtraction, which would wrap, is not reached.
    if (!ok_ || n > in_.size() - pos_ || n > kMaxValues - values_) ok_ = false;
    return ok_ ? n : 0;
  }

  Variant Value(int depth = 0) {
    if (++values_ > kMaxValues) ok_ = false;
    // After a failure Byte gives 0, which reads as kEmpty, so a failed reader does not recurse any
    // further.
    switch (Byte()) {
      case kEmpty:
        return Empty{};
      case kWhole:
        return static_cast<std::int64_t>(Number(8));
      case kDouble:
        return std::bit_cast<double>(Number(8));
      case kBoolean: {
        const std::uint8_t b = Byte();
        if (b > 1) ok_ = false;
        return b == 1;
      }
      case kText:
        return Text();
      case kBytes: {
        const auto raw = Raw();
        return Bytes(raw.begin(), raw.end());
      }
      case kArray: {
        // With ok_ false, Count returns 0, so an array nested too deep is neither allocated nor
        // descended into.
        if (depth >= kMaxArrayDepth) ok_ = false;
        Array items(Count());
        for (Variant& item : items) {
          if (!ok_) break;
          item = Value(depth + 1);
        }
        return items;
      }
      default:
        ok_ = false;
        return Empty{};
    }
  }

  bool ok() const { return ok_; }
  // The message was read whole and nothing follows it.
  bool Finished() const { return ok_ && pos_ == in_.size(); }

 private:
  bool Take(std::size_t n) {
    // pos_ never passes the end, so the subtraction cannot wrap, whereas pos_ + n could for a huge
    // n.
    if (!ok_ || n > in_.size() - pos_) {
      ok_ = false;
      return false;
    }
    pos_ += n;
    return true;
  }

  std::span<const std::uint8_t> in_;
  std::size_t pos_ = 0;
  std::size_t values_ = 0;
  bool ok_;
};

bool IsMethodName(std::string_view method) {
  return !method.empty() && method.size() <= kMaxMethodBytes;
}

}  // namespace

std::optional<Bytes> EncodeCall(std::string_view method, std::span<const Argument> arguments) {
  if (!IsMethodName(method)) return std::nullopt;
  Writer w;
  w.Header(kCallType);
  if (!w.Text(method) || !w.Count(arguments.size())) return std::nullopt;
  for (const Argument& a : arguments) {
    w.Byte(a.byRef ? kByRefFlag : 0);
    if (!w.Value(a.value)) return std::nullopt;
  }
  return w.Finish();
}

std::optional<Call> DecodeCall(std::span<const std::uint8_t> bytes) {
  Reader r(bytes);
  if (!r.Header(kCallType)) return std::nullopt;
  Call call;
  call.method = r.Text();
  if (!IsMethodName(call.method)) return std::nullopt;
  // Count gives 0 after an earlier failure, such as a name that is not UTF-8; the loop is then
  // skipped and Finished refuses the call.
  call.arguments.resize(r.Count());
  for (Argument& a : call.arguments) {
    const std::uint8_t flags = r.Byte();
    // Only 0 and 1 are valid; any other flag bit makes the call malformed.
    if (flags > kByRefFlag) return std::nullopt;
    a.byRef = flags == kByRefFlag;
    a.value = r.Value();
    if (!r.ok()) return std::nullopt;
  }
  if (!r.Finished()) return std::nullopt;
  return call;
}

std::optional<Bytes> EncodeAnswer(const Answer& answer) {
  Writer w;
  w.Header(kAnswerType);
  w.Byte(static_cast<std::uint8_t>(answer.status));
  if (answer.status == Status::Done) {
    if (!w.Value(answer.result) || !w.Count(answer.byRefs.size())) return std::nullopt;
    for (const Variant& v : answer.byRefs) {
      if (!w.Value(v)) return std::nullopt;
    }
  }
  return w.Finish();
}

std::optional<Answer> DecodeAnswer(std::span<const std::uint8_t> bytes) {
  Reader r(bytes);
  if (!r.Header(kAnswerType)) return std::nullopt;
  Answer answer;
  const std::uint8_t status = r.Byte();
  if (status > static_cast<std::uint8_t>(Status::Failed)) return std::nullopt;
  answer.status = static_cast<Status>(status);
  // For the other statuses the message ends after the status byte, and Finished refuses anything
  // that follows.
  if (answer.status == Status::Done) {
    answer.result = r.Value();
    answer.byRefs.resize(r.Count());
    for (Variant& v : answer.byRefs) {
      if (!r.ok()) break;
      v = r.Value();
    }
  }
  if (!r.Finished()) return std::nullopt;
  return answer;
}

std::optional<Variant> TakeAnswer(std::span<const std::uint8_t> bytes, std::span<Argument> arguments) {
  std::optional<Answer> answer = DecodeAnswer(bytes);
  if (!answer || answer->status != Status::Done) return std::nullopt;
  const auto byRefs = std::ranges::count_if(arguments, &Argument::byRef);
  // Checked before the first assignment, so a wrong count leaves all arguments as they were.
  if (answer->byRefs.size() != static_cast<std::size_t>(byRefs)) return std::nullopt;
  auto given = answer->byRefs.begin();
  for (Argument& a : arguments) {
    // Values go to the marked arguments in order: with flags 0, 1, 1 the two values land in the
    // second and third argument.
    if (a.byRef) a.value = std::move(*given++);
  }
  return std::move(answer->result);
}

Bytes AnswerCall(std::span<const std::uint8_t> bytes, const Methods& methods) {
  const Answer failed = Answer::Failure(Status::Failed);
  std::optional<Call> call = DecodeCall(bytes);
  // The dereference holds because a failure answer is just header and status, which always
  // encodes.
  if (!call) return *EncodeAnswer(failed);
  const auto method = methods.find(call->method);
  if (method == methods.end()) return *EncodeAnswer(Answer::Failure(Status::UnknownMethod));

  // The method sees a plain row of values; the by-reference flags stay behind in call->arguments
  // under the same index.
  Array values;
  values.reserve(call->arguments.size());
  for (Argument& a : call->arguments) values.push_back(std::move(a.value));
  std::optional<Variant> result = method->second(values);
  if (!result) return *EncodeAnswer(failed);

  Answer done = Answer::Done(std::move(*result));
  for (std::size_t i = 0; i < values.size(); ++i) {
    if (call->arguments[i].byRef) done.byRefs.push_back(std::move(values[i]));
  }
  // Encoding can still fail here, for instance when the method left a text that is not UTF-8 or
  // arrays too deep; the plug-in then answers with a failure.
  return EncodeAnswer(done).value_or(*EncodeAnswer(failed));
}

}  // namespace platform::plugin
