/*
 * Steps a connection through its states by hand. The client's calls change state and record, while
 * FinishConnect, PushServerBytes and CloseFromServer also fire the matching event, if a handler is
 * set. Each changes the state or inbox first, so a handler that calls back into the socket sees
 * the new situation.
 */
#include "support/fake_socket.h"

#include <utility>

void FakeSocket::Connect() {
  inbox_.clear();
  connects_.push_back({RemoteHost, RemotePort});
  state_ = holdLookups_ ? platform::kSocketResolvingHost : platform::kSocketConnecting;
}

void FakeSocket::AnswerLookup() {
  if (state_ == platform::kSocketResolvingHost) state_ = platform::kSocketConnecting;
}

void FakeSocket::Close() {
  inbox_.clear();
  ++closeCalls_;
  state_ = platform::kSocketClosed;
}

bool FakeSocket::SendData(std::span<const uint8_t> bytes) {
  if (state_ != platform::kSocketConnected) return false;
  sent_.insert(sent_.end(), bytes.begin(), bytes.end());
  return true;
}

std::vector<uint8_t> FakeSocket::GetData() {
  return std::exchange(inbox_, {});
}

void FakeSocket::FinishConnect(platform::ConnectResult result) {
  state_ = result == platform::ConnectResult::Connected ? platform::kSocketConnected : platform::kSocketError;
  if (onConnectResult) onConnectResult(result);
}

void FakeSocket::PushServerBytes(const std::vector<uint8_t>& bytes) {
  inbox_.insert(inbox_.end(), bytes.begin(), bytes.end());
  // The event reports all bytes waiting, not just the new ones: 2 bytes pushed onto 3 unread ones
  // report 5.
  if (onDataArrival) onDataArrival(static_cast<int>(inbox_.size()));
}

void FakeSocket::CloseFromServer() {
  state_ = platform::kSocketClosing;
  if (onClose) onClose();
}

std::vector<uint8_t> FakeSocket::TakeSent() {
  return std::exchange(sent_, {});
}
