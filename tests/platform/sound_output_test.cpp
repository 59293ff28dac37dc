#include <gtest/gtest.h>
#include <unistd.h>

#include <QTemporaryDir>
#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "platform/sound/alsa_wave_output.h"
#include "support/event_helpers.h"

namespace platform {
namespace {

using namespace std::chrono_literals;

constexpr int kRate = 44100;

// A square wave of the given amplitude (+a, -a, never 0), `frames` long, then `gap` frames of
// silence. One channel, or two with the tone on the left only. 16-bit samples.
std::vector<int16_t> Tone(int frames, int16_t amplitude, int channels, int gap = 0) {
  std::vector<int16_t> samples;
  for (int i = 0; i < frames + gap; ++i) {
    const int16_t v = i >= frames ? 0 : (i / 10) % 2 ? -amplitude : amplitude;
    samples.push_back(v);
    if (channels == 2) samples.push_back(0);
  }
  return samples;
}

// A wave file of the samples, 16-bit or 8-bit (each sample's high byte, made unsigned).
void WriteWav(const std::string& path, int rate, int channels, const std::vector<int16_t>& samples, int bits = 16) {
  std::ofstream f(path, std::ios::binary);
  auto put = [&f](uint32_t v, int bytes) {
    for (int i = 0; i < bytes; ++i) f.put(static_cast<char>((v >> (8 * i)) & 0xFF));
  };
  const int sampleBytes = bits / 8;
  const uint32_t dataBytes = samples.size() * sampleBytes;
  f.write("RIFF", 4), put(36 + dataBytes, 4), f.write("WAVEfmt ", 8);
  put(16, 4), put(1, 2), put(channels, 2), put(rate, 4), put(rate * channels * sampleBytes, 4);
  put(channels * sampleBytes, 2), put(bits, 2);
  f.write("data", 4), put(dataBytes, 4);
  for (int16_t s : samples) {
    if (bits == 8) put(static_cast<uint8_t>((s >> 8) + 128), 1);
    else put(static_cast<uint16_t>(s), 2);
  }
}

// What the test card played: 16-bit stereo frames at 44100 Hz.
struct Capture {
  std::vector<int16_t> left, right;

  // The volume's fixed-point scaling rounds, so a sample may come back a step off.
  static bool At(int16_t sample, int16_t amplitude) { return std::abs(std::abs(sample) - amplitude) <= 2; }

  size_t FramesAt(int16_t amplitude) const {
    size_t n = 0;
    for (int16_t s : left) n += At(s, amplitude);
    return n;
  }
  // First and last frame index at that amplitude, -1 when there is none.
  std::pair<long, long> Span(int16_t amplitude) const {
    long first = -1, last = -1;
    for (size_t i = 0; i < left.size(); ++i) {
      if (!At(left[i], amplitude)) continue;
      if (first < 0) first = i;
      last = i;
    }
    return {first, last};
  }
  static int Peak(const std::vector<int16_t>& channel) {
    int p = 0;
    for (int16_t s : channel) p = std::max(p, std::abs(s));
    return p;
  }
  // Runs of sound separated by silence.
  int Bursts() const {
    int n = 0;
    for (size_t i = 0; i < left.size(); ++i) n += left[i] != 0 && (i == 0 || left[i - 1] == 0);
    return n;
  }
};

class AlsaWaveOutputTest : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_NO_FATAL_FAILURE(OpenOutput()); }

  // A fresh output on the test card, whose samples go to out.raw as the card plays them.
  void OpenOutput() {
    ASSERT_TRUE(dir.isValid());
    setenv("ALSA_CONFIG_PATH", TOLVEK_TEST_SOUND_CONFIG, 1);
    setenv("TOLVEK_TEST_SOUND_FILE", File("out.raw").c_str(), 1);
    out = std::make_unique<AlsaWaveOutput>();
    ASSERT_TRUE(out->Open());
    ASSERT_TRUE(out->DeviceOpen());
  }

  std::string File(const char* name) const { return dir.filePath(name).toStdString(); }

  std::string Fixture(const char* name, int rate, int channels, const std::vector<int16_t>& samples,
                      int bits = 16) {
    WriteWav(File(name), rate, channels, samples, bits);
    return File(name);
  }

  // Waits until the sound has ended and its last samples have gone out.
  void WaitForTheEnd() {
    const auto giveUp = std::chrono::steady_clock::now() + 5s;
    while (out->Sounding() && std::chrono::steady_clock::now() < giveUp)
      std::this_thread::sleep_for(10ms);
    std::this_thread::sleep_for(100ms);
  }

