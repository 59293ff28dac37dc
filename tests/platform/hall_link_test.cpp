/*
 * Exercises messages between windows that find each other by title through Unix sockets in a
 * private runtime folder. The fixture points XDG_RUNTIME_DIR at a temporary folder, then builds a
 * listening link and a calling link in the same process. The listener works from this thread's
 * event loop, so posts are checked after serving events, and a blocking send has to run on another
 * thread. Some tests replace one side with a bare socket to see the exact bytes, a silent window
 * or a leftover socket file.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QTemporaryDir>
#include <chrono>
#include <cstring>
#include <functional>
#include <future>
#include <memory>
#include <string>
#include <vector>

#include "net_event_wait.h"
#include "platform/hall/local_hall_link.h"
#include "platform/hall/window_client.h"
#include "platform/hall/window_folder.h"

namespace {

using namespace std::chrono_literals;
using platform::LocalHallLink;
using platform::UniqueFd;
using platform::WindowMessage;
using ::testing::UnorderedElementsAre;

// Only for a window that must stay silent: one that must answer is given kLongWait.
constexpr auto kShortTimeout = 300ms;
const std::string kTitle = "Morvane山庄";

// Runs a blocking call on another thread while this one keeps serving its listeners.
template <class Call>
auto WhileServing(Call call) {
  // The window that must answer is served by this thread; calling directly would block the loop
  // the answer depends on until the send timed out.
  auto result = std::async(std::launch::async, call);
  while (result.wait_for(0s) != std::future_status::ready)
    QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
  return result.get();
}

sockaddr_un AddressOf(const std::string& path) {
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  // The struct starts zeroed and the last byte is never written, so the path stays terminated; a
  // longer one would be cut.
  std::strncpy(address.sun_path, path.c_str(), sizeof address.sun_path - 1);
  return address;
}

// A bare Unix socket bound at path; listening or, with listen false, a dead window's leftover.
UniqueFd BindRaw(const std::string& path, bool listening) {
  UniqueFd fd(socket(AF_UNIX, SOCK_STREAM, 0));
  const sockaddr_un address = AddressOf(path);
  EXPECT_EQ(bind(fd.get(), reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
  if (listening) {
    // Once listening, the kernel completes up to a small backlog of connections without an accept,
    // so a caller can connect and write to a window that never reacts.
    EXPECT_EQ(listen(fd.get(), 4), 0);
  }
  return fd;
}

void WriteRaw(const std::string& path, const std::vector<uint8_t>& bytes) {
  // The connection lives only as long as this call, so the window sees the stream end right after
  // these bytes.
  platform::WindowConnection window = platform::ConnectToWindow(path, kLongWait);
  ASSERT_EQ(window.reach, platform::WindowReach::Found);
  ASSERT_EQ(write(window.fd.get(), bytes.data(), bytes.size()), static_cast<ssize_t>(bytes.size()));
}

std::vector<uint8_t> Wire(const WindowMessage& message) {
  const auto bytes = platform::EncodeWindowMessage(message);
  return {bytes.begin(), bytes.end()};
}

// Two links in one process, in a fresh runtime folder: `window` listens on kTitle and records what
// it receives, `client` looks windows up and writes to them.
class HallLinkTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(runtime_.isValid());
    savedXdg_ = qgetenv("XDG_RUNTIME_DIR");
    // Set before the links are made and before they look for their folder, so the tests stay out
    // of the user's real one.
    qputenv("XDG_RUNTIME_DIR", runtime_.path().toUtf8());
    window = std::make_unique<LocalHallLink>(kLongWait);
    client = std::make_unique<LocalHallLink>(kLongWait);
  }
  void TearDown() override {
    // The links go while the variable still names the temporary folder.
    window.reset();
    client.reset();
    qputenv("XDG_RUNTIME_DIR", savedXdg_);
  }

  std::string Runtime() const { return runtime_.path().toStdString(); }
  std::string Folder() const { return Runtime() + "/tolvek-windows"; }
  std::string SocketPath() const { return platform::WindowSocketPath(Folder(), kTitle); }

  // Listens on kTitle; a send of SC_MINIMIZE answers -2, everything else 0.
  bool ListenRecording() {
    return window->Listen(kTitle, [this](const WindowMessage& message) {
      received.push_back(message);
      // A negative result shows that the sign survives the trip, and a value other than 0 that the
      // procedure's own result comes back.
      return message.wParam == platform::kScMinimize ? -2 : 0;
    });
  }

  std::unique_ptr<LocalHallLink> window;
  std::unique_ptr<LocalHallLink> client;
  std::vector<WindowMessage> received;

 private:
  QTemporaryDir runtime_;
  QByteArray savedXdg_;
};

TEST_F(HallLinkTest, LookupFindsOnlyAListeningWindowInAPrivateFolder) {
  EXPECT_FALSE(client->FindWindow(kTitle));
  ASSERT_TRUE(ListenRecording());
  struct stat info {};
  ASSERT_EQ(stat(Folder().c_str(), &info), 0);
  // The mask keeps the set-id and sticky bits too, so the mode must be exactly 0700.
  EXPECT_EQ(info.st_mode & 07777, 0700u);

  EXPECT_TRUE(client->FindWindow(kTitle));
  // The start of a live window's title is not enough; the whole title must match.
  EXPECT_FALSE(client->FindWindow("Morvane"));
  window->StopListening();
  EXPECT_FALSE(client->FindWindow(kTitle));
  EXPECT_NE(access(SocketPath().c_str(), F_OK), 0) << "the socket file goes with the window";
}

TEST_F(HallLinkTest, PostsArriveInOrderWithoutWaiting) {
  EXPECT_FALSE(client->PostMessage(kTitle, {0x16, 0, 0}));
  ASSERT_TRUE(ListenRecording());
  for (uint32_t number : {0x16u, 0x303u, 0x400u}) EXPECT_TRUE(client->PostMessage(kTitle, {number, 0, 0}));
  // Posting succeeds before the procedure has run, since this thread has not served its events
  // yet.
  EXPECT_TRUE(received.empty()) << "handed over only from the event loop";
  ASSERT_TRUE(WaitFor([&] { return received.size() == 3; }));
  EXPECT_EQ(received, (std::vector<WindowMessage>{{0x16, 0, 0}, {0x303, 0, 0}, {0x400, 0, 0}}));
}

TEST_F(HallLinkTest, SendWaitsForTheWindowsResult) {
  // No window gives no value, which callers can tell from a window that answered 0.
  EXPECT_EQ(client->SendSysCommand(kTitle, platform::kScRestore), std::nullopt);
  ASSERT_TRUE(ListenRecording());
  struct Case {
    const char* name;
    uint32_t command;
    int32_t want;
  };
  const Case kCases[] = {{"restore", platform::kScRestore, 0}, {"minimise", platform::kScMinimize, -2}};
  for (const Case& c : kCases) {
    received.clear();
    EXPECT_EQ(WhileServing([&] { return client->SendSysCommand(kTitle, c.command); }), c.want) << c.name;
    EXPECT_EQ(received, (std::vector<WindowMessage>{{platform::kWmSysCommand, c.command, 0}})) << c.name;
  }
}

TEST_F(HallLinkTest, SendToAWindowThatDoesNotAnswerCountsAsMissing) {
  ASSERT_TRUE(platform::IsPrivateWindowFolder(Folder(), true));
  const UniqueFd silent = BindRaw(SocketPath(), true);
  LocalHallLink impatient(kShortTimeout);
  EXPECT_TRUE(impatient.FindWindow(kTitle));

  const auto start = std::chrono::steady_clock::now();
  EXPECT_EQ(impatient.SendSysCommand(kTitle, platform::kScRestore), std::nullopt);
  const auto waited = std::chrono::steady_clock::now() - start;
  // The small allowance covers timer rounding. The upper bound shows that the timeout given to the
  // constructor was used and not the default.
  EXPECT_GE(waited, kShortTimeout - 10ms);
  EXPECT_LT(waited, LocalHallLink::kAnswerTimeout);

  // What the silent window got, straight off the wire (after the lookup's empty connection).
  UniqueFd lookup(accept(silent.get(), nullptr, nullptr));
  // Connections are accepted in the order they were made, so the second one carries the send.
  UniqueFd send(accept(silent.get(), nullptr, nullptr));
  std::vector<uint8_t> bytes(12);
  ASSERT_EQ(read(send.get(), bytes.data(), bytes.size()), 12);
  EXPECT_EQ(bytes, Wire({platform::kWmSysCommand, platform::kScRestore, 0}));
}

TEST_F(HallLinkTest, ListenerAnswersASendOnTheWire) {
  ASSERT_TRUE(ListenRecording());
  platform::WindowConnection raw = platform::ConnectToWindow(SocketPath(), kLongWait);
  ASSERT_EQ(raw.reach, platform::WindowReach::Found);
  const auto request = Wire({platform::kWmSysCommand, platform::kScMinimize, 0});
  ASSERT_EQ(write(raw.fd.get(), request.data(), request.size()), 12);
  std::vector<uint8_t> answer(8);
  ssize_t got = 0;
  ASSERT_TRUE(WaitFor([&] {
    // A blocking read here would stop the event loop that has to produce the answer, so each try
    // takes what has arrived and adds it up.
    const ssize_t n = recv(raw.fd.get(), answer.data() + got, answer.size() - got, MSG_DONTWAIT);
    if (n > 0) got += n;
    return got >= 4;
  }));
  answer.resize(got);
  // -2 as a 32-bit little-endian number. The buffer has room for 8 bytes, so surplus ones read
  // along with the answer would fail the comparison.
  EXPECT_EQ(answer, (std::vector<uint8_t>{0xFE, 0xFF, 0xFF, 0xFF}));
}

TEST_F(HallLinkTest, ShortAndTrailingBytesAreIgnored) {
  ASSERT_TRUE(ListenRecording());
  WriteRaw(SocketPath(), {0x16, 0, 0, 0, 0});
  std::vector<uint8_t> oneAndAHalf = Wire({0x465, 1, 2});
  // Makes 18 bytes: one whole message of 12, which counts, and 6 of a second, which must be
  // dropped when the connection ends.
  oneAndAHalf.insert(oneAndAHalf.end(), {0x00, 0x04, 0, 0, 0, 0});
  WriteRaw(SocketPath(), oneAndAHalf);
  ASSERT_TRUE(client->PostMessage(kTitle, {0x400, 0, 0}));
  ASSERT_TRUE(WaitFor([&] { return received.size() >= 2; }));
  EXPECT_FALSE(WaitFor([&] { return received.size() > 2; }, 200));
  // The messages came over different connections, so their order is left open.
  EXPECT_THAT(received, UnorderedElementsAre(WindowMessage{0x465, 1, 2}, WindowMessage{0x400, 0, 0}));
}

TEST_F(HallLinkTest, StaleSocketOfADeadWindowIsReplaced) {
  ASSERT_TRUE(platform::IsPrivateWindowFolder(Folder(), true));
  BindRaw(SocketPath(), false);  // bound, closed, file left behind
  ASSERT_EQ(access(SocketPath().c_str(), F_OK), 0);
  // The file exists but nobody listens behind it, so a lookup has to try connecting and not just
  // check for the file.
  EXPECT_FALSE(client->FindWindow(kTitle));

  ASSERT_TRUE(ListenRecording());
  ASSERT_TRUE(client->PostMessage(kTitle, {0x16, 0, 0}));
  EXPECT_TRUE(WaitFor([&] { return received.size() == 1; }));
}

TEST_F(HallLinkTest, ATitleOfALiveWindowIsNotTaken) {
  ASSERT_TRUE(ListenRecording());
  // This procedure records nothing, so the message arriving in received below proves the first
  // window got it.
  EXPECT_FALSE(client->Listen(kTitle, [](const WindowMessage&) { return 1; }));
  ASSERT_TRUE(client->PostMessage(kTitle, {0x16, 0, 0}));
  EXPECT_TRUE(WaitFor([&] { return received.size() == 1; })) << "the first window keeps its title";
}

TEST_F(HallLinkTest, FolderOthersCanEnterIsNotUsed) {
  ASSERT_EQ(mkdir(Folder().c_str(), 0755), 0);
  // mkdir's mode is narrowed by the umask; chmod sets it exactly.
  ASSERT_EQ(chmod(Folder().c_str(), 0755), 0);
  EXPECT_FALSE(ListenRecording());
  // With a live socket at the right path, only the folder's mode is left as the reason for the
  // lookup and the post to fail.
  const UniqueFd planted = BindRaw(SocketPath(), true);
  EXPECT_FALSE(client->FindWindow(kTitle));
  EXPECT_FALSE(client->PostMessage(kTitle, {0x16, 0, 0}));
}

TEST_F(HallLinkTest, ProcedureMayStopItsOwnWindow) {
  ASSERT_TRUE(window->Listen(kTitle, [this](const WindowMessage& message) {
    received.push_back(message);
    // Stops the listener from inside its own callback, so the link must not rely on the listener
    // still being there once the procedure returns.
    window->StopListening();
    return 0;
  }));
  ASSERT_TRUE(client->PostMessage(kTitle, {0x400, 0, 0}));
  ASSERT_TRUE(WaitFor([&] { return received.size() == 1; }));
  EXPECT_FALSE(client->FindWindow(kTitle));
  EXPECT_FALSE(WaitFor([&] { return received.size() > 1; }, 100));
}

TEST_F(HallLinkTest, PeerOfAnotherUserIsDropped) {
  if (geteuid() != 0) GTEST_SKIP() << "needs root to connect as another user";
  ASSERT_TRUE(ListenRecording());
  // Let the other user reach the socket for a moment; the credential check must stop it.
  ASSERT_EQ(chmod(Runtime().c_str(), 0711), 0);
  ASSERT_EQ(chmod(Folder().c_str(), 0711), 0);
  ASSERT_EQ(chmod(SocketPath().c_str(), 0777), 0);
  const sockaddr_un address = AddressOf(SocketPath());
  const auto message = platform::EncodeWindowMessage({0x400, 0, 0});
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    const int fd = socket(AF_UNIX, SOCK_STREAM, 0);
    // The group is changed first, because after setuid the process no longer has the right to
    // change it.
    const bool sent = setgid(65534) == 0 && setuid(65534) == 0 &&
                      connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0 &&
                      write(fd, message.data(), message.size()) == static_cast<ssize_t>(message.size());
    // Leaves without running destructors or the test framework's exit code, which belong to the
    // parent and would touch its temporary folder.
    _exit(sent ? 0 : 1);
  }
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  ASSERT_EQ(WEXITSTATUS(status), 0) << "the other user could not even connect";
  // The client refuses a folder others can enter, so its mode must be restored before the post
  // below.
  ASSERT_EQ(chmod(Folder().c_str(), 0700), 0);

  // A message from the same user shows the window still works after the stranger's; the extra wait
  // then gives a late one time to appear.
  ASSERT_TRUE(client->PostMessage(kTitle, {0x16, 0, 0}));
  ASSERT_TRUE(WaitFor([&] { return !received.empty(); }));
  EXPECT_FALSE(WaitFor([&] { return received.size() > 1; }, 200));
  EXPECT_EQ(received, (std::vector<WindowMessage>{{0x16, 0, 0}}));
}

}  // namespace
