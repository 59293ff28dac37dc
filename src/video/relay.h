#pragma once

#include <QByteArray>
#include <string>

#include "platform/video/video_relay.h"

namespace video {

// The table's connection to the video relay (the relay side of P2PSocket1): where it logs in, its
// slots 1..UserCount, and what goes through them. Without a relay plugged in it stands for none.
class Relay {
 public:
  // Plugs a relay in; it must outlive this connection.
  void Use(platform::VideoRelay& relay) { relay_ = &relay; }

  std::string RelayHost;
  int RelayPort = 0;
  int UserCount = 0;

  void Login(const std::string& name, platform::VideoRelay::Events events);
  void Logout() { relay_->LogOut(); }

  // A slot outside 1..UserCount reads as free and takes no call.
  std::string UserName(int slot) const;
  int ConnState(int slot) const;
  void RequestVideo(int slot, const std::string& name);
  void CloseConnection(int slot);
  void SendParamA(int slot, int value);
  void SendParamB(int slot, int value);
  void SendFrame(int slot, const QByteArray& frame);

  bool IsSlot(int slot) const { return slot >= 1 && slot <= UserCount; }

 private:
  platform::NoVideoRelay none_;
  platform::VideoRelay* relay_ = &none_;
};

}  // namespace video
