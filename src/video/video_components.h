#pragma once

namespace video {

// The video components the table window carries, from outside the program: the own camera's
// capture control (vcap1) and the transport control (P2PSocket1). Without them the client holds
// NoVideoComponents.
class VideoComponents {
 public:
  virtual ~VideoComponents() = default;

  virtual void vcap1_StopCapture() = 0;
  virtual void vcap1_CloseDevice() = 0;
  virtual void P2PSocket1_Logout() = 0;
};

class NoVideoComponents final : public VideoComponents {
 public:
  void vcap1_StopCapture() override {}
  void vcap1_CloseDevice() override {}
  void P2PSocket1_Logout() override {}
};

// The video state the table window reads.
struct VideoState {
  bool videoDevice = false;  // the camera preview runs
};

}  // namespace video
