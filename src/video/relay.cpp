/*
 * Forwards slot calls to the plugged-in relay after a range check. Login hands over RelayHost,
 * RelayPort and UserCount as they are at that moment, so they must be set first.
 */
#include "video/relay.h"

namespace video {

void Relay::Login(const std::string& name, platform::VideoRelay::Events events) {
  relay_->LogIn({.host = RelayHost, .port = RelayPort, .slotCount = UserCount, .name = name}, std::move(events));
}

std::string Relay::UserName(int slot) const {
  // While UserCount is 0 no slot is in range, so each name reads as empty.
  return IsSlot(slot) ? relay_->UserName(slot) : std::string();
}

int Relay::ConnState(int slot) const {
  return IsSlot(slot) ? relay_->ConnState(slot) : 0;
}

void Relay::RequestVideo(int slot, const std::string& name) {
  if (IsSlot(slot)) relay_->RequestVideo(slot, name);
}

void Relay::CloseConnection(int slot) {
  if (IsSlot(slot)) relay_->CloseConnection(slot);
}

void Relay::SendParamA(int slot, int value) {
  if (IsSlot(slot)) relay_->SendParamA(slot, value);
}

void Relay::SendParamB(int slot, int value) {
  if (IsSlot(slot)) relay_->SendParamB(slot, value);
}

void Relay::SendFrame(int slot, const QByteArray& frame) {
  if (IsSlot(slot)) relay_->SendFrame(slot, frame);
}

}  // namespace video
