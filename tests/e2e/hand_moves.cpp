/*
 * Drives a whole hand from the player's side, and finds a server seed that gives a hand with a
 * known landlord. The play loop waits for the next thing the table wants, answers it through the
 * player object, tallies it, and checks that the own turn has closed before it waits again. The
 * seed search runs the server's game logic directly, without a table window.
 */
#include "hand_moves.h"

#include <gtest/gtest.h>

#include "loopback_table.h"
#include "mainwindow/main_form.h"
#include "protocol/login_messages.h"
#include "protocol/session_messages.h"
#include "server/table_game.h"
#include "table/table.h"
#include "table_player.h"

HandMoves PlayHand(LoopbackTable& table, TablePlayer& player, bool showHand) {
  HandMoves moves;
  const table::TableState& t = table.client().table().state;
  const mainwindow::MainForm& form = table.client().mainForm();
  // Only the deal brings a minimised table back, so a minimise during the hand is still seen here.
  const auto minimised = [&] { return form.WindowState == forms::WindowState::Minimized; };
  if (!table.WaitFor([&] { return t.inGame; }, "the deal")) return moves;
  while (true) {
    const bool asked = table.WaitFor(
        [&] {
          return minimised() || !t.inGame || player.ShowHandAsked() || player.CallAsked() || player.OwnTurn();
        },
        "a question, the own turn or the settlement");
    if (minimised()) {
      ADD_FAILURE() << "the table window was minimised during the hand";
      return moves;
    }
    if (!asked || !t.inGame) return moves;
    if (player.ShowHandAsked()) {
      player.AnswerShowHand(showHand);
      ++moves.showHandAnswers;
    } else if (player.CallAsked()) {
      player.CallCard();
      ++moves.calledCards;
    } else if (moves.ownTurns++ == 0) {
      // The increment above runs on every own turn, so leads and follows share one count: turn 2
      // leads by mouse or follows by hint, turn 3 leads by hint or passes.
      if (!table.WaitFor([&] { return !player.OwnTurn(); }, "the own turn to run out")) return moves;
      ++moves.turnsRunOut;
    } else if (!player.Following()) {
      if (moves.ownTurns % 2 == 0) {
        player.LeadLastCard();
        ++moves.leadsByMouse;
      } else {
        player.PlayHint();
        ++moves.hintedPlays;
      }
    } else if (moves.ownTurns % 2 == 0) {
      player.PlayHint();
      ++moves.hintedPlays;
    } else {
      player.Pass();
      ++moves.passes;
    }
    // A failure recorded earlier in the same test also counts here and ends the hand after one
    // move.
    if (::testing::Test::HasFailure()) return moves;
    EXPECT_FALSE(player.OwnTurn()) << "every move closes the own turn";
  }
}

std::uint32_t SeedWithClientLandlord(std::uint8_t turnSeconds) {
  for (std::uint32_t seed = 1;; ++seed) {
    server::TableGame game(seed, turnSeconds);
    protocol::CommandFrame login;
    protocol::MakeLoginFrame(login, "e2e", "pw");
    // The login goes in without a seat. The ready frame then carries the client's seat as a bit:
    // seat 2 gives 1 << 2 = 4.
    game.Receive(server::kNoSeat, login);
    game.Receive(game.clientSeat(), protocol::MakeReadyFrame(static_cast<std::uint8_t>(1 << game.clientSeat())));
    if (game.landlord() == game.clientSeat()) return seed;
  }
}
