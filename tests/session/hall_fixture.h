#pragma once

#include <gtest/gtest.h>

#include <QImage>
#include <cstdint>
#include <string>
#include <vector>

#include "app/client.h"
#include "platform/hall/window_message.h"
#include "protocol/command_frame.h"
#include "resources/picture_loader.h"
#include "resources/picture_tables.h"
#include "session/hall_link.h"
#include "support/fake_platform.h"

// A seated client on the fake platform beside a hall window: the own seat bit 4, a session token,
// the picture tables of the large layout, and a hall under its usual title that answers every
// send. A plain class, so a table of cases can build a fresh one per case.
class HallScene {
 public:
  static constexpr std::uint8_t kOwnSeatBit = 4;
  inline static const std::string kHallTitle = "Morvane山庄";

  HallScene() {
    c.mainForm();
    resources::InitPictureTables(c.pictures, 1.0f);
    c.data.hallTitle = kHallTitle;
    p.hallLink.AddWindow(kHallTitle);
    c.table.Seats[0].SeatBit = kOwnSeatBit;
    c.table.Seats[0].name = "own";
    c.data.SessionToken = {0x5A, 0xA5};
  }
  HallScene(const HallScene&) = delete;
  HallScene& operator=(const HallScene&) = delete;

  void Connect() {
    p.socket.Connect();
    p.socket.FinishConnect(platform::ConnectResult::Connected);
  }
  void StartLoop() { c.mainForm().TimerBong.Enabled = true; }

  // A hall message straight into the table window's procedure.
  std::int32_t Deliver(std::uint32_t message) { return session::HallWindowProc(c, {message, 0, 0}); }

  // Message numbers posted to the hall, oldest first.
  std::vector<std::uint32_t> PostedToHall() const {
    std::vector<std::uint32_t> numbers;
    for (const platform::WindowMessage& m : p.hallLink.Posted(kHallTitle)) numbers.push_back(m.message);
    return numbers;
  }
  // The window commands (SC_RESTORE, SC_MINIMIZE) sent to the hall, oldest first.
  std::vector<std::uint32_t> CommandsToHall() const {
    std::vector<std::uint32_t> commands;
    for (const platform::WindowMessage& m : p.hallLink.Sent(kHallTitle)) commands.push_back(m.wParam);
    return commands;
  }

  // Frames the client wrote to the socket since the last call.
  std::vector<protocol::CommandFrame> SentFrames() {
    const std::vector<std::uint8_t> sent = p.socket.TakeSent();
    std::vector<protocol::CommandFrame> frames;
    for (std::size_t at = 0; at + protocol::kFrameSize <= sent.size(); at += protocol::kFrameSize) {
      frames.emplace_back(
          std::span<const std::uint8_t, protocol::kFrameSize>(sent.data() + at, protocol::kFrameSize));
    }
    return frames;
  }

  // The frame a leave sends for the own seat.
  protocol::CommandFrame LeaveFrame() const {
    protocol::CommandFrame frame;
    frame.setU8(3, 16);
    frame.setU8(6, kOwnSeatBit);
    frame.setToken(c.data.SessionToken);
    return frame;
  }

  bool ShowsPicture(const forms::PictureTarget& target, int id) {
    const QImage shown = target.Picture.value().toImage();
    return !shown.isNull() && shown == resources::LoadResPictureObject(c.pictures, id, "GIF").toImage();
  }
  int TablePicture(int element) const { return resources::PictureId(c.pictures.TableButtonPics[element]); }

  FakePlatform p;
  Client c{p.platform};
};

class HallTest : public ::testing::Test, public HallScene {};
