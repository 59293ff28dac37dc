/*
 * Checks how sound file paths are built and how the player drives its wave output, with a fake
 * output that records what was started, what is loaded and the volume. StartSound has to come
 * first in a session: it opens the device, sets the paths and loops the music. After that one
 * sound is loaded at a time, and a new one replaces it. FunctionSoundOn is the state shared by the
 * calls: device errors turn it off, while a file that fails to load does not.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "resources/sound_paths.h"
#include "resources/sound_player.h"
#include "support/fake_sound.h"

namespace resources {
namespace {

TEST(SoundPathsTest, FilesAndFoldersLieInTheSharedFolderAboveTheProgram) {
  // The folder is given with and without its closing slash, and both must give the same paths with
  // no doubled slash.
  for (const char* folder : {"/opt/tolvek/bin", "/opt/tolvek/bin/"}) {
    SCOPED_TRACE(folder);
    SoundPaths p;
    InitSoundPaths(p, folder);
    // Element 0 stays empty because the sound files are numbered from 1; the looping music is
    // element 1.
    const std::vector<std::string> want = {"",
                                           "/opt/tolvek/bin/../common/music/majiang.wav",
                                           "/opt/tolvek/bin/../common/music/dapai.wav",
                                           "/opt/tolvek/bin/../common/music/qupai.wav",
                                           "/opt/tolvek/bin/../common/music/xipai.wav",
                                           "/opt/tolvek/bin/../common/music/zhise.wav",
                                           "/opt/tolvek/bin/../common/music/tishi.wav"};
    EXPECT_EQ(std::vector<std::string>(p.SoundFiles.begin(), p.SoundFiles.end()), want);
    EXPECT_EQ(p.PkSoundDir, "/opt/tolvek/bin/../common/pk/");
    EXPECT_EQ(p.RegionSoundDir, "/opt/tolvek/bin/../common/tianjin/");
  }
}

// SoundFileIn joins a folder and a plain file name, and answers a name that could lead elsewhere
// with an empty string. Dots within a name are allowed, so v..05.wav passes while .. alone is
// refused. The zero byte case passes its length of 8, since the text would otherwise end after the
// v.
TEST(SoundPathsTest, NamesFromOutsideStayInTheirFolder) {
  struct Case {
    const char* name;
    std::string file;
    std::string want;
  };
  const Case kCases[] = {
      {"voice file", "vab0205.wav", "/p/pk/vab0205.wav"},
      {"dots inside a name", "v..05.wav", "/p/pk/v..05.wav"},
      {"empty", "", ""},
      {"current folder", ".", ""},
      {"parent folder", "..", ""},
      {"climbs out", "../../etc/passwd", ""},
      {"sub folder", "x/y.wav", ""},
      {"absolute", "/etc/passwd", ""},
      {"zero byte", std::string("v\0/x.wav", 8), ""},
  };
  for (const Case& c : kCases) {
    EXPECT_EQ(SoundFileIn("/p/pk/", c.file), c.want) << c.name;
  }
}

// The output is declared before the state because the state is built on it and works through it.
class SoundTest : public ::testing::Test {
 protected:
  FakeWaveOutput out;
  SoundState s{out};
};

// Volume 0 on the output is full volume. Two entries in started are the music and the one sound
// after it, so the music is not resumed once it has been replaced.
TEST_F(SoundTest, StartUpLoopsTheMusicUntilAnySoundReplacesIt) {
  StartSound(s, "/g/bin");
  EXPECT_TRUE(out.open);
  EXPECT_EQ(out.current, "/g/bin/../common/music/majiang.wav");
  EXPECT_TRUE(out.looping);
  EXPECT_EQ(out.volume, 0);

  PlayWave(s, s.PkSoundDir + "sys020.wav", false);
  SetWaveVolume(s, kFullWaveVolume);
  EXPECT_EQ(out.current, "/g/bin/../common/pk/sys020.wav");
  EXPECT_FALSE(out.looping);
  EXPECT_EQ(out.started.size(), 2u) << "the music does not come back";
  EXPECT_TRUE(s.BackgroundMusicOn && s.SystemSoundOn && s.FunctionSoundOn);
}

TEST_F(SoundTest, WithoutDeviceFunctionSoundGoesOffAndNothingPlays) {
  // This has to be set before StartSound, which is the call that finds the device missing and
  // turns FunctionSoundOn off.
  out.noDevice = true;
  StartSound(s, "/g/bin");
  PlayWave(s, s.SoundFiles[6], false);
  SetWaveVolume(s, kFullWaveVolume);
  StopWave(s);
  StopSound(s);
  EXPECT_FALSE(s.FunctionSoundOn);
  EXPECT_TRUE(s.BackgroundMusicOn && s.SystemSoundOn);
  EXPECT_TRUE(out.started.empty());
}

TEST_F(SoundTest, AFileThatDoesNotLoadLeavesSilenceAndTheSwitchOn) {
  StartSound(s, "/g/bin");
  // The empty path is tried too, because SoundFileIn returns it for a refused name and
  // SoundFiles[0] holds it.
  for (const std::string& file : {std::string("/g/missing.wav"), std::string()}) {
    out.unreadableFiles = {"/g/missing.wav"};
    // Music is started again in each round so that there is a sound to silence; the second round
    // would otherwise begin silent and prove nothing.
    StartBackgroundMusic(s);
    PlayWave(s, file, false);
    SetWaveVolume(s, kFullWaveVolume);
    EXPECT_FALSE(out.HasSound()) << "the music stopped for '" << file << "'";
    EXPECT_FALSE(out.playing);
    EXPECT_TRUE(s.FunctionSoundOn);
  }
}

TEST_F(SoundTest, DeviceErrorsSwitchFunctionSoundOff) {
  struct Case {
    const char* name;
    bool FakeWaveOutput::*fails;
    void (*call)(SoundState&);
  };
  const Case kCases[] = {
      {"release before a new sound", &FakeWaveOutput::releaseFails,
       [](SoundState& s) { PlayWave(s, s.PkSoundDir + "sys110.wav", false); }},
      {"stop", &FakeWaveOutput::stopFails, [](SoundState& s) { StopWave(s); }},
      {"volume", &FakeWaveOutput::volumeFails, [](SoundState& s) { SetWaveVolume(s, 3000); }},
  };
  for (const Case& c : kCases) {
    // Each case needs its own output and state, since the first error leaves FunctionSoundOn off
    // and the fault flag set.
    FakeWaveOutput o;
    SoundState st{o};
    StartSound(st, "/g/bin");
    // The fault is switched on after StartSound so that the music starts normally and the error
    // comes from the call under test.
    o.*c.fails = true;
    c.call(st);
    EXPECT_FALSE(st.FunctionSoundOn) << c.name;
    EXPECT_EQ(o.started.size(), 1u) << c.name << ": only the music started";
  }
}

// StartSound is not called, so nothing is loaded. Both faults are armed: if either call reached
// the output, the error would turn FunctionSoundOn off.
TEST_F(SoundTest, WithoutASoundStopAndVolumeTouchNothing) {
  out.stopFails = out.volumeFails = true;
  StopWave(s);
  SetWaveVolume(s, 0);
  EXPECT_TRUE(s.FunctionSoundOn);
}

// Stopping differs from a failed load: the music stays loaded as the current file and merely stops
// playing.
TEST_F(SoundTest, StopWaveStopsAndKeepsTheSoundLoaded) {
  StartSound(s, "/g/bin");
  StopWave(s);
  EXPECT_FALSE(out.playing);
  EXPECT_EQ(out.current, s.SoundFiles[1]);
  EXPECT_TRUE(s.FunctionSoundOn);
}

// The output counts in hundredths of a decibel, so a value v from 0 to 3000 becomes v - 3000: 1500
// gives -1500, or -15 dB. Values outside that range are ignored and leave the switch on.
TEST_F(SoundTest, VolumeRunsFromMinus30DecibelToFull) {
  struct Case {
    int32_t v;
    int want;
  };
  const Case kCases[] = {{3000, 0}, {0, -3000}, {1500, -1500}, {3001, -777}, {-1, -777}};
  StartSound(s, "/g/bin");
  for (const Case& c : kCases) {
    // A value that no valid case produces, so finding it afterwards shows that the call left the
    // volume alone.
    out.volume = -777;
    SetWaveVolume(s, c.v);
    EXPECT_EQ(out.volume, c.want) << c.v;
  }
  EXPECT_TRUE(s.FunctionSoundOn);
}

TEST_F(SoundTest, MusicTimerPlaysOnlyTheLatestEffectAndCutsTheVoice) {
  StartSound(s, "/g/bin");
  // Two bombs before the timer fires: each plays its voice and leaves its effect for the timer.
  PlayWave(s, s.PkSoundDir + "vab0205.wav", false);
  s.nextWavPath = s.PkSoundDir + "sys050.wav";
  PlayWave(s, s.PkSoundDir + "vcd1304.wav", false);
  // Overwrites the effect of the first bomb, which is why sys050.wav is absent from the expected
  // list.
  s.nextWavPath = s.PkSoundDir + "sys060.wav";
  // Lowered so that the check for 0 below shows the timer's sound starting at full volume again.
  out.volume = -100;

  TimerMusic_Timer(s);
  const std::vector<std::string> want = {s.SoundFiles[1], s.PkSoundDir + "vab0205.wav",
                                         s.PkSoundDir + "vcd1304.wav", s.PkSoundDir + "sys060.wav"};
  EXPECT_EQ(out.started, want);
  EXPECT_FALSE(out.looping);
  EXPECT_EQ(out.volume, 0);
}

// StopSound looks at FunctionSoundOn first. With the switch off it leaves the output playing, so
// code that clears the switch cannot count on StopSound for silence.
TEST_F(SoundTest, ShutDownStopsTheSoundOnlyWhileFunctionSoundIsOn) {
  StartSound(s, "/g/bin");
  s.FunctionSoundOn = false;
  StopSound(s);
  EXPECT_TRUE(out.playing);
  s.FunctionSoundOn = true;
  StopSound(s);
  EXPECT_FALSE(out.playing);
}

}  // namespace
}  // namespace resources
