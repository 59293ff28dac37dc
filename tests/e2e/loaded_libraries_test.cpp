// What the real table program has loaded once it is seated: the camera module and Qt Multimedia with
// its media back end come only with a camera, and the test machine has none.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

#include "seated_program.h"

namespace {

TEST(LoadedLibraries, TheSeatedProgramHasNoCameraLibraryWithoutAVideoDevice) {
  const QDir devices(QStringLiteral("/sys/class/video4linux"));
  if (!devices.entryList(QDir::AllEntries | QDir::NoDotAndDotDot).isEmpty()) {
    GTEST_SKIP() << "this machine lists video devices";
  }
  SeatedProgram seated;
  ASSERT_TRUE(seated.Start()) << "no login";
  QFile maps(QStringLiteral("/proc/%1/maps").arg(*seated.table()));
  ASSERT_TRUE(maps.open(QIODevice::ReadOnly));
  const QByteArray mapped = maps.readAll();
  EXPECT_TRUE(mapped.contains("libQt6Widgets")) << "the maps are the table program's";
  for (const char* library : {"tolvek-camera", "libQt6Multimedia", "/plugins/multimedia/", "libgstreamer"}) {
    EXPECT_FALSE(mapped.contains(library)) << library;
  }
}

}  // namespace
