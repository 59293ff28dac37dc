// The camera module on demand: Qt Multimedia comes into the process with the first start that finds
// a video device, and runs the start then. This program links no Qt Multimedia of its own.
#include <dlfcn.h>
#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include "platform/video/on_demand_camera.h"

namespace {

bool Loaded(const char* library) {
  void* handle = ::dlopen(library, RTLD_LAZY | RTLD_NOLOAD);
  if (handle != nullptr) ::dlclose(handle);
  return handle != nullptr;
}

// A media back end of Qt Multimedia, whichever it is, has been loaded from Qt's plug-in folder.
bool MediaBackEndLoaded() {
  QFile maps(QStringLiteral("/proc/self/maps"));
  return maps.open(QIODevice::ReadOnly) && maps.readAll().contains("/plugins/multimedia/");
}

constexpr char kMultimedia[] = "libQt6Multimedia.so.6";

TEST(OnDemandCamera, LoadsTheModuleAtTheFirstStartThatFindsAVideoDevice) {
  QTemporaryDir devices;
  ASSERT_TRUE(devices.isValid());
  ASSERT_FALSE(Loaded(kMultimedia));
  platform::OnDemandCamera camera(TOLVEK_CAMERA_MODULE, devices.path().toStdString());

  EXPECT_FALSE(camera.Start({}));
  camera.Stop();
  EXPECT_FALSE(Loaded(kMultimedia)) << "no video device is listed: no camera can be had";

  ASSERT_TRUE(QFile(devices.filePath("video0")).open(QIODevice::WriteOnly));
  const bool started = camera.Start({});
  EXPECT_TRUE(Loaded(kMultimedia));
  EXPECT_TRUE(MediaBackEndLoaded()) << "the start asked Qt Multimedia for the cameras";
  // The listed device is no camera here, unless the machine has one.
  if (started) camera.Stop();
}

TEST(OnDemandCamera, AModuleThatCannotBeLoadedIsNoCamera) {
  QTemporaryDir folder;
  ASSERT_TRUE(folder.isValid());
  ASSERT_TRUE(QFile(folder.filePath("video0")).open(QIODevice::WriteOnly));
  QFile notAnObject(folder.filePath("tolvek-camera.so"));
  ASSERT_TRUE(notAnObject.open(QIODevice::WriteOnly) && notAnObject.write("not a shared object") > 0);
  notAnObject.close();
  for (const QString& module : {folder.filePath("missing.so"), notAnObject.fileName()}) {
    SCOPED_TRACE(module.toStdString());
    platform::OnDemandCamera camera(module.toStdString(), folder.path().toStdString());
    EXPECT_FALSE(camera.Start({}));
    camera.Stop();
  }
}

}  // namespace
