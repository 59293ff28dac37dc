/*
 * Turns the methods of PropsPlugin into calls by name on a loaded plug-in, packing C++ values into
 * Variants and unpacking the answers. Call is the single way through to the plug-in, and Invoke
 * wraps it for argument lists that are not read back. Readers such as WholeIn, ArrayOf and PointOf
 * give nothing for a wrong kind, size or range, and the methods turn that into a fallback. The
 * same fallbacks answer once failed_ is set, so callers need no separate check before each call.
 */
#include "props/hosted_props_plugin.h"

#include <limits>

#include "platform/text/gbk_codec.h"

namespace props {
namespace {

using platform::plugin::Argument;
using platform::plugin::Array;
using platform::plugin::Bytes;
using platform::plugin::Empty;
using platform::plugin::Variant;

constexpr char kCaller[] = "DLL";
constexpr char kClientName[] = "tolvek";
constexpr int kInitdllOmitted = 7;
constexpr std::size_t kScoreTextRows = 2;

// Widens to std::int64_t because that is the one integer kind WholeIn and NumberOf look for.
Variant Whole(std::int64_t n) {
  return n;
}

// Texts cross as UTF-8; the client keeps names as GBK bytes.
Variant Text(const std::string& gbk) {
  return platform::text::DecodeGbk(gbk);
}

// Null when v holds another kind. The pointer leads into v, so it must not outlive it.
template <class T>
const T* As(const Variant& v) {
  return std::get_if<T>(&v.value);
}

template <class N>
std::optional<N> WholeIn(const Variant& v) {
  const std::int64_t* n = As<std::int64_t>(v);
  // The range is checked before the cast: for std::int16_t, 40000 gives nothing instead of
  // wrapping to -25536.
  if (n == nullptr || *n < std::numeric_limits<N>::min() || *n > std::numeric_limits<N>::max()) return std::nullopt;
  return static_cast<N>(*n);
}

// A Boolean answer; an empty one (the plug-in gave none) counts as false.
bool IsTrue(const std::optional<Variant>& v) {
  const bool* b = v ? As<bool>(*v) : nullptr;
  return b != nullptr && *b;
}

std::optional<QString> TextOf(const Variant& v) {
  const std::string* s = As<std::string>(v);
  if (s == nullptr) return std::nullopt;
  return QString::fromStdString(*s);
}

// An array of exactly n items each read by item; nothing when the array is of another size or an
// item does not read.
template <class T, class Read>
std::optional<std::vector<T>> ArrayOf(const Variant& v, std::size_t n, Read item) {
  const Array* a = As<Array>(v);
  if (a == nullptr || a->size() != n) return std::nullopt;
  std::vector<T> out;
  for (const Variant& x : *a) {
    std::optional<T> read = item(x);
    if (!read) return std::nullopt;
    out.push_back(*read);
  }
  return out;
}

// The array [3, 7] gives Point{3, 7}; [3] or [3, 2.5] gives nothing.
std::optional<Point> PointOf(const Variant& v) {
  const auto xy = ArrayOf<std::int32_t>(v, 2, WholeIn<std::int32_t>);
  if (!xy) return std::nullopt;
  return Point{(*xy)[0], (*xy)[1]};
}

template <std::size_t N>
std::optional<std::array<Point, N>> PointsOf(const Variant& v) {
  const auto points = ArrayOf<Point>(v, N, PointOf);
  if (!points) return std::nullopt;
  std::array<Point, N> out{};
  // ArrayOf has already made sure of exactly N points, so the copy fills out and cannot run past
  // it.
  std::copy(points->begin(), points->end(), out.begin());
  return out;
}

// Takes both number kinds, so a whole 5 reads as 5.0; a text or a Boolean gives nothing.
std::optional<double> NumberOf(const Variant& v) {
  if (const double* d = As<double>(v)) return *d;
  if (const std::int64_t* n = As<std::int64_t>(v)) return static_cast<double>(*n);
  return std::nullopt;
}

// Whole numbers of any count, each a Long; nothing when one is not.
std::optional<std::vector<std::int32_t>> LongsOf(const Variant& v) {
  const Array* a = As<Array>(v);
  // The array's own length is passed as the expected size, so only an item can make this fail; an
  // empty array gives an empty list.
  return a == nullptr ? std::nullopt : ArrayOf<std::int32_t>(v, a->size(), WholeIn<std::int32_t>);
}

Array Longs(const std::vector<std::int32_t>& values) {
  Array out;
  for (const std::int32_t n : values) out.push_back(Whole(n));
  return out;
}

// Reads the outputs by position and needs nine of them, the number GetBaoInfo makes.
std::optional<TreasureBoxLayout> LayoutOf(std::span<const Argument> out) {
  TreasureBoxLayout layout;
  const auto boxPos = PointsOf<kBoxCount>(out[0].value);
  const auto stageCentre = PointOf(out[1].value);
  const auto seatTarget = PointsOf<kPluginPositions>(out[2].value);
  const auto labelCentre = PointOf(out[3].value);
  const auto timing = ArrayOf<std::int16_t>(out[4].value, 2, WholeIn<std::int16_t>);
  const Bytes* closedPic = As<Bytes>(out[5].value);
  const auto closedSize = PointOf(out[6].value);
  const Bytes* openedPic = As<Bytes>(out[7].value);
  const auto openedSize = PointOf(out[8].value);
  // One unreadable part rejects the whole layout, so the dereferences below always have a value.
  if (!boxPos || !stageCentre || !seatTarget || !labelCentre || !timing || !closedPic || !closedSize ||
      !openedPic || !openedSize) {
    return std::nullopt;
  }
  // The values are matched by position, so a change to their order must go together with one in
  // TreasureBoxLayout.
  return TreasureBoxLayout{*boxPos,       *stageCentre, *seatTarget,  *labelCentre, {(*timing)[0], (*timing)[1]},
                           *closedPic,    *closedSize,  *openedPic,   *openedSize};
}

}  // namespace

std::optional<Variant> HostedPropsPlugin::Call(std::string_view method, std::span<Argument> arguments) {
  if (failed_) return std::nullopt;
  std::optional<Variant> result = plugin_->Call(method, arguments);
  // Only a missing result marks the plug-in failed. An answer of the wrong kind is left to the
  // readers and does not stop later calls.
  if (!result) failed_ = true;
  return result;
}

// Takes the list by value so that callers can write it in braces; whatever the plug-in writes back
// into it is lost on return.
std::optional<Variant> HostedPropsPlugin::Invoke(std::string_view method, std::vector<Argument> arguments) {
  return Call(method, arguments);
}

bool HostedPropsPlugin::Initdll(const std::string& loginName, const std::string& password, int mode,
                                std::int16_t initParam) {
  // The true after a value marks an argument passed by reference; the others go by value.
  std::vector<Argument> arguments{{Text(loginName), true},
                                  {Text(password), true},
                                  {std::string(kCaller)},
                                  {Whole(0)},  // no window handle on this platform
                                  {std::string(kClientName)},
                                  {Empty{}, true}};
  // Six arguments and seven default ones put mode at index 13 and initParam at index 14. Without
  // the gap both would move to other places.
  arguments.resize(arguments.size() + kInitdllOmitted);
  arguments.push_back({Whole(mode), true});
  arguments.push_back({Whole(initParam), true});
  return IsTrue(Call("Initdll", arguments));
}

// Three outcomes: nothing when the call failed, false when the plug-in says no or its layout does
// not read, true when layout has been filled.
std::optional<bool> HostedPropsPlugin::GetBaoInfo(TreasureBoxLayout& layout) {
  std::vector<Argument> out(9, Argument{Empty{}, true});
  const std::optional<Variant> boxes = Call("GetBaoInfo", out);
  if (!boxes) return std::nullopt;
  // A description out of shape leaves the plug-in without boxes.
  const std::optional<TreasureBoxLayout> read = LayoutOf(out);
  if (!IsTrue(boxes) || !read) return false;
  // Written only after all parts have read, so in the other cases the caller's layout stays as it
  // was.
  layout = *read;
  return true;
}

void HostedPropsPlugin::Rec_MSG(const protocol::CommandFrame& frame) {
  const auto bytes = frame.data();
  Invoke("Rec_MSG", {{Bytes(bytes.begin(), bytes.end()), true}});
}

void HostedPropsPlugin::rec_state(PluginReport report, bool on, std::optional<int> position) {
  std::vector<Argument> arguments{{Whole(static_cast<int>(report))}, {on, true}};
  // A missing position is left out rather than sent as empty, so the plug-in gets two arguments or
  // three.
  if (position) arguments.push_back({Whole(*position)});
  Call("rec_state", arguments);
}

int HostedPropsPlugin::CheckSendBuff() {
  const std::optional<Variant> n = Invoke("CheckSendBuff", {});
  // A failed call and an answer that does not fit 16 bits both count as 0.
  return n ? WholeIn<std::int16_t>(*n).value_or(0) : 0;
}

void HostedPropsPlugin::GetSendBuff(std::vector<std::uint8_t>& picture, QString& text,
                                    std::vector<std::uint8_t>& frame, std::int16_t& kind,
                                    std::vector<std::int32_t>& args, std::vector<std::int32_t>& args2) {
  // The caller's current values go in as well as come out, each by reference.
  std::vector<Argument> out{{Bytes(picture), true},
                            {text.toStdString(), true},
                            {Bytes(frame), true},
                            {Whole(kind), true},
                            {Longs(args), true},
                            {Longs(args2), true}};
  // After a failed call the caller's variables keep what they held; the fallbacks below apply only
  // to a call that went through.
  if (!Call("GetSendBuff", out)) return;
  // Each output of another kind reads as empty, which skips the request.
  const Bytes* pictureOut = As<Bytes>(out[0].value);
  picture = pictureOut ? *pictureOut : Bytes();
  text = TextOf(out[1].value).value_or(QString());
  const Bytes* frameOut = As<Bytes>(out[2].value);
  frame = frameOut ? *frameOut : Bytes();
  // An unreadable kind becomes -1, unlike the empty values the other outputs fall back to.
  kind = WholeIn<std::int16_t>(out[3].value).value_or(-1);
  args = LongsOf(out[4].value).value_or(std::vector<std::int32_t>());
  args2 = LongsOf(out[5].value).value_or(std::vector<std::int32_t>());
}

// The caller's lists and texts change only when the answer and all three outputs read; otherwise
// the result is 0.
int HostedPropsPlugin::GetScoreInfo(std::vector<QString>& lines, std::vector<double>& amounts, ResultTexts& texts) {
  std::vector<Argument> out(3, Argument{Empty{}, true});
  const std::optional<Variant> ready = Call("GetScoreInfo", out);
  // RunDeferredSettlement takes any answer but 1 as not ready, so 0 keeps it waiting.
  if (!ready) return 0;
  const auto linesOut = ArrayOf<QString>(out[0].value, kPluginPositions, TextOf);
  const auto amountsOut = ArrayOf<double>(out[1].value, kPluginPositions, NumberOf);
  // Two rows with one text per position. A single bad cell rejects its row, and with it the whole
  // table.
  const auto rows = ArrayOf<std::vector<QString>>(out[2].value, kScoreTextRows, [](const Variant& row) {
    return ArrayOf<QString>(row, kPluginPositions, TextOf);
  });
  const std::optional<std::int16_t> answer = WholeIn<std::int16_t>(*ready);
  // Results out of shape are no results: the settlement goes on waiting, up to its limit.
  if (!answer || !linesOut || !amountsOut || !rows) return 0;
  lines = *linesOut;
  amounts = *amountsOut;
  // Both rows were checked to hold kPluginPositions texts, which is what texts[r] must have room
  // for.
  for (std::size_t r = 0; r < kScoreTextRows; ++r) std::copy((*rows)[r].begin(), (*rows)[r].end(), texts[r].begin());
  return *answer;
}

void HostedPropsPlugin::initshownext(bool next) {
  Invoke("initshownext", {{next}});
}

void HostedPropsPlugin::InitShowEnd() {
  Invoke("InitShowEnd", {});
}

void HostedPropsPlugin::ShowGif(int effect, bool start) {
  Invoke("ShowGif", {{Whole(effect)}, {start}});
}

bool HostedPropsPlugin::SetUserinfo(const std::string& nickname, const std::string& loginName, std::uint8_t seatBit,
                                    int position, bool member, int sex, const std::string& nameTag,
                                    int avatarCode) {
  // All but member go by reference, yet Invoke drops what the plug-in writes to them; only the
  // Boolean answer counts.
  return IsTrue(Invoke("SetUserinfo", {{Text(nickname), true},
                                       {Text(loginName), true},
                                       {Whole(seatBit), true},
                                       {Whole(position), true},
                                       {member},
                                       {Whole(sex), true},
                                       {Text(nameTag), true},
                                       {Whole(avatarCode), true}}));
}

void HostedPropsPlugin::ClearUser(int position) {
  Invoke("ClearUser", {{Whole(position)}});
}

void HostedPropsPlugin::SetKeyDown(int keyCode) {
  Invoke("SetKeyDown", {{Whole(keyCode)}});
}

void HostedPropsPlugin::UpdataMyProp(bool flag) {
  Invoke("UpdataMyProp", {{flag}});
}

void HostedPropsPlugin::InitExit(int flag) {
  Invoke("InitExit", {{Whole(flag), true}});
}

void HostedPropsPlugin::setbankstate(int state) {
  Invoke("setbankstate", {{Whole(state)}});
}

void HostedPropsPlugin::FixBuffPos() {
  Invoke("FixBuffPos", {});
}

// False can mean a refusal, a failed call or an answer that is not a Boolean.
bool HostedPropsPlugin::ShowMvVideo(int& seat, bool show, int extra) {
  return IsTrue(Invoke("ShowMvVideo", {{Whole(seat)}, {show}, {Whole(extra)}}));
}

// The returned object becomes the sole owner of the opened plug-in. Initdll is not called here, so
// that step is left to the caller, after a check for null.
std::unique_ptr<PropsPlugin> OpenHostedPropsPlugin(platform::PluginHost& host, const std::filesystem::path& path) {
  std::unique_ptr<platform::Plugin> plugin = host.Open(path);
  if (!plugin) return nullptr;
  return std::make_unique<HostedPropsPlugin>(std::move(plugin));
}

}  // namespace props
