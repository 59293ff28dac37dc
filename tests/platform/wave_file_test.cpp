/*
 * Builds small WAVE files in memory and checks what ParseWave makes of them. Fmt makes a format
 * chunk and Riff strings chunks together behind a RIFF header, each able to write fields that do
 * not fit the rest. One test lists files that must give their format and samples, the other files
 * that must give nothing.
 */
#include "platform/sound/wave/wave_file.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace platform {
namespace {

using Bytes = std::vector<std::uint8_t>;

void PutLittle(Bytes& to, std::uint32_t value, int count) {
  for (int i = 0; i < count; ++i) to.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
}

// The name is written as it stands, so it must have four characters, blanks included, as in "fmt
// ".
struct Chunk {
  std::string name;
  Bytes body;
  std::optional<std::uint32_t> claimedSize = std::nullopt;  // the size field, when it lies
};

// A RIFF file of the chunks, each padded to an even length as the format has it.
Bytes Riff(const std::vector<Chunk>& chunks, const char* form = "WAVE") {
  // The RIFF size field stays 0 in each file built here, so the files that are accepted show that
  // ParseWave does not depend on it.
  Bytes file{'R', 'I', 'F', 'F', 0, 0, 0, 0};
  file.insert(file.end(), form, form + 4);
  for (const Chunk& c : chunks) {
    file.insert(file.end(), c.name.begin(), c.name.end());
    PutLittle(file, c.claimedSize.value_or(static_cast<std::uint32_t>(c.body.size())), 4);
    file.insert(file.end(), c.body.begin(), c.body.end());
    // A chunk with a claimed size gets no padding, so the file ends with its body. In the case of
    // 11 bytes claiming 1000, a padding byte would make 12, a third whole stereo frame, and spoil
    // the expected 8.
    if (c.body.size() % 2 != 0 && !c.claimedSize) file.push_back(0);
  }
  return file;
}

// The 16 bytes of a PCM format: tag, channels, rate, bytes a second, bytes a frame, bits a sample.
// Tag 1 is PCM. A blockAlign below 0 means the right value, such as 2 × 16 / 8 = 4 for 16-bit
// stereo.
Chunk Fmt(int channels, int rate, int bits, int tag = 1, int blockAlign = -1) {
  Bytes body;
  PutLittle(body, tag, 2);
  PutLittle(body, channels, 2);
  PutLittle(body, rate, 4);
  PutLittle(body, rate * channels * bits / 8, 4);
  PutLittle(body, blockAlign >= 0 ? blockAlign : channels * bits / 8, 2);
  PutLittle(body, bits, 2);
  return {"fmt ", body};
}

const Bytes kFourStereoFrames = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16};

TEST(WaveFile, ReadsTheFormatAndTheSamplesWhereverTheChunksLie) {
  struct Case {
    const char* name;
    Bytes file;
    WaveFormat format;
    Bytes samples;
  };
  const Case kCases[] = {
      {"16-bit stereo", Riff({Fmt(2, 44100, 16), {"data", kFourStereoFrames}}), {44100, 2, 16}, kFourStereoFrames},
      {"8-bit mono", Riff({Fmt(1, 11025, 8), {"data", {0x80, 0xFF, 0x00}}}), {11025, 1, 8}, {0x80, 0xFF, 0x00}},
      {"other chunks around, one of odd length",
       Riff({{"LIST", {'a', 'b', 'c'}}, Fmt(1, 22050, 16), {"fact", {0, 0, 0, 0}}, {"data", {1, 2, 3, 4}},
             {"id3 ", {9}}}),
       {22050, 1, 16},
       {1, 2, 3, 4}},
      {"data before the format", Riff({{"data", {1, 2}}, Fmt(1, 8000, 16)}), {8000, 1, 16}, {1, 2}},
      {"a longer format chunk", Riff({{"fmt ", [] {
                                         Bytes body = Fmt(1, 8000, 16).body;
                                         // Two bytes after the usual 16 make a chunk of 18, which
                                         // must be stepped over by its own size to reach the data.
                                         body.insert(body.end(), {0, 0});
                                         return body;
                                       }()},
                                      {"data", {1, 2}}}),
       {8000, 1, 16},
       {1, 2}},
      {"data claims more than the file holds: the whole frames there",
       Riff({Fmt(2, 44100, 16), {"data", {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}, 1000}}),
       {44100, 2, 16},
       {1, 2, 3, 4, 5, 6, 7, 8}},
      {"no samples", Riff({Fmt(1, 44100, 16), {"data", {}}}), {44100, 1, 16}, {}},
  };
  for (const Case& c : kCases) {
    const std::optional<WaveSound> sound = ParseWave(c.file);
    // Stops the test here, since the lines below read through the optional.
    ASSERT_TRUE(sound) << c.name;
    EXPECT_EQ(sound->format, c.format) << c.name;
    EXPECT_EQ(sound->samples, c.samples) << c.name;
  }
}

TEST(WaveFile, RefusesWhatIsNotAPcmWaveItPlays) {
  // Good by itself, so a file that holds it is refused for the fault its case names.
  const Chunk data{"data", {1, 2, 3, 4}};
  Bytes shortFormat = Fmt(1, 8000, 16).body;
  // Leaves 14 bytes: the bits a sample, the last field, are gone.
  shortFormat.resize(shortFormat.size() - 2);
  struct Case {
    const char* name;
    Bytes file;
  };
  // Some faults lie between fields: 16-bit stereo needs 4 bytes a frame, and the case with
  // blockAlign 2 says otherwise. With two format chunks the first decides, even if the second
  // alone would be playable.
  const Case kCases[] = {
      {"empty", {}},
      {"a RIFF header alone", {'R', 'I', 'F', 'F', 4, 0, 0, 0}},
      {"another RIFF form", Riff({Fmt(1, 8000, 16), data}, "AVI ")},
      {"no format", Riff({data})},
      {"no data", Riff({Fmt(1, 8000, 16)})},
      {"a format chunk cut short", Riff({{"fmt ", shortFormat}, data})},
      {"a format chunk that runs past the end", Riff({{"fmt ", {1, 0, 1, 0}, 16}})},
      {"floating point", Riff({Fmt(1, 8000, 32, 3), data})},
      {"compressed", Riff({Fmt(1, 8000, 4, 2), data})},
      {"24-bit", Riff({Fmt(1, 8000, 24), data})},
      {"three channels", Riff({Fmt(3, 8000, 16), data})},
      {"no channel", Riff({Fmt(0, 8000, 16), data})},
      {"rate 0", Riff({Fmt(1, 0, 16), data})},
      {"frames that are not the samples' size", Riff({Fmt(2, 8000, 16, 1, 2), data})},
      {"the first of two format chunks is not PCM", Riff({Fmt(1, 8000, 32, 3), Fmt(1, 8000, 16), data})},
  };
  for (const Case& c : kCases) EXPECT_FALSE(ParseWave(c.file)) << c.name;
}

}  // namespace
}  // namespace platform
