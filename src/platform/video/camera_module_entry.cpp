/*
 * Exports the factory under its plain C name, so it can be looked up in the shared object.
 */
#include "platform/video/camera_module.h"
#include "platform/video/qt_camera.h"

extern "C" __attribute__((visibility("default"))) platform::Camera* tolvek_camera_create() {
  return new platform::QtCamera;
}