  // Closes the device, which flushes the output file, and reads it back.
  Capture Finish() {
    out.reset();
    std::ifstream f(File("out.raw"), std::ios::binary);
    Capture c;
    int16_t frame[2];
    while (f.read(reinterpret_cast<char*>(frame), sizeof frame)) {
      c.left.push_back(frame[0]);
      c.right.push_back(frame[1]);
    }
    return c;
  }

  QTemporaryDir dir;
  std::unique_ptr<AlsaWaveOutput> out;
};

TEST_F(AlsaWaveOutputTest, TheProcessStillEndsOnAnInterruptOrATerminate) {
  for (const int signal : {SIGINT, SIGTERM}) {
    struct sigaction action = {};
    ASSERT_EQ(sigaction(signal, nullptr, &action), 0);
    EXPECT_EQ(action.sa_handler, SIG_DFL) << signal;
  }
}

TEST_F(AlsaWaveOutputTest, PlaysASoundOnceInFull) {
  const int frames = kRate / 10;
  ASSERT_TRUE(out->Play(Fixture("tone.wav", kRate, 1, Tone(frames, 8000, 1)), false));
  EXPECT_TRUE(out->HasSound());
  WaitForTheEnd();
  const Capture c = Finish();
  EXPECT_EQ(c.FramesAt(8000), static_cast<size_t>(frames));
  EXPECT_EQ(c.Bursts(), 1);
}

TEST_F(AlsaWaveOutputTest, TheDeviceClosesWhileSilentAndTheNextSoundOpensItAgain) {
  ASSERT_TRUE(out->Play(Fixture("loop.wav", kRate, 1, Tone(kRate / 10, 8000, 1)), true));
  // Longer than one check of the event loop: a looping sound keeps the device.
  RunEventsFor(3000);
  EXPECT_TRUE(out->Sounding());
  ASSERT_TRUE(out->Stop());
  EXPECT_TRUE(RunEventsUntil([this] { return !out->DeviceOpen(); }, 20000)) << "the silent device is closed";

  const int frames = kRate / 10;
  ASSERT_TRUE(out->Play(Fixture("tone.wav", kRate, 1, Tone(frames, 16000, 1)), false));
  WaitForTheEnd();
  // The card's file starts afresh when the device opens again.
  const Capture c = Finish();
  EXPECT_EQ(c.FramesAt(16000), static_cast<size_t>(frames));
}

TEST_F(AlsaWaveOutputTest, ANewSoundCutsTheOldOne) {
  const std::string longTone = Fixture("long.wav", kRate, 1, Tone(2 * kRate, 8000, 1));
  const std::string shortTone = Fixture("short.wav", kRate, 1, Tone(kRate / 10, 16000, 1));
  ASSERT_TRUE(out->Play(longTone, true));
  std::this_thread::sleep_for(200ms);
  ASSERT_TRUE(out->Play(shortTone, false));
  WaitForTheEnd();
  const Capture c = Finish();

  const auto [oldFirst, oldLast] = c.Span(8000);
  const auto [newFirst, newLast] = c.Span(16000);
  ASSERT_GE(oldFirst, 0);
  ASSERT_GE(newFirst, 0);
  EXPECT_LT(oldLast, newFirst);
  EXPECT_LT(c.FramesAt(8000), static_cast<size_t>(kRate)) << "the long tone was cut";
  EXPECT_EQ(c.FramesAt(16000), static_cast<size_t>(kRate / 10));
}

TEST_F(AlsaWaveOutputTest, LoopingRepeatsUntilStopped) {
  // 20 ms of tone and 30 ms of silence: each pass is one burst.
  const std::string beep = Fixture("beep.wav", kRate, 1, Tone(kRate / 50, 8000, 1, 3 * kRate / 100));
  const auto started = std::chrono::steady_clock::now();
  ASSERT_TRUE(out->Play(beep, true));
  std::this_thread::sleep_for(500ms);
  ASSERT_TRUE(out->Stop());
  const auto stopped = std::chrono::steady_clock::now();
  EXPECT_TRUE(out->HasSound()) << "a stopped sound stays loaded";
  std::this_thread::sleep_for(300ms);
  const Capture c = Finish();

  EXPECT_GE(c.Bursts(), 3);
  // Nothing goes out after the stop: the card holds at most its 80 ms ahead of what it has played,
  // where a loop still going would add the 300 ms after the stop.
  const auto played = std::chrono::duration_cast<std::chrono::milliseconds>(stopped - started + 150ms);
  EXPECT_LT(c.left.size(), static_cast<size_t>(played.count() * kRate / 1000));
}

