/*
 * Runs a hall query through the real local window link instead of the fake one. The test posts as
 * the hall, the event loop carries the message to the client's table window, and the answer comes
 * back to a listener that records its number.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QByteArray>
#include <QTemporaryDir>
#include <chrono>
#include <vector>

#include "app/client.h"
#include "app/hall_window_proc.h"
#include "platform/hall/local_hall_link.h"
#include "session/hall_link.h"
#include "support/event_helpers.h"
#include "support/fake_platform.h"

namespace session {
namespace {

using namespace std::chrono_literals;
using ::testing::ElementsAre;

const std::string kHallTitle = "Morvane山庄";

// A fresh runtime folder for the window sockets while it lives.
class RuntimeFolder {
 public:
  // The old value is kept before the variable is pointed at the temporary folder, and the
  // destructor puts it back before that folder is deleted.
  RuntimeFolder() : saved_(qgetenv("XDG_RUNTIME_DIR")) {
    qputenv("XDG_RUNTIME_DIR", folder_.path().toUtf8());
  }
  ~RuntimeFolder() { qputenv("XDG_RUNTIME_DIR", saved_); }
  bool Valid() const { return folder_.isValid(); }

 private:
  QTemporaryDir folder_;
  QByteArray saved_;
};

// Two windows over the real hall link: a hall that records what it receives, and the table
// window of a client on otherwise fake services.
class HallOverRealLink : public ::testing::Test {
 protected:
  HallOverRealLink() { client.data.hallTitle = kHallTitle; }

  // The asserts sit here and not in the constructor because a fatal gtest assertion needs a
  // function that returns void.
  void SetUp() override {
    ASSERT_TRUE(runtime.Valid());
    ASSERT_TRUE(hall.Listen(kHallTitle, [this](const platform::WindowMessage& message) {
      received.push_back(message.message);
      return 0;
    }));
  }

  // Must stay the first member: the links are then built after the variable has changed and
  // destroyed before it is restored.
  RuntimeFolder runtime;
  platform::LocalHallLink hall{500ms};
  platform::LocalHallLink tableLink{500ms};
  FakePlatform fakes;
  platform::Platform services{fakes.clock,    fakes.messageBox, fakes.processEnd, fakes.socket, tableLink,
                              fakes.resolver, fakes.http,       fakes.camera,     fakes.wave};
  Client client{services};
  std::vector<std::uint32_t> received;
};

TEST_F(HallOverRealLink, AHandQueryOfTheHallIsAnsweredThroughTheTableWindow) {
  ASSERT_TRUE(app::StartHallListener(client));
  ASSERT_TRUE(hall.PostMessage("Pelsa逮Tolvek", {kHallQueryHand, 0, 0}));
  ASSERT_TRUE(RunEventsUntil([&] { return !received.empty(); }));
  // Outside a game the query is answered with kHallLeave; with inGame set below, the query number
  // itself comes back.
  EXPECT_THAT(received, ElementsAre(kHallLeave));

  client.table.inGame = true;
  ASSERT_TRUE(hall.PostMessage("Pelsa逮Tolvek", {kHallQueryHand, 0, 0}));
  ASSERT_TRUE(RunEventsUntil([&] { return received.size() == 2; }));
  EXPECT_THAT(received, ElementsAre(kHallLeave, kHallQueryHand));

  app::StopHallListener(client);
  EXPECT_FALSE(hall.FindWindow("Pelsa逮Tolvek"));
}

}  // namespace
}  // namespace session
