// Writes the GIF fuzzer's seeds into the folder given: small streams with each feature the decoder
// takes (palettes, transparency, every disposal, interlacing, compressed data, loops), so the
// fuzzer starts past the header and the block structure.
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "controls/gif_builder.h"
#include "seed_files.h"

namespace {

using testgif::Frame;
using testgif::Stream;

// A frame of diagonal stripes over `colours` indexes, so that its rows differ.
Frame Striped(int width, int height, int colours) {
  Frame f = testgif::Filled(width, height, 0);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) f.pixels[std::size_t(y) * width + x] = std::uint8_t((x + y) % colours);
  }
  return f;
}

Frame At(Frame f, int left, int top) {
  f.left = left;
  f.top = top;
  return f;
}

// A frame of an animation: shown for `delayCs`, then disposed of as `disposal` says.
Frame Timed(Frame f, int delayCs, int disposal) {
  f.delayCs = delayCs;
  f.disposal = disposal;
  return f;
}

Stream OneFrame() {
  Stream s;
  s.globalPalette = testgif::Colours(4);
  s.frames = {Striped(8, 6, 4)};
  return s;
}

// Older signature, no global table: the frame brings its own.
Stream LocalPaletteOnly() {
  Stream s;
  s.signature = "GIF87a";
  Frame f = Striped(5, 5, 3);
  f.localPalette = testgif::Colours(3);
  s.frames = {f};
  return s;
}

// Frames smaller than the canvas with each disposal, a transparent index and a loop count.
Stream Disposals() {
  Stream s;
  s.globalPalette = testgif::Colours(8);
  s.loops = 0;
  s.screenWidth = 12;
  s.screenHeight = 10;
  for (int disposal = 0; disposal <= 3; ++disposal) {
    s.frames.push_back(Timed(At(Striped(6, 5, 8), disposal * 2, disposal), 5, disposal));
    s.frames.back().transparentIndex = 1;
  }
  return s;
}

// Every frame cleared after it is shown: drawn alone, without a canvas.
Stream AllCleared() {
  Stream s;
  s.globalPalette = testgif::Colours(4);
  s.loops = 3;
  s.frames.assign(3, Timed(Striped(7, 4, 4), 10, 2));
  return s;
}

Stream Interlaced() {
  Stream s;
  s.globalPalette = testgif::Colours(16);
  Frame f = Striped(9, 17, 16);
  f.interlaced = true;
  s.frames = {f, At(Striped(4, 4, 16), 2, 3)};
  s.frames[1].localPalette = testgif::Colours(2);
  return s;
}

// Compressed data whose code table grows and is cleared.
Stream Compressed() {
  Stream s;
  s.globalPalette = testgif::Colours(64);
  s.loops = 1;
  for (int i = 0; i < 2; ++i) {
    s.frames.push_back(Timed(Striped(40, 30, 64 - i * 20), 4, 1));
    s.frames.back().compressed = true;
  }
  return s;
}

}  // namespace

int main(int argc, char** argv) {
  const auto base = fuzz::seeds::BaseFolder(argc, argv);
  if (!base) return 2;
  const std::filesystem::path folder = fuzz::seeds::FreshFolder(*base / "fuzz_gif");
  const std::pair<const char*, Stream> streams[] = {
      {"one-frame.gif", OneFrame()},     {"local-palette-only.gif", LocalPaletteOnly()},
      {"disposals.gif", Disposals()},    {"all-cleared.gif", AllCleared()},
      {"interlaced.gif", Interlaced()},  {"compressed.gif", Compressed()},
  };
  for (const auto& [name, stream] : streams) fuzz::seeds::Write(folder, name, testgif::Write(stream));
  return 0;
}
