#pragma once

#include <cstdint>
#include <initializer_list>
#include <vector>

#include "cards/card_value.h"
#include "support/scene.h"

// A scene at the table with the login confirmed and the main loop running, extended by the steps
// of a hand the player's side needs.
class PlayScene : public Scene {
 public:
  static constexpr std::uint8_t kOptcheck = 0x5A;

  PlayScene();

  // The own hand in hand order, dealt as the deal leaves it: entry i shows picture i, at rest.
  void DealOwnHand(std::initializer_list<cards::CardValue> hand);
  // Command 6 opens the own turn: leading (must play) or following the play of another seat.
  void OpenOwnTurn(int seconds = 15);
  void OpenOwnTurnAfter(cards::PlayType type, std::initializer_list<cards::CardValue> played,
                        int seconds = 15);

  void Raise(int entry);
  bool IsRaised(int entry);
  // The frames written since the last call, ticking until the queued ones are written too.
  std::vector<protocol::CommandFrame> Sent();
};
