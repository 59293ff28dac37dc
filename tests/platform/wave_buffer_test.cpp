/*
 * Plays short sounds through a WaveBuffer and compares the bytes that Fill writes with the
 * expected samples. Mono16 turns sample values into the bytes of a sound, and Next16 pulls the
 * next frames and turns them back. Each Fill moves the playback on, so the order of the calls in a
 * test matters.
 */
#include "platform/sound/wave/wave_buffer.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

namespace platform {
namespace {

// 16-bit mono samples as the file holds them, little-endian.
WaveSound Mono16(const std::vector<std::int16_t>& samples) {
  WaveSound sound{{44100, 1, 16}, {}};
  for (const std::int16_t s : samples) {
    sound.samples.push_back(static_cast<std::uint8_t>(s));
    // Made unsigned before the shift, so the high byte is taken from the plain bit pattern: -506
    // is 0xFE06 and is stored as 06 FE.
    sound.samples.push_back(static_cast<std::uint8_t>(static_cast<std::uint16_t>(s) >> 8));
  }
  return sound;
}

std::vector<std::int16_t> Next16(WaveBuffer& buffer, int frames) {
  std::vector<std::uint8_t> bytes(static_cast<std::size_t>(frames) * 2);
  buffer.Fill(bytes);
  std::vector<std::int16_t> samples;
  for (std::size_t i = 0; i < bytes.size(); i += 2) samples.push_back(static_cast<std::int16_t>(bytes[i] | bytes[i + 1] << 8));
  return samples;
}

using Samples = std::vector<std::int16_t>;

TEST(WaveBuffer, PlaysOnceThenSilenceOrLoopsWithoutAGap) {
  WaveBuffer once(Mono16({1, 2, 3}), false);
  EXPECT_EQ(Next16(once, 2), (Samples{1, 2}));
  EXPECT_TRUE(once.playing());
  // One sample is left for three frames, so the sound ends inside this Fill and silence takes up
  // the rest.
  EXPECT_EQ(Next16(once, 3), (Samples{3, 0, 0}));
  EXPECT_FALSE(once.playing());
  EXPECT_EQ(Next16(once, 2), (Samples{0, 0}));

  WaveBuffer loop(Mono16({1, 2, 3}), true);
  // Eight frames of a three-sample loop wrap twice within a single Fill.
  EXPECT_EQ(Next16(loop, 8), (Samples{1, 2, 3, 1, 2, 3, 1, 2}));
  EXPECT_TRUE(loop.playing());
}

TEST(WaveBuffer, AStoppedSoundIsSilentAndRewound) {
  WaveBuffer buffer(Mono16({1, 2, 3}), true);
  Next16(buffer, 2);
  buffer.Stop();
  EXPECT_FALSE(buffer.playing());
  EXPECT_EQ(Next16(buffer, 2), (Samples{0, 0}));
  EXPECT_FALSE(WaveBuffer(Mono16({}), true).playing()) << "an empty sound never plays";
}

// Attenuation is in hundredths of a decibel, and scaled samples round down, not towards zero:
// 16000 × 0.0316 is about 505.96 and gives 505, while -16000 gives -506.
TEST(WaveBuffer, AttenuationScalesEverySampleAboutTheMiddle) {
  struct Case {
    const char* name;
    int attenuation;
    Samples in;
    Samples out;
  };
  // -30 dB is a factor of 0.0316; -6 dB about a half.
  const Case kCases[] = {
      {"full volume copies", 0, {16000, -16000, 32767, -32768}, {16000, -16000, 32767, -32768}},
      {"a gain above full is full", 500, {16000, -32768}, {16000, -32768}},
      {"-30 dB", -3000, {16000, -16000, 0}, {505, -506, 0}},
      {"-6 dB", -600, {32767, -32768}, {16422, -16423}},
  };
  for (const Case& c : kCases) {
    WaveBuffer buffer(Mono16(c.in), false);
    buffer.SetAttenuation(c.attenuation);
    EXPECT_EQ(Next16(buffer, static_cast<int>(c.in.size())), c.out) << c.name;
  }

  WaveBuffer unsigned8(WaveSound{{8000, 1, 8}, {0x80 + 100, 0x80 - 100, 0x80}}, false);
  unsigned8.SetAttenuation(-600);
  // Two bytes more than the sound has. They start as 0, so the 0x80 expected there must be written
  // by Fill as silence.
  std::vector<std::uint8_t> bytes(5);
  unsigned8.Fill(bytes);
  EXPECT_EQ(bytes, (std::vector<std::uint8_t>{0x80 + 50, 0x80 - 51, 0x80, 0x80, 0x80}))
      << "8-bit samples scale about 0x80, their silence";
}

}  // namespace
}  // namespace platform
