#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <span>
#include <vector>

#include "platform/plugin/wire/plugin_wire.h"

using namespace platform::plugin;

// Any bytes as a plug-in's answer: what the decoder takes is written back to the very same bytes,
// and the host takes a done answer for as many by-reference arguments as it gives back.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::span<const std::uint8_t> bytes(data, size);
  const std::optional<Answer> answer = DecodeAnswer(bytes);
  if (!answer) return 0;
  const std::optional<Bytes> again = EncodeAnswer(*answer);
  if (!again || !std::ranges::equal(*again, bytes)) std::abort();
  std::vector<Argument> arguments(answer->byRefs.size(), Argument{Empty{}, true});
  const bool taken = TakeAnswer(bytes, arguments).has_value();
  if (taken != (answer->status == Status::Done)) std::abort();
  return 0;
}
