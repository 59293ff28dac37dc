/*
 * Makes a call in three steps, encoding, exchange and taking the answer, and gives up at the first
 * step that yields nothing.
 */
#include "platform/plugin/plugin_host.h"

namespace platform {

std::optional<plugin::Variant> Plugin::Call(std::string_view method, std::span<plugin::Argument> arguments) {
  const std::optional<plugin::Bytes> call = plugin::EncodeCall(method, arguments);
  if (!call) return std::nullopt;
  const std::optional<plugin::Bytes> answer = Exchange(*call);
  if (!answer) return std::nullopt;
  return plugin::TakeAnswer(*answer, arguments);
}

}  // namespace platform
