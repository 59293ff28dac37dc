/*
 * Turns the bytes of a RIFF wave file into a format and its bare samples. ParseWave checks the
 * header, walks the chunks once and notes the first format chunk and the first data chunk in
 * either order. ReadFormat vets the former, and the file's own vector is then trimmed to the
 * latter, so the samples need no second buffer.
 */
#include "platform/sound/wave/wave_file.h"

#include <algorithm>
#include <cstddef>
#include <string_view>
#include <utility>

namespace platform {
namespace {

constexpr std::size_t kRiffHeaderBytes = 12;  // "RIFF", its size, "WAVE"
constexpr std::size_t kChunkHeaderBytes = 8;  // the chunk's name and size
constexpr std::size_t kPcmFormatBytes = 16;
constexpr unsigned kPcmFormatTag = 1;

// Builds the value from the last byte down, least significant byte first in the file: 0x44 0xAC
// gives 0xAC44, which is 44100.
unsigned Little(const std::uint8_t* bytes, int count) {
  unsigned value = 0;
  for (int i = count - 1; i >= 0; --i) value = value << 8 | bytes[i];
  return value;
}

bool NameIs(const std::vector<std::uint8_t>& file, std::size_t at, std::string_view name) {
  return std::equal(name.begin(), name.end(), file.begin() + static_cast<std::ptrdiff_t>(at),
                    [](char a, std::uint8_t b) { return static_cast<std::uint8_t>(a) == b; });
}

// The format chunk's fields, when they describe a format this reader plays.
std::optional<WaveFormat> ReadFormat(const std::uint8_t* chunk) {
  const unsigned tag = Little(chunk, 2);
  const WaveFormat format{static_cast<int>(Little(chunk + 4, 4)), static_cast<int>(Little(chunk + 2, 2)),
                          static_cast<int>(Little(chunk + 14, 2))};
  const unsigned blockAlign = Little(chunk + 12, 2);
  // A rate too large for int has turned negative in the cast and fails here too. The block size
  // must agree with the other fields, 4 for 16-bit stereo.
  if (tag != kPcmFormatTag || format.rate <= 0 || (format.channels != 1 && format.channels != 2) ||
      (format.bitsPerSample != 8 && format.bitsPerSample != 16) ||
      blockAlign != static_cast<unsigned>(format.FrameBytes())) {
    return std::nullopt;
  }
  return format;
}

}  // namespace

std::optional<WaveSound> ParseWave(std::vector<std::uint8_t> file) {
  if (file.size() < kRiffHeaderBytes || !NameIs(file, 0, "RIFF") || !NameIs(file, 8, "WAVE")) return std::nullopt;
  std::optional<WaveFormat> format;
  bool formatSeen = false;
  std::size_t dataBegin = 0;
  std::optional<std::size_t> dataBytes;
  // at never passes the end of the file, so the unsigned subtraction cannot wrap: the step below
  // is taken only when size is less than what follows the chunk header, which leaves room for the
  // padding byte.
  for (std::size_t at = kRiffHeaderBytes; file.size() - at >= kChunkHeaderBytes;) {
    const std::size_t body = at + kChunkHeaderBytes;
    const std::size_t size = Little(&file[at + 4], 4);
    const std::size_t present = std::min(size, file.size() - body);
    if (NameIs(file, at, "fmt ") && !formatSeen) {
      // Set even when the chunk is too short or refused, so a later format chunk cannot replace a
      // bad first one.
      formatSeen = true;
      if (present >= kPcmFormatBytes) format = ReadFormat(&file[body]);
    } else if (NameIs(file, at, "data") && !dataBytes) {
      dataBegin = body;
      dataBytes = present;
    }
    // Chunks start on even offsets; a chunk that runs past the end is the last.
    if (size >= file.size() - body) break;
    at = body + size + (size & 1);
  }
  if (!format || !dataBytes) return std::nullopt;
  const std::size_t frame = static_cast<std::size_t>(format->FrameBytes());
  const auto begin = file.begin() + static_cast<std::ptrdiff_t>(dataBegin);
  // Rounds down to whole frames: 10 bytes of 4-byte frames keep 8. The tail goes first, because
  // erasing the front would shift the data away from begin.
  file.erase(begin + static_cast<std::ptrdiff_t>(*dataBytes / frame * frame), file.end());
  file.erase(file.begin(), begin);
  return WaveSound{*format, std::move(file)};
}

}  // namespace platform
