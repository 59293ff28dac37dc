/*
 * Runs the GIF control on small streams built in memory and moves time by a fake clock, so every
 * frame change falls on an exact millisecond. A load parses the stream, shows frame 1 and,
 * depending on DelayAnimation, starts to play; Action then pauses, steps, restarts or unloads.
 * CurrentFrame, FrameCount, LoopsRemaining and Action together tell the state, and the tests check
 * that they agree after each change. Downloads go through a fake client that a test answers by
 * hand, and once through a real local server.
 */
#include "controls/ani_gif.h"

#include <gtest/gtest.h>

#include <QBuffer>
#include <QImageReader>

#include "controls/gif_builder.h"
#include "platform/forms/form.h"
#include "support/event_helpers.h"
#include "support/fake_clock.h"
#include "support/fake_http_client.h"
#include "support/real_http_client.h"
#include "http/loopback_http_server.h"

namespace {

using testgif::Filled;
using testgif::Stream;

QByteArray Bytes(const std::vector<std::uint8_t>& v) {
  // QByteArray copies the bytes, so the vector passed in may be a temporary.
  return QByteArray(reinterpret_cast<const char*>(v.data()), static_cast<qsizetype>(v.size()));
}

// Three 4 x 2 frames of colours 1, 2, 3 with delays 0, 3 and 20 hundredths.
QByteArray ThreeFrames(std::optional<int> loops = std::nullopt) {
  Stream s;
  s.globalPalette = {0x000000, 0xFF0000, 0x00FF00, 0x0000FF};
  s.loops = loops;
  s.frames = {Filled(4, 2, 1), Filled(4, 2, 2), Filled(4, 2, 3)};
  // Delays are in hundredths of a second. The delays 0 and 30 ms both fall below the control's
  // minimum of 50 ms and are raised to it, while 200 ms stands, so one pass takes 50 + 50 + 200 =
  // 300 ms.
  s.frames[1].delayCs = 3;
  s.frames[2].delayCs = 20;
  return Bytes(testgif::Write(s));
}

class AniGifTest : public ::testing::Test {
 protected:
  AniGifTest() {
    gif.Move(0, 0, 300, 300);
    // Builds all frames during the load; the tests for the delayed kinds of loading set their own
    // value.
    gif.DelayAnimation = 0;
  }

  // The frame numbers shown at each of the given moments.
  std::vector<int> FramesAt(std::initializer_list<int> steps) {
    std::vector<int> seen;
    for (int ms : steps) {
      // The steps add up: each is counted from the moment before it, not from the start.
      clock.Advance(ms);
      seen.push_back(gif.CurrentFrame());
    }
    return seen;
  }

