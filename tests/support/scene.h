#pragma once

#include <QString>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <vector>

#include "app/program.h"
#include "cards/card_value.h"
#include "cards/play_type.h"
#include "platform/forms/picture_target.h"
#include "protocol/command_frame.h"
#include "support/fake_hall.h"
#include "support/fake_platform.h"
#include "support/frame_bytes.h"

// The one way tests build a client: the program on the fake platform with its table window loaded,
// brought step by step to the state a test starts from. A test extends this builder with the step
// it needs instead of adding a fixture of its own. A plain class, so a table of cases can build a
// fresh scene per case.
class Scene {
 public:
  static constexpr std::uint8_t kOwnSeatBit = 4;
  inline static const std::string kHallTitle = "Morvane山庄";

  // The table window laid out at the scale (1.0 or the small layout's 0.78125), on a machine with a
  // camera unless said otherwise.
  explicit Scene(float scale = 1.0f, bool withCamera = true) { LayOut(c, p.camera, scale, withCamera); }
  Scene(const Scene&) = delete;
  Scene& operator=(const Scene&) = delete;

  // The steps, each usable on a client of any platform.
  // The table window loaded and laid out as start-up leaves it.
  static void LayOut(app::Program& c, FakeCamera& camera, float scale = 1.0f, bool withCamera = true);
  // The own seat (kOwnSeatBit) under the GBK name, the picture tables of the large layout, and the
  // hall window under kHallTitle, answering every send.
  static void SeatBesideHall(app::Program& c, FakeHallLink& hall, const std::string& ownName);
  // The LoginFrame for the own name and the password, aimed straight at host:port.
  // False when the name or password does not fit the frame.
  static bool AimLogin(app::Program& c, const std::string& password, const std::string& host, std::uint16_t port);

  // SeatBesideHall and the five players seated through command 20 (seat bits 4, 8, 16,
  // 1, 2 under the login names "p4", "p8"...).
  void SeatFiveAtLaidOutTable();
  // The players of the seat bits, in their order, seated through command 20 beside the own seat
  // kOwnSeatBit under the login names "p<bit>".
  void SeatByArrivalFrames(std::initializer_list<std::uint8_t> seatBits);

  // A player as the server's arrival describes them; the nickname in UTF-8.
  struct SeatedPlayer {
    std::string nickname;
    std::int64_t gold = 1000;
    std::string voiceSet;
    std::string voiceVariant;
    std::int32_t sex = 1;  // 0 female
    std::int32_t voiceNo = 0;
  };
  // Seats the player at the seat bit under the login name "p<bit>" through the arrival handler, as
  // command 20 does, beside the own seat kOwnSeatBit; returns the player's screen position. The
  // fifth arrival of a stay gives every seat a voice of the table's own choosing, as the table does.
  int SeatPlayer(std::uint8_t seatBit, const SeatedPlayer& player);

  // SeatBesideHall under "me", the sounds started, the login confirmed, the socket connected, the
  // main loop running and the table reset for a new hand: the table a hand is played at.
  void SitAtRunningTable();

  // The steps of a hand the player's side needs, on that table; a turn opens with kOptcheck.
  static constexpr std::uint8_t kOptcheck = 0x5A;
  // The own hand in hand order, dealt as the deal leaves it: entry i shows picture i, at rest.
  void DealOwnHand(std::initializer_list<cards::CardValue> hand);
  // Command 6 opens the own turn: leading (must play) or following the play of another seat.
  void OpenOwnTurn(int seconds = 15);
  void OpenOwnTurnAfter(cards::PlayType type, std::initializer_list<cards::CardValue> played,
                        int seconds = 15);
  void Raise(int entry);
  bool IsRaised(int entry);

  // The socket connects at once, as if the server accepted.
  void Connect();
  // Switches the main loop on; the first tick comes 50 ms later.
  void StartLoop() { c.mainForm().TimerBong.Enabled = true; }
  void Tick(int ticks = 1) { p.clock.Advance(50 * ticks); }
  // The server sends the frame.
  void Push(const protocol::CommandFrame& frame);
  // A hall message straight into the table window's procedure.
  std::int32_t Deliver(std::uint32_t message);

  // Whole frames the client wrote to the socket since the last call.
  std::vector<protocol::CommandFrame> SentFrames();
  // The frames written or still waiting in the SendRing since the last call, taken away.
  std::vector<protocol::CommandFrame> QueuedFrames();
  // The same, ticking until the queued frames are written too.
  std::vector<protocol::CommandFrame> SentOnceWritten();
  // Message numbers posted to the hall, and the window commands sent to it, oldest first.
  std::vector<std::uint32_t> PostedToHall() const;
  std::vector<std::uint32_t> CommandsToHall() const;
  // The lines of a system message list, of this client or any.
  std::vector<QString> Sysmsg(int index) { return Sysmsg(c, index); }
  static std::vector<QString> Sysmsg(Client& c, int index);
  // Whether the target shows the GIF picture of the id, and the id of a table-button element.
  bool ShowsPicture(const forms::PictureTarget& target, int id);
  int TablePicture(int element) const;

  FakePlatform p;
  app::Program c{p.platform};
};
