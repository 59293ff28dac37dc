/*
 * Brings a client on the fake platform to the state a test starts from, then reads back what the
 * client did. The static steps work on whichever client they are given, the others on the scene's
 * own c and p. Server frames enter through the fake socket and the client's frames leave through
 * it, while hall traffic is read from the fake link under kHallTitle. SentFrames and QueuedFrames
 * take away what they return, so one call changes what the next one sees.
 */
#include "support/scene.h"

#include <QImage>
#include <array>

#include "app/hall_window_proc.h"
#include "app/table_layout.h"
#include "chat/chat.h"
#include "chat/chat_controls.h"
#include "platform/text/gbk_codec.h"
#include "props/props.h"
#include "protocol/text_fields.h"
#include "resources/picture_loader.h"
#include "resources/picture_tables.h"
#include "session/hall_link.h"
#include "session/login_frame.h"
#include "support/hand_frames.h"
#include "support/table_anchors.h"
#include "table/display/seat_position.h"
#include "table/handlers/player_arrival.h"
#include "table/player/play_controls.h"
#include "table/table.h"
#include "video/video.h"
#include "video/video_controls.h"

void Scene::LayOut(app::Program& c, FakeCamera& camera, float scale, bool withCamera) {
  mainwindow::MainForm& f = c.mainForm();
  c.window.ScaleX = scale;
  c.window.ScaleY = scale;
  // The layout calls below are handed these pictures, so the tables are filled for the same scale
  // first.
  resources::InitPictureTables(c.pictures, scale);
  const app::TableControls controls = app::TableControlsOf(c);
  PlaceTableAnchors(f, app::FittedControlsOf(controls), scale);
  camera.present = withCamera;
  app::LayoutTable(controls, scale, c.pictures, c.table().state, c.props().state);
  app::LayoutTableCards(controls, scale, c.pictures, c.table().state, c.video().state);
}

void Scene::SeatBesideHall(app::Program& c, FakeHallLink& hall, const std::string& ownName) {
  // The returned form is not used; the call is made for its effect, before the seat state is
  // written.
  c.mainForm();
  resources::InitPictureTables(c.pictures, 1.0f);
  c.table().state.Seats[0].name = ownName;
  c.table().state.Seats[0].SeatBit = kOwnSeatBit;
  c.data.hallTitle = kHallTitle;
  hall.AddWindow(kHallTitle);
}

// The login name comes from Seats[0], so SeatBesideHall or a like step has to set it first.
bool Scene::AimLogin(app::Program& c, const std::string& password, const std::string& host, std::uint16_t port) {
  c.data.serverHost = host;
  c.data.serverPort = port;
  // The builder gets a copy, so the caller's password stays unchanged whatever happens to the
  // argument.
  std::string wiped = password;
  return session::BuildLoginFrame(c.data.LoginFrame, c.table().state.Seats[0].name, wiped);
}

void Scene::SeatFiveAtLaidOutTable() {
  SeatBesideHall(c, p.hallLink, "p4");
  // SeatBesideHall has just filled the picture tables for scale 1.0, so a scene laid out at
  // 0.78125 needs its own scale put back.
  resources::InitPictureTables(c.pictures, c.window.ScaleX);
  SeatByArrivalFrames({4, 8, 16, 1, 2});
}

// Each arrival is built as a frame and read by the protocol's parser, which SeatPlayer bypasses by
// filling the record itself.
void Scene::SeatByArrivalFrames(std::initializer_list<std::uint8_t> seatBits) {
  for (const std::uint8_t seat : seatBits) {
    table::HandlePlayerArrival(
        c, protocol::ReadPlayerArrival(ArrivalFrame(kOwnSeatBit, seat, protocol::NumberedName("p", seat))));
  }
}

// The returned position is reckoned from Seats[0].SeatBit, so the own seat must be set before the
// call.
int Scene::SeatPlayer(std::uint8_t seatBit, const SeatedPlayer& player) {
  protocol::PlayerArrival arrival;
  arrival.ownSeatBit = kOwnSeatBit;
  arrival.arrivingSeatBit = seatBit;
  protocol::UserRecord& r = arrival.record;
  r.uid = protocol::NumberedName("p", seatBit);
  r.username = platform::text::EncodeGbk(player.nickname);
  r.gold = player.gold;
  r.voiceSet = player.voiceSet;
  r.voiceVariant = player.voiceVariant;
  r.sex = player.sex;
  r.voiceNo = player.voiceNo;
  table::HandlePlayerArrival(c, arrival);
  return table::SeatPosition(seatBit, c.table().state.Seats[0].SeatBit);
}

void Scene::Connect() {
  p.socket.Connect();
  p.socket.FinishConnect(platform::ConnectResult::Connected);
}

void Scene::Push(const protocol::CommandFrame& frame) {
  p.socket.PushServerBytes(BytesOf(frame));
}

std::int32_t Scene::Deliver(std::uint32_t message) {
  return app::HallWindowProc(c, {message, 0, 0});
}

std::vector<protocol::CommandFrame> Scene::SentFrames() {
  return FramesIn(p.socket.TakeSent());
}

std::vector<std::uint32_t> Scene::PostedToHall() const {
  std::vector<std::uint32_t> numbers;
  for (const platform::WindowMessage& m : p.hallLink.Posted(kHallTitle)) numbers.push_back(m.message);
  return numbers;
}

std::vector<std::uint32_t> Scene::CommandsToHall() const {
  std::vector<std::uint32_t> commands;
  for (const platform::WindowMessage& m : p.hallLink.Sent(kHallTitle)) commands.push_back(m.wParam);
  return commands;
}

std::vector<QString> Scene::Sysmsg(Client& c, int index) {
  forms::ListBox& list = c.chat().controls().Sysmsg[index];
  std::vector<QString> lines;
  for (int i = 0; i < list.ListCount(); ++i) lines.push_back(list.List(i));
  return lines;
}

bool Scene::ShowsPicture(const forms::PictureTarget& target, int id) {
  // Two null images compare equal, so the null check keeps an empty target from matching a picture
  // that failed to load.
  const QImage shown = target.Picture.value().toImage();
  return !shown.isNull() && shown == resources::LoadResPictureObject(c.pictures, id, "GIF").toImage();
}

int Scene::TablePicture(int element) const {
  return resources::PictureId(c.pictures.TableButtonPics[element]);
}

// Frames already written are older than those still in the ring, so they are collected first and
// the result stays in sending order.
std::vector<protocol::CommandFrame> Scene::QueuedFrames() {
  std::vector<protocol::CommandFrame> frames = SentFrames();
  session::NetRing& ring = c.data.SendRing;
  // Takes whole frames only: with two and a half frames waiting, the loop stops after two.
  for (std::size_t at = 0; at + protocol::kFrameSize <= ring.Size(); at += protocol::kFrameSize) {
    std::array<std::uint8_t, protocol::kFrameSize> bytes{};
    ring.Peek(at, bytes);
    frames.emplace_back(bytes);
  }
  // Peek leaves the bytes in place, so without the reset the client could still send these frames
  // and a later call would return them again.
  ring.Reset();
  return frames;
}
