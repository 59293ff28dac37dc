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
#include <functional>
#include <map>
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
// The longest wait for what the card should record: a broken output runs into it, a starved machine
// does not.
constexpr std::chrono::milliseconds kPatience = 30s;
// What the output may have taken from a sound ahead of what the card has played: the device's 80 ms
// and the period its thread holds, with room to spare.
constexpr auto kAhead = 150ms;
// Longer than any rest inside the tests' tones.
constexpr size_t kSilentTail = kRate / 20;

// The frames the card plays in that time.
size_t FramesIn(std::chrono::steady_clock::duration time) {
  return static_cast<size_t>(std::chrono::duration_cast<std::chrono::milliseconds>(time).count()) * kRate / 1000;
}

// Polls without running events, whose silence check would close the device; true once done() holds.
bool WaitUntil(const std::function<bool()>& done) {
  const auto giveUp = std::chrono::steady_clock::now() + kPatience;
  while (!done()) {
    if (std::chrono::steady_clock::now() > giveUp) return false;
    std::this_thread::sleep_for(10ms);
  }
  return true;
}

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
  size_t SoundFrames() const {
    return static_cast<size_t>(std::ranges::count_if(left, [](int16_t s) { return s != 0; }));
  }
  // Runs of sound separated by silence.
  int Bursts() const {
    int n = 0;
    for (size_t i = 0; i < left.size(); ++i) n += left[i] != 0 && (i == 0 || left[i - 1] == 0);
    return n;
  }
  // Sound, then at least kSilentTail frames of silence to the end.
  bool EndsInSilenceAfterSound() const {
    const auto lastSound = std::ranges::find_if(left.rbegin(), left.rend(), [](int16_t s) { return s != 0; });
    return lastSound != left.rend() && static_cast<size_t>(lastSound - left.rbegin()) >= kSilentTail;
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

  // Waits until the sound has ended and the card's file holds all of it. The output follows a sound
  // with silence, and the file takes the stream in order, a device's buffer behind what was written.
  void WaitForTheEnd() {
    ASSERT_TRUE(WaitUntil([this] { return !out->Sounding(); })) << "the sound ends";
    ASSERT_TRUE(WaitUntil([this] { return Recorded().EndsInSilenceAfterSound(); })) << "its last frames go out";
  }

  // What the card's file holds so far. Stopping or cutting a sound drops what the device held, which
  // writes all that the output gave it to the file.
  Capture Recorded() const {
    std::ifstream f(File("out.raw"), std::ios::binary);
    Capture c;
    int16_t frame[2];
    while (f.read(reinterpret_cast<char*>(frame), sizeof frame)) {
      c.left.push_back(frame[0]);
      c.right.push_back(frame[1]);
    }
    return c;
  }

  // Closes the device, which flushes the card's file, and reads it back.
  Capture Finish() {
    out.reset();
    return Recorded();
  }

  QTemporaryDir dir;
  std::unique_ptr<AlsaWaveOutput> out;
};

TEST_F(AlsaWaveOutputTest, TheProcessStillEndsOnAnInterruptOrATerminate) {
  // A shell may start the test with an interrupt ignored (a background job): the output opens again
  // on the defaults, which it must leave as they are.
  out.reset();
  struct sigaction standard = {};
  standard.sa_handler = SIG_DFL;
  std::map<int, struct sigaction> inherited;
  for (const int signal : {SIGINT, SIGTERM}) ASSERT_EQ(sigaction(signal, &standard, &inherited[signal]), 0);
  OpenOutput();
  for (const auto& [signal, before] : inherited) {
    struct sigaction after = {};
    ASSERT_EQ(sigaction(signal, &before, &after), 0);
    EXPECT_EQ(after.sa_handler, SIG_DFL) << signal;
  }
}

TEST_F(AlsaWaveOutputTest, PlaysASoundOnceInFull) {
  const int frames = kRate / 10;
  ASSERT_TRUE(out->Play(Fixture("tone.wav", kRate, 1, Tone(frames, 8000, 1)), false));
  EXPECT_TRUE(out->HasSound());
  ASSERT_NO_FATAL_FAILURE(WaitForTheEnd());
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
  EXPECT_TRUE(RunEventsUntil([this] { return !out->DeviceOpen(); }, static_cast<int>(kPatience.count())))
      << "the silent device is closed";

  const int frames = kRate / 10;
  ASSERT_TRUE(out->Play(Fixture("tone.wav", kRate, 1, Tone(frames, 16000, 1)), false));
  ASSERT_NO_FATAL_FAILURE(WaitForTheEnd());
  // The card's file starts afresh when the device opens again.
  const Capture c = Finish();
  EXPECT_EQ(c.FramesAt(16000), static_cast<size_t>(frames));
}

