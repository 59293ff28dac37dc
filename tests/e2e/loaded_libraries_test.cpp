// What the real table program has loaded once it is seated: the camera module and Qt Multimedia with
// its media back end come only with a camera, and the test machine has none; its sounds go to ALSA
// alone, without a multimedia layer and the window-system, sound-server and codec libraries such a
// layer brings.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

#include "seated_program.h"

namespace {

// The files mapped into the process.
QByteArray MappedFiles(pid_t process) {
  QFile maps(QStringLiteral("/proc/%1/maps").arg(process));
  if (!maps.open(QIODevice::ReadOnly)) return {};
  return maps.readAll();
}

TEST(LoadedLibraries, TheSeatedProgramHasNoCameraLibraryWithoutAVideoDevice) {
  const QDir devices(QStringLiteral("/sys/class/video4linux"));
  if (!devices.entryList(QDir::AllEntries | QDir::NoDotAndDotDot).isEmpty()) {
    GTEST_SKIP() << "this machine lists video devices";
  }
  SeatedProgram seated;
  ASSERT_TRUE(seated.Start()) << "no login";
  const QByteArray mapped = MappedFiles(*seated.table());
  EXPECT_TRUE(mapped.contains("libQt6Widgets")) << "the maps are the table program's";
  for (const char* library : {"tolvek-camera", "libQt6Multimedia", "/plugins/multimedia/", "libgstreamer"}) {
    EXPECT_FALSE(mapped.contains(library)) << library;
  }
}

TEST(LoadedLibraries, TheSeatedProgramPlaysItsSoundsThroughAlsaAlone) {
  SeatedProgram seated;
  ASSERT_TRUE(seated.Start()) << "no login";
  const QByteArray mapped = MappedFiles(*seated.table());
  EXPECT_TRUE(mapped.contains("tolvek_test_sound_card")) << "the sound device was opened";
  for (const char* library : {"libSDL2", "libpulse", "libsndfile", "libFLAC", "libvorbis", "libopus", "libmpg123",
                              "libmp3lame", "libsamplerate", "libXss", "libXi.", "libdecor", "libwayland", "libgbm"}) {
    EXPECT_FALSE(mapped.contains(library)) << library;
  }
}

}  // namespace
