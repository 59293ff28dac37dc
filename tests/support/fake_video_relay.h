#pragma once

#include <QByteArray>
#include <array>
#include <string>
#include <utility>
#include <vector>

#include "platform/video/video_relay.h"

// A relay the test plugs in: it records what the client asks of it, reports the peers the test
// sets and raises the events the test calls for.
class FakeVideoRelay final : public platform::VideoRelay {
 public:
  struct Slot {
    std::string name;
    int state = 0;
  };

  void LogIn(const Login& login, Events e) override {
    logins.push_back(login);
    events = std::move(e);
  }
  void LogOut() override { ++logouts; }
  std::string UserName(int slot) const override { return peers.at(static_cast<std::size_t>(slot)).name; }
  int ConnState(int slot) const override { return peers.at(static_cast<std::size_t>(slot)).state; }
  void RequestVideo(int slot, const std::string& name) override { requests.emplace_back(slot, name); }
  void CloseConnection(int slot) override { closed.push_back(slot); }
  void SendParamA(int slot, int value) override { paramsA.emplace_back(slot, value); }
  void SendParamB(int slot, int value) override { paramsB.emplace_back(slot, value); }
  void SendFrame(int slot, const QByteArray& frame) override { sent.emplace_back(slot, frame); }

  // The events of a logged-in relay.
  void State(int status) { events.stateChanged(status); }
  void Request(int slot, int kind) { events.peerRequest(slot, kind); }
  void Frame(int slot, const QByteArray& frame) { events.frameReceived(slot, frame); }

  std::array<Slot, 5> peers;  // 1..4
  std::vector<Login> logins;
  Events events;
  int logouts = 0;
  std::vector<std::pair<int, std::string>> requests;
  std::vector<int> closed;
  std::vector<std::pair<int, int>> paramsA, paramsB;
  std::vector<std::pair<int, QByteArray>> sent;
};