TEST_F(AlsaWaveOutputTest, ANewSoundCutsTheOldOne) {
  // A pass far longer than a starved machine takes to reach the cut.
  const std::string longTone = Fixture("long.wav", kRate, 1, Tone(10 * kRate, 8000, 1));
  const std::string shortTone = Fixture("short.wav", kRate, 1, Tone(kRate / 10, 16000, 1));
  const auto started = std::chrono::steady_clock::now();
  ASSERT_TRUE(out->Play(longTone, true));
  ASSERT_TRUE(WaitUntil([this] { return Recorded().FramesAt(8000) > 0; })) << "the long tone plays";
  ASSERT_TRUE(out->Play(shortTone, false));
  const auto cut = std::chrono::steady_clock::now();
  ASSERT_NO_FATAL_FAILURE(WaitForTheEnd());
  const Capture c = Finish();

  const long newFirst = c.Span(16000).first;
  ASSERT_GE(newFirst, 0);
  EXPECT_LT(c.Span(8000).second, newFirst);
  EXPECT_LE(c.FramesAt(8000), FramesIn(cut - started + kAhead)) << "the long tone was cut";
  EXPECT_EQ(c.FramesAt(16000), static_cast<size_t>(kRate / 10));
}

TEST_F(AlsaWaveOutputTest, LoopingRepeatsUntilStopped) {
  // 20 ms of tone and 30 ms of silence: each pass is one burst.
  const std::string beep = Fixture("beep.wav", kRate, 1, Tone(kRate / 50, 8000, 1, 3 * kRate / 100));
  ASSERT_TRUE(out->Play(beep, true));
  ASSERT_TRUE(WaitUntil([this] { return Recorded().Bursts() >= 3; })) << "the beep repeats";
  ASSERT_TRUE(out->Stop());
  EXPECT_TRUE(out->HasSound()) << "a stopped sound stays loaded";
  const size_t atTheStop = Recorded().left.size();
  // Long enough for a loop still going, or a device still fed, to add a dozen periods.
  std::this_thread::sleep_for(300ms);
  EXPECT_EQ(Finish().left.size(), atTheStop) << "nothing goes out after the stop";
}

TEST_F(AlsaWaveOutputTest, VolumeIsInHundredthsOfADecibelAndANewSoundStartsAtFullVolume) {
  // A looping tone turned down as it plays: what the output had taken ahead of the card goes out at
  // full volume, and all after it quieter, long before the pass ends. -30 dB of 16000 is 506.
  const auto started = std::chrono::steady_clock::now();
  ASSERT_TRUE(out->Play(Fixture("tone.wav", kRate, 1, Tone(kRate, 16000, 1)), true));
  ASSERT_TRUE(out->SetVolume(-3000));
  const auto turnedDown = std::chrono::steady_clock::now();
  ASSERT_TRUE(WaitUntil([this] { return Recorded().FramesAt(506) > 0; })) << "the tone is turned down";
  ASSERT_TRUE(out->Stop());
  const int nextFrames = kRate / 10;
  ASSERT_TRUE(out->Play(Fixture("next.wav", kRate, 1, Tone(nextFrames, 8000, 1)), false));
  ASSERT_NO_FATAL_FAILURE(WaitForTheEnd());
  const Capture c = Finish();

  EXPECT_LT(c.Span(16000).second, c.Span(506).first) << "the volume holds from the change";
  EXPECT_LE(c.FramesAt(16000), FramesIn(turnedDown - started + kAhead));
  EXPECT_EQ(c.FramesAt(8000), static_cast<size_t>(nextFrames));
  EXPECT_EQ(c.FramesAt(16000) + c.FramesAt(506) + c.FramesAt(8000), c.SoundFrames()) << "no other level";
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
    ASSERT_NO_FATAL_FAILURE(WaitForTheEnd()) << c.name;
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