TEST_F(AlsaWaveOutputTest, VolumeIsInHundredthsOfADecibelAndANewSoundStartsAtFullVolume) {
  // A second of tone: what the card already holds plays at full volume, and a loaded machine may
  // let it hold more before the change, so most of the second, not all of it, comes quieter.
  ASSERT_TRUE(out->Play(Fixture("tone.wav", kRate, 1, Tone(kRate, 16000, 1)), false));
  ASSERT_TRUE(out->SetVolume(-3000));
  WaitForTheEnd();
  const int nextFrames = kRate / 10;
  ASSERT_TRUE(out->Play(Fixture("next.wav", kRate, 1, Tone(nextFrames, 8000, 1)), false));
  WaitForTheEnd();
  const Capture c = Finish();
  // -30 dB of 16000 is 506.
  EXPECT_GT(c.FramesAt(506), static_cast<size_t>(kRate / 2));
  EXPECT_LT(c.FramesAt(16000), static_cast<size_t>(kRate / 2));
  EXPECT_EQ(c.FramesAt(506) + c.FramesAt(16000), static_cast<size_t>(kRate));
  EXPECT_EQ(c.FramesAt(8000), static_cast<size_t>(nextFrames));
}

TEST_F(AlsaWaveOutputTest, MonoAndStereoPlayAtAnyRate) {
  out.reset();
  struct Case {
    const char* name;
    int rate;
    int channels;
    int bits;
    bool rightSounds;
  };
  const Case kCases[] = {{"mono 22050 Hz", 22050, 1, 16, true},
                         {"stereo 22050 Hz, tone on the left", 22050, 2, 16, false},
                         {"stereo 48000 Hz, tone on the left", 48000, 2, 16, false},
                         {"8-bit mono 11025 Hz", 11025, 1, 8, true}};
  for (const Case& c : kCases) {
    ASSERT_NO_FATAL_FAILURE(OpenOutput());
    ASSERT_TRUE(out->Play(
        Fixture("tone.wav", c.rate, c.channels, Tone(c.rate / 10, 8000, c.channels), c.bits), false))
        << c.name;
    WaitForTheEnd();
    const Capture cap = Finish();
    EXPECT_GT(Capture::Peak(cap.left), 6000) << c.name;
    EXPECT_EQ(Capture::Peak(cap.right) > 6000, c.rightSounds) << c.name;
  }
}

TEST_F(AlsaWaveOutputTest, AFileThatDoesNotLoadFailsAndStopsTheOldSound) {
  const std::string music = Fixture("music.wav", kRate, 1, Tone(2 * kRate, 8000, 1));
  std::ofstream(File("broken.wav")) << "RIFF, but not a wave file";
  for (const std::string& bad : {File("broken.wav"), File("missing.wav"), std::string()}) {
    ASSERT_TRUE(out->Play(music, true));
    EXPECT_FALSE(out->Play(bad, false)) << bad;
    EXPECT_FALSE(out->HasSound()) << bad;
    EXPECT_FALSE(out->Sounding()) << bad;
  }
}

// ALSA's own configuration, its default device on a card that is not there.
void NoSoundCard() {
  unsetenv("ALSA_CONFIG_PATH");
  setenv("ALSA_CARD", "no-such-card", 1);
}

TEST(AlsaWaveOutputNoDeviceTest, OpeningFailsAndNothingPlays) {
  NoSoundCard();
  AlsaWaveOutput out;
  EXPECT_FALSE(out.Open());
  EXPECT_FALSE(out.Play("/nonexistent.wav", false));
  EXPECT_FALSE(out.HasSound());
  EXPECT_TRUE(out.Stop());
  EXPECT_TRUE(out.SetVolume(0));
}

// What the process writes to its standard error while it lives.
class StandardErrorCapture {
 public:
  StandardErrorCapture() : saved_(dup(STDERR_FILENO)), file_(std::tmpfile()) {
    std::fflush(stderr);
    dup2(fileno(file_), STDERR_FILENO);
  }
  ~StandardErrorCapture() {
    Restore();
    std::fclose(file_);
  }
  std::string Text() {
    Restore();
    std::string text;
    std::rewind(file_);
    for (int ch = std::fgetc(file_); ch != EOF; ch = std::fgetc(file_)) text += static_cast<char>(ch);
    return text;
  }

 private:
  void Restore() {
    if (saved_ < 0) return;
    std::fflush(stderr);
    dup2(saved_, STDERR_FILENO);
    close(saved_);
    saved_ = -1;
  }
  int saved_;
  std::FILE* file_;
};

// A machine without a sound card: the sound system's own complaints stay off the terminal, and the
// output reports the failure to its caller only.
TEST(AlsaWaveOutputNoDeviceTest, TheSoundSystemFailsQuietly) {
  NoSoundCard();
  StandardErrorCapture capture;
  {
    AlsaWaveOutput out;
    EXPECT_FALSE(out.Open());
  }
  EXPECT_EQ(capture.Text(), "");
}

}  // namespace
}  // namespace platform
