#pragma once

#include <QByteArray>
#include <functional>
#include <string>

namespace platform {

// The relay that carries the seats' camera frames between the players' clients. Slots are the
// relay's connections to peers, numbered from 1. Events arrive on the user-interface thread.
class VideoRelay {
 public:
  struct Events {
    std::function<void(int slot, const QByteArray& frame)> frameReceived;
    // 2 logged in; any other value not.
    std::function<void(int status)> stateChanged;
    // The peer of the slot asks for something of the given kind.
    std::function<void(int slot, int kind)> peerRequest;
  };
  struct Login {
    std::string host;
    int port = 0;
    int slotCount = 0;
    std::string name;  // the own login name, GBK bytes
  };

  virtual ~VideoRelay() = default;
  virtual void LogIn(const Login& login, Events events) = 0;
  virtual void LogOut() = 0;
  // The peer's login name on a slot (GBK bytes); empty for a free slot.
  virtual std::string UserName(int slot) const = 0;
  // Below 1 free, below 10 not connected, 10 or more connected; 15 wants every frame.
  virtual int ConnState(int slot) const = 0;
  virtual void RequestVideo(int slot, const std::string& name) = 0;
  virtual void CloseConnection(int slot) = 0;
  virtual void SendParamA(int slot, int value) = 0;
  virtual void SendParamB(int slot, int value) = 0;
  virtual void SendFrame(int slot, const QByteArray& frame) = 0;
};

// No relay: nothing is ever connected, sent or received.
class NoVideoRelay final : public VideoRelay {
 public:
  void LogIn(const Login&, Events) override {}
  void LogOut() override {}
  std::string UserName(int) const override { return {}; }
  int ConnState(int) const override { return 0; }
  void RequestVideo(int, const std::string&) override {}
  void CloseConnection(int) override {}
  void SendParamA(int, int) override {}
  void SendParamB(int, int) override {}
  void SendFrame(int, const QByteArray&) override {}
};

}  // namespace platform
