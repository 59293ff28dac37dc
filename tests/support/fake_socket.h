#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/net/socket.h"

// A socket without a network or an event loop. The test plays the server: it answers a pending
// connect, pushes bytes and closes; the events fire inside those calls, never inside the client's.
class FakeSocket final : public platform::Socket {
 public:
  struct Target {
    std::string host;
    int port = 0;
    bool operator==(const Target&) const = default;
  };

  void Connect() override;
  void Close() override;
  int State() const override { return state_; }
  bool SendData(std::span<const uint8_t> bytes) override;
  std::vector<uint8_t> GetData() override;
  // Pushed bytes arrive at once, as they would at the step that takes them.
  void SetArrivalsTakenOnRequest(bool) override {}
  void TakeArrivals() override {}

  // From now on each connect looks its host up first (state 4) until AnswerLookup().
  void HoldLookups() { holdLookups_ = true; }
  // The held lookup answered: the connect goes on (state 6).
  void AnswerLookup();
  // Ends the pending connect: Connected gives state 7, Refused and Failed give state 9.
  void FinishConnect(platform::ConnectResult result);
  // Server bytes arrive: they wait for GetData() and DataArrival fires.
  void PushServerBytes(const std::vector<uint8_t>& bytes);
  // The server closes the connection: state 8 and the Close event.
  void CloseFromServer();

  bool ConnectPending() const { return state_ == platform::kSocketConnecting; }
  const std::vector<Target>& Connects() const { return connects_; }
  // Everything the client sent, in order, since the last TakeSent().
  std::vector<uint8_t> TakeSent();
  int CloseCalls() const { return closeCalls_; }

 private:
  int state_ = platform::kSocketClosed;
  std::vector<Target> connects_;
  std::vector<uint8_t> sent_;
  std::vector<uint8_t> inbox_;
  int closeCalls_ = 0;
  bool holdLookups_ = false;
};
