/*
 * Puts off loading the camera module until a start finds an entry in the video device folder, then
 * passes starts and stops on to the camera the module created.
 */
#include "platform/video/on_demand_camera.h"

#include <system_error>
#include <utility>

#include "platform/checked_object.h"
#include "platform/video/camera_module.h"

namespace platform {
namespace {

// A folder that is missing or cannot be read counts as empty, since the error code replaces an
// exception.
bool AnyEntry(const std::filesystem::path& folder) {
  std::error_code error;
  const std::filesystem::directory_iterator entries(folder, error);
  return !error && entries != std::filesystem::directory_iterator();
}

// The module's camera; nothing when the module cannot be loaded.
std::unique_ptr<Camera> LoadModuleCamera(const std::filesystem::path& module) {
  auto create = reinterpret_cast<decltype(&tolvek_camera_create)>(
      OpenModuleEntry(module, "tolvek_camera_create", "the camera is off"));
  return create ? std::unique_ptr<Camera>(create()) : nullptr;
}

}  // namespace

OnDemandCamera::OnDemandCamera(std::filesystem::path module, std::filesystem::path videoDevices)
    : module_(std::move(module)), videoDevices_(std::move(videoDevices)) {}

OnDemandCamera::~OnDemandCamera() = default;

bool OnDemandCamera::Start(Events events) {
  if (!loadTried_ && AnyEntry(videoDevices_)) {
    // Set only once a device is listed, so a start without one leaves later starts free to look
    // again.
    loadTried_ = true;
    camera_ = LoadModuleCamera(module_);
  }
  return camera_ && camera_->Start(std::move(events));
}

void OnDemandCamera::Stop() {
  if (camera_) camera_->Stop();
}

}  // namespace platform
