#pragma once

#include <gtest/gtest.h>

#include <QString>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "app/client.h"
#include "platform/forms/list_box.h"
#include "protocol/command_frame.h"
#include "resources/picture_tables.h"
#include "session/hall_link.h"
#include "session/login.h"
#include "support/fake_hall.h"
#include "support/fake_platform.h"

// What the connection tests share: a seated client with its LoginFrame built, beside the hall.
namespace connection_test {

inline const std::string kHallTitle = "Morvane山庄";
inline constexpr std::uint8_t kOwnSeatBit = 4;
inline constexpr char kLoginName[] = "player";
inline constexpr char kPassword[] = "secret";
inline constexpr protocol::SessionToken kToken = {0x5A, 0xA5};

// Seats the client under kLoginName, builds its LoginFrame, aims it at host:port directly and puts
// the hall window up. Start-up does this from the command line.
inline void PrepareClient(Client& c, FakeHallLink& hall, const std::string& host, std::uint16_t port) {
  c.mainForm();
  resources::InitPictureTables(c.pictures, 1.0f);
  c.table.Seats[0].name = kLoginName;
  c.table.Seats[0].SeatBit = kOwnSeatBit;
  std::string password = kPassword;
  ASSERT_TRUE(session::BuildLoginFrame(c, password));
  c.data.serverHost = host;
  c.data.serverPort = port;
  c.data.hallTitle = kHallTitle;
  hall.AddWindow(kHallTitle);
}

// The hall asks for a connection (0x16).
inline void HallConnect(Client& c) {
  session::HallWindowProc(c, {session::kHallConnect, 0, 0});
}

inline std::vector<protocol::CommandFrame> Frames(const std::vector<std::uint8_t>& bytes) {
  std::vector<protocol::CommandFrame> frames;
  for (std::size_t at = 0; at + protocol::kFrameSize <= bytes.size(); at += protocol::kFrameSize) {
    frames.emplace_back(
        std::span<const std::uint8_t, protocol::kFrameSize>(bytes.data() + at, protocol::kFrameSize));
  }
  return frames;
}

inline std::vector<std::uint8_t> Bytes(const protocol::CommandFrame& frame) {
  return {frame.data().begin(), frame.data().end()};
}

// A server frame with its code, byte 15 and kToken.
inline protocol::CommandFrame ServerFrame(std::uint8_t code, std::uint8_t byte15 = 0) {
  protocol::CommandFrame frame;
  frame.setU8(3, code);
  frame.setU8(15, byte15);
  frame.setToken(kToken);
  return frame;
}

inline std::vector<QString> Lines(forms::ListBox& list) {
  std::vector<QString> lines;
  for (int i = 0; i < list.ListCount(); ++i) lines.push_back(list.List(i));
  return lines;
}

inline std::vector<std::uint32_t> PostedToHall(const FakeHallLink& hall) {
  std::vector<std::uint32_t> numbers;
  for (const platform::WindowMessage& m : hall.Posted(kHallTitle)) numbers.push_back(m.message);
  return numbers;
}

// The login frame a client with kLoginName and kPassword sends: command, token and session number.
inline protocol::CommandFrame ExpectedLogin(std::uint8_t command, protocol::SessionToken token,
                                            std::uint32_t sessionNumber) {
  protocol::CommandFrame frame;
  frame.setU8(3, command);
  frame.setU8(14, 1);
  frame.setGbkText(16, 16, kLoginName);
  frame.setGbkText(32, 228, kPassword);
  frame.setToken(token);
  frame.setResumeNumber(sessionNumber);
  return frame;
}

}  // namespace connection_test

// A prepared client on the fake platform, aimed at 10.0.0.7:8000; the test ticks the main loop by
// moving the fake clock. A plain class, so a table of cases can build a fresh one per case.
class ConnectionScene {
 public:
  ConnectionScene() { connection_test::PrepareClient(c, p.hallLink, "10.0.0.7", 8000); }
  ConnectionScene(const ConnectionScene&) = delete;
  ConnectionScene& operator=(const ConnectionScene&) = delete;

  void Tick(int ticks = 1) { p.clock.Advance(50 * ticks); }
  std::vector<protocol::CommandFrame> SentFrames() { return connection_test::Frames(p.socket.TakeSent()); }
  void Push(const protocol::CommandFrame& frame) { p.socket.PushServerBytes(connection_test::Bytes(frame)); }
  std::vector<std::uint32_t> PostedToHall() const { return connection_test::PostedToHall(p.hallLink); }
  std::vector<QString> Sysmsg(int index) { return connection_test::Lines(c.mainForm().chat.Sysmsg[index]); }

  FakePlatform p;
  Client c{p.platform};
};

class ConnectionTest : public ::testing::Test, public ConnectionScene {};