  // The control refers to the form and the client, and the form to the clock, so they are declared
  // in this order and destroyed in reverse.
  FakeClock clock;
  forms::Form form{clock, forms::kPixelUnits};
  FakeHttpClient http;
  controls::ucAniGIF gif{form, http};
};

TEST_F(AniGifTest, EachFrameStaysItsDelayButAtLeastMinFrameDelay) {
  ASSERT_TRUE(gif.LoadAnimatedGIF_Array(ThreeFrames()));
  EXPECT_EQ(gif.Action, 1);
  EXPECT_EQ(gif.CurrentFrame(), 1);
  // Each pair stops 1 ms before a change and then on it: frame 2 comes at 50 ms, frame 3 at 100 ms
  // and frame 1 again at 300 ms.
  EXPECT_EQ(FramesAt({49, 1, 49, 1, 199, 1}), (std::vector<int>{1, 2, 2, 3, 3, 1}));
  // The wait of frame 1 is already running and still ends after 50 ms. Frame 2 is then held for
  // 100 ms, while the 200 ms of frame 3 lie above the new minimum and stay.
  gif.MinFrameDelay = 100;  // from the next frame on
  EXPECT_EQ(FramesAt({50, 99, 1, 199, 1}), (std::vector<int>{2, 2, 3, 3, 1}));
}

TEST_F(AniGifTest, LoopsRunOutOnceAndLeaveTheControlBlank) {
  ASSERT_TRUE(gif.LoadAnimatedGIF_Array(ThreeFrames(2)));
  EXPECT_EQ(gif.loops, 2);
  EXPECT_EQ(gif.LoopsRemaining(), 2);
  int ended = 0;
  gif.LoopsEnded = [&] { ++ended; };
  clock.Advance(300);  // frames 1, 2, 3 and back to 1: one pass
  EXPECT_EQ(gif.LoopsRemaining(), 1);
  EXPECT_EQ(ended, 0);
  // The second pass ends at 600 ms, so at 599 ms the last frame still shows.
  clock.Advance(299);
  EXPECT_EQ(gif.CurrentFrame(), 3);
  clock.Advance(1);
  EXPECT_EQ(ended, 1);
  EXPECT_EQ(gif.CurrentFrame(), 0);
  EXPECT_EQ(gif.FrameCount, 0);
  // -1 means that nothing is loaded, while 0 stands for an animation that loops without end.
  EXPECT_EQ(gif.LoopsRemaining(), -1);
  EXPECT_EQ(gif.Action, 0);
  // After the loops have run out the control is empty, so neither a restart nor a play brings
  // frames back or raises LoopsEnded again.
  gif.Action = 4;
  gif.Action = 1;
  clock.Advance(1000);
  EXPECT_EQ(gif.CurrentFrame(), 0);
  EXPECT_EQ(ended, 1);
}

TEST_F(AniGifTest, EndlessWithoutALoopCount) {
  ASSERT_TRUE(gif.LoadAnimatedGIF_Array(ThreeFrames()));
  clock.Advance(300 * 20);
  EXPECT_EQ(gif.Action, 1);
  EXPECT_EQ(gif.LoopsRemaining(), 0);
}

TEST_F(AniGifTest, ActionsPauseStepAndRestart) {
  ASSERT_TRUE(gif.LoadAnimatedGIF_Array(ThreeFrames()));
  // Action 2 pauses and each 3 moves on by one frame, so two steps lead from frame 1 to 3. 1 plays
  // on from the frame shown, 4 goes back to frame 1 and keeps playing, and 0 unloads the
  // animation.
  gif.Action = 2;
  EXPECT_EQ(gif.Action, 2);
  EXPECT_EQ(FramesAt({1000}), std::vector<int>{1});
  gif.Action = 3;
  gif.Action = 3;
  EXPECT_EQ(gif.CurrentFrame(), 3);
  gif.Action = 3;
  EXPECT_EQ(gif.CurrentFrame(), 1) << "a single step after the last frame shows the first";
  gif.Action = 1;
  EXPECT_EQ(FramesAt({50}), std::vector<int>{2});
  gif.Action = 4;
  EXPECT_EQ(gif.CurrentFrame(), 1);
  EXPECT_EQ(FramesAt({50}), std::vector<int>{2});
  gif.Action = 0;
  EXPECT_EQ(gif.CurrentFrame(), 0);
  EXPECT_EQ(gif.FrameCount, 0);
}

TEST_F(AniGifTest, HidingPausesAndShowingResumesFromTheCurrentFrame) {
  form.Show();
  ASSERT_TRUE(gif.LoadAnimatedGIF_Array(ThreeFrames()));
  clock.Advance(50);
  gif.Visible = false;
  EXPECT_EQ(gif.Action, 2);
  // The 1000 ms spent hidden do not count, so on return frame 2 is still showing and moves on
  // after 50 ms.
  EXPECT_EQ(FramesAt({1000}), std::vector<int>{2});
  gif.Visible = true;
  EXPECT_EQ(gif.Action, 1);
  EXPECT_EQ(FramesAt({50}), std::vector<int>{3});
}

TEST_F(AniGifTest, AProgressiveLoadBuildsTheRestAfter20ms) {
  gif.DelayAnimation = 1;
  ASSERT_TRUE(gif.LoadAnimatedGIF_Array(ThreeFrames()));
  // Mirrored also serves as a flag: it reads 32 while frames are still waiting to be built and
  // drops to 0 once they are.
  EXPECT_EQ(gif.Mirrored, 32);
  EXPECT_EQ(gif.Action, 1);
  clock.Advance(20);
  EXPECT_EQ(gif.Mirrored, 0);
  EXPECT_EQ(FramesAt({50, 50}), (std::vector<int>{2, 3}));
}

TEST_F(AniGifTest, PausingWhileFramesWaitBuildsThemFirst) {
  gif.DelayAnimation = 1;
  ASSERT_TRUE(gif.LoadAnimatedGIF_Array(ThreeFrames()));
  // Pausing must not leave frames unbuilt, since stepping could then reach one that has no picture
  // yet.
  gif.Action = 2;
  EXPECT_EQ(gif.Mirrored, 0) << "nothing waits any more";
  EXPECT_EQ(gif.Action, 2);
  gif.Action = 3;
  gif.Action = 3;
  // The third frame plays with its own colour, not an unbuilt blank.
  const QImage shown = QImage::fromData(gif.AnimatedGIF.value());
  // Frame 3 is filled with colour 3 of the palette, which is opaque blue.
  EXPECT_EQ(shown.pixel(0, 0), 0xFF0000FFu);
}

TEST_F(AniGifTest, DelayAnimationTwoLoadsWithoutPlaying) {
  gif.DelayAnimation = 2;
  ASSERT_TRUE(gif.LoadAnimatedGIF_Array(ThreeFrames()));
  clock.Advance(1000);
  EXPECT_EQ(gif.CurrentFrame(), 1);
  // Frame 1 is on show but Action reads 0, and time passing changes nothing until Action 1 starts
  // the playback.
  EXPECT_EQ(gif.Action, 0);
  gif.Action = 1;
  EXPECT_EQ(FramesAt({50}), std::vector<int>{2});
}

TEST_F(AniGifTest, BrokenStreamsFailAndClearTheControl) {
  // Loads a good animation first, so that the cleared state after a bad one is a real change.
  ASSERT_TRUE(gif.LoadAnimatedGIF_Array(ThreeFrames()));
  Stream huge;
  huge.globalPalette = {0, 1};
  huge.frames = {Filled(2, 2, 1)};
  huge.frames[0].top = 65000;
  const QByteArray whole = ThreeFrames();
  for (const QByteArray& bad :
       {whole.left(20), QByteArray("GIF89a but nothing more"), Bytes(testgif::Write(huge))}) {
    // The three streams fail at different points: 20 bytes end inside the colour table, the second
    // has nothing usable behind its signature, and the third puts a 2 x 2 frame at row 65000.
    EXPECT_FALSE(gif.LoadAnimatedGIF_Array(bad));
    EXPECT_EQ(gif.CurrentFrame(), 0);
    EXPECT_EQ(gif.FrameCount, 0);
    EXPECT_EQ(gif.LoopsRemaining(), -1);
    EXPECT_EQ(gif.Action, 0);
  }
  EXPECT_FALSE(gif.LoadAnimatedGIF_File("/no/such/file.gif"));
}

TEST_F(AniGifTest, ReportOverOnEveryPaintOfTheLastFrame) {
  std::vector<int> reports;
  gif.reportOver = [&](int frame) { reports.push_back(frame); };
  // grab() paints the widget at once, so each call stands for one paint.
  gif.widget()->grab();
  EXPECT_EQ(reports, std::vector<int>{0}) << "nothing loaded: 0 equals the parsed count 0";
  ASSERT_TRUE(gif.LoadAnimatedGIF_Array(ThreeFrames()));
  gif.widget()->grab();
  // After 100 ms frame 3 is up. The paint before it, at frame 1, reported nothing, so only 0 and 3
  // are in the list.
  clock.Advance(100);
  gif.widget()->grab();
  EXPECT_EQ(reports, (std::vector<int>{0, 3}));
}

TEST_F(AniGifTest, TheCurrentFrameComesOutAsAGifOfItsOwn) {
  EXPECT_TRUE(gif.AnimatedGIF.value().isEmpty());
  ASSERT_TRUE(gif.LoadAnimatedGIF_Array(ThreeFrames()));
  clock.Advance(50);
  // Reading the property encodes only the frame on show, here the green frame 2, which is why
  // loading these bytes again gives one frame.
  const QByteArray out = gif.AnimatedGIF;
  QBuffer buffer;
  buffer.setData(out);
  QImageReader reader(&buffer, "gif");
  const QImage image = reader.read();
  EXPECT_EQ(image.size(), QSize(4, 2));
  EXPECT_EQ(image.pixel(3, 1), 0xFF00FF00u);
  // Setting the property loads such bytes.
  gif.AnimatedGIF = out;
  EXPECT_EQ(gif.FrameCount, 1);
}

TEST_F(AniGifTest, StretchSizesTheControl) {
  Stream s;
  s.globalPalette = {0, 0xFFFFFF};
  s.frames = {Filled(100, 50, 1)};
  const QByteArray still = Bytes(testgif::Write(s));
  struct Case {
    int stretch, width, height;
    int wantWidth, wantHeight;
  };
  // The picture is 100 x 50. Stretch 1 scales it to fit, so 300 x 300 becomes 300 x 150, and 3
  // only ever shrinks it. 0 does not scale and cuts the control down to the picture where it is
  // larger, 4 takes the picture's size, and 2 leaves the control as it is.
  for (const Case c : {Case{1, 300, 300, 300, 150},
                       {3, 300, 300, 100, 50},
                       {3, 50, 300, 50, 25},
                       {0, 300, 300, 100, 50},
                       {0, 60, 40, 60, 40},
                       {4, 10, 10, 100, 50},
                       {2, 70, 80, 70, 80}}) {
    // Returns to 1 before the move, so that the sizing of the case before is not in force while
    // the new size is set.
    gif.Stretch = 1;
    gif.Move(0, 0, c.width, c.height);
    gif.Stretch = c.stretch;
    ASSERT_TRUE(gif.LoadAnimatedGIF_Array(still));
    EXPECT_EQ(gif.Width, c.wantWidth) << c.stretch << " in " << c.width << " x " << c.height;
    EXPECT_EQ(gif.Height, c.wantHeight) << c.stretch << " in " << c.width << " x " << c.height;
  }
  EXPECT_EQ(gif.ActualWidth(), 100);
  // A still picture keeps showing when the sizing changes.
  gif.Stretch = 1;
  EXPECT_EQ(gif.CurrentFrame(), 1);
}

TEST_F(AniGifTest, PropertyBoundsAndSettings) {
  // MinFrameDelay is held within 10 to 32700 and loops drops its sign. Stretch 7 leaves 1, and
  // Mirrored 4 is refused and leaves the 2 set before.
  gif.MinFrameDelay = 5;
  EXPECT_EQ(gif.MinFrameDelay, 10);
  gif.MinFrameDelay = 40000;
  EXPECT_EQ(gif.MinFrameDelay, 32700);
  gif.loops = -3;
  EXPECT_EQ(gif.loops, 3);
  gif.Stretch = 7;
  EXPECT_EQ(gif.Stretch, 1);
  gif.Mirrored = 2;
  EXPECT_EQ(gif.Mirrored, 2);
  gif.Mirrored = 4;
  EXPECT_EQ(gif.Mirrored, 2);

  ASSERT_TRUE(gif.LoadAnimatedGIF_Array(ThreeFrames(5)));
  QVariantMap bag = gif.WriteProperties();
  bag["GIF"] = ThreeFrames(5);
  bag["Loops"] = 7;
  controls::ucAniGIF copy{form, http};
  copy.ReadProperties(bag);
  EXPECT_EQ(copy.loops, 7) << "a stored loop count overrides the file's";
  EXPECT_EQ(copy.Mirrored, 2);
  EXPECT_EQ(copy.DelayAnimation, 0);
  EXPECT_EQ(copy.MinFrameDelay, 32700);
}

TEST_F(AniGifTest, RemoteLoading) {
  int failures = 0;
  std::vector<std::pair<double, double>> completes;
  bool cancel = false;
  gif.RemoteLoadFailure = [&] { ++failures; };
  gif.RemoteLoadComplete = [&](double w, double h, bool& Cancel) {
    completes.emplace_back(w, h);
    Cancel = cancel;
  };
  // Another scheme than http or https fails at once, without a request to answer.
  gif.LoadAnimatedGIF_Remote("file:///etc/passwd");
  EXPECT_EQ(failures, 1);

  gif.LoadAnimatedGIF_Remote("http://pictures.test/a.gif");
  EXPECT_EQ(http.PendingUrl(), "http://pictures.test/a.gif");
  // The first 14 bytes hold the header and one byte of the colour table, so the download succeeds
  // but the picture does not load.
  http.Answer({true, ThreeFrames().left(14), {}});
  EXPECT_EQ(failures, 2);
  EXPECT_TRUE(completes.empty());

  QByteArray capitals = ThreeFrames();
  // The signature is accepted in capitals too.
  capitals.replace(0, 6, "GIF89A");
  gif.LoadAnimatedGIF_Remote("http://pictures.test/a.gif");
  http.Answer({true, capitals, {}});
  EXPECT_EQ(completes, (std::vector<std::pair<double, double>>{{4, 2}}));
  EXPECT_EQ(gif.FrameCount, 3);

  // RemoteLoadComplete can turn the new picture down through its Cancel argument. The single 9 x 9
  // frame is then dropped and the three frames stay.
  cancel = true;
  Stream other;
  other.globalPalette = {0, 1};
  other.frames = {Filled(9, 9, 1)};
  gif.LoadAnimatedGIF_Remote("https://pictures.test/b.gif");
  http.Answer({true, Bytes(testgif::Write(other)), {}});
  EXPECT_EQ(gif.FrameCount, 3) << "a cancelled download keeps the animation on show";

  gif.LoadAnimatedGIF_Remote("http://pictures.test/c.gif");
  http.Answer({false, {}, "time-out"});
  EXPECT_EQ(failures, 3);
}

TEST(AniGifDownload, LoadsFromARealServer) {
  LoopbackHttpServer server;
  server.Serve("/smile.gif", ThreeFrames());
  FakeClock clock;
  forms::Form form{clock, forms::kPixelUnits};
  platform::OnDemandHttpClient http = RealHttpClient();
  controls::ucAniGIF gif{form, http};
  bool failed = false;
  gif.RemoteLoadFailure = [&] { failed = true; };
  gif.LoadAnimatedGIF_Remote(server.Url("/smile.gif"));
  // The answer arrives through the event loop, so the test runs events until the frames are there.
  ASSERT_TRUE(RunEventsUntil([&] { return gif.FrameCount == 3; }));
  gif.LoadAnimatedGIF_Remote(server.Url("/missing.gif"));
  ASSERT_TRUE(RunEventsUntil([&] { return failed; }));
  // A failed download reports itself but leaves the animation loaded before, unlike a broken
  // stream given to LoadAnimatedGIF_Array, which clears the control.
  EXPECT_EQ(gif.FrameCount, 3);
}

}  // namespace
