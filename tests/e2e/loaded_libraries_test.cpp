// What the real table program has loaded once it is seated: the camera module and Qt Multimedia with
// its media back end come only with a camera, and the test machine has none; the HTTP module and the
// transfer library only with a download, and a seat needs none; its sounds go to ALSA alone, without a
// multimedia layer and the window-system, sound-server and codec libraries such a layer brings. And
// it has painted with one helper thread of Qt's, not one per core.
#include <gtest/gtest.h>

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QTemporaryDir>
#include <string>

#include "hall/goods_catalog_file.h"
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

// Its goods pictures lie at an address no client fetches, so that, as for a user whose pictures are
// all kept, the seat downloads nothing.
TEST(LoadedLibraries, TheSeatedProgramHasNoHttpLibraryBeforeItsFirstDownload) {
  const QTemporaryDir hallFolder;
  const std::string failed = hall::WriteGoodsCatalog(hallFolder.path().toStdString(), 1, "ftp://127.0.0.1/goods/");
  ASSERT_TRUE(failed.empty()) << failed;
  SeatedProgram seated;
  ASSERT_TRUE(seated.Start(hallFolder.path().toStdString())) << "no login";
  const QByteArray mapped = MappedFiles(*seated.table());
  EXPECT_TRUE(mapped.contains("libQt6Widgets")) << "the maps are the table program's";
  for (const char* library : {"tolvek-http", "libcurl", "libQt6Network", "libgssapi_krb5", "libssl"}) {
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

// The threads Qt's global pool has started in the process, by the name Qt gives them.
int PoolThreads(pid_t process) {
  int threads = 0;
  for (QDirIterator task(QStringLiteral("/proc/%1/task").arg(process), QDir::Dirs | QDir::NoDotAndDotDot);
       task.hasNext();) {
    QFile name(task.next() + "/comm");
    if (name.open(QIODevice::ReadOnly) && name.readAll().trimmed() == "Thread (pooled)") ++threads;
  }
  return threads;
}

TEST(StartedThreads, TheSeatedProgramHasPaintedWithOneHelperThreadAtMost) {
  SeatedProgram seated;
  ASSERT_TRUE(seated.Start()) << "no login";
  EXPECT_TRUE(MappedFiles(*seated.table()).contains("libQt6Widgets")) << "the threads are the table program's";
  EXPECT_LE(PoolThreads(*seated.table()), 1);
}

}  // namespace
