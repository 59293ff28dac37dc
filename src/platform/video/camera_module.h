#pragma once

#include "platform/video/camera.h"

// The camera module: the camera through Qt Multimedia, built as a shared object of its own and
// loaded beside the program only when a camera may be there, so that Qt Multimedia and its media
// back end stay out of a program that never meets one.

namespace platform {

// The module's file, in the program's folder.
inline constexpr char kCameraModuleFile[] = "tolvek-camera.so";

}  // namespace platform

// The module's entry: a new camera, which the caller owns.
extern "C" platform::Camera* tolvek_camera_create();
