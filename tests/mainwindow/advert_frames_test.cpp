/*
 * Drives the two advert frames of the table window with a fake HTTP client, so a test decides when
 * a page arrives and whether it fails. The fixture lays out the pictures that the frames are
 * placed over, and a covering image lies in front of them until a completed page brings them
 * forward. Navigation starts a request, the answer completes it, and the tests then look at
 * visibility, position, stacking and the error flags, which outlast the page that set them.
 */
#include "mainwindow/advert_frames.h"

#include <gtest/gtest.h>

#include <QApplication>

#include "platform/forms/form.h"
#include "support/event_helpers.h"
#include "support/fake_clock.h"
#include "support/fake_http_client.h"

namespace {

const platform::HttpResponse kPage{true, "<p>advert</p>", {}};
const platform::HttpResponse kNotFound{false, {}, "HTTP status 404"};

// The advert frames on a table surface in design pixels, hidden as start-up leaves them, with their
// pictures where the layout puts them at the given scale.
class AdvertFramesTest : public ::testing::Test {
 protected:
  AdvertFramesTest() {
    // The form is sized in twips but its controls in pixels. The surface must be large enough to
    // hold both frames, because InFront looks them up by a point on it.
    form.Move(0, 0, 1024 * forms::kTwipsPerPixel, 768 * forms::kTwipsPerPixel);
    LayOut(1.0);
  }

  void LayOut(double scale) {
    ads.Bird.Move(936 * scale, 680 * scale, 82 * scale, 80 * scale);
    ads.imgAd2.Move(360 * scale, 8 * scale, 300 * scale, 75 * scale);
    // Only a rough start: the frame is put 2 pixels inside Bird as the layout does, and hidden.
    ads.WebBrowser1.Move(ads.Bird.Left + 2, ads.Bird.Top + 2, ads.Bird.Width, ads.Bird.Height);
    ads.WebBrowser1.Visible = false;
    ads.WebBrowser2.Visible = false;
  }

  // Whether the frame is the topmost control at its own centre.
  bool InFront(const forms::WebBrowser& frame) const {
    const QPoint centre = frame.widget()->geometry().center();
    QWidget* top = form.Surface()->childAt(centre);
    // childAt returns the deepest widget at the point, which may be a part inside the browser, so
    // a descendant of the frame counts as the frame.
    return top == frame.widget() || frame.widget()->isAncestorOf(top);
  }

  // The order of these members matters: the form takes the clock, and the frames take the form and
  // the HTTP client, so each must be built before its user.
  FakeClock clock;
  forms::Form form{clock, forms::kPixelUnits};
  FakeHttpClient http;
  mainwindow::AdvertFrames ads{form, http};
  forms::Image cover{form};  // a later control, in front of the frames until they come forward
};

TEST_F(AdvertFramesTest, TheWelcomeAddressNavigatesTheFirstFrameAndShowsItAtOnce) {
  // The fixed part has 19 characters and the 81 letters make it 100; the request must carry the
  // whole address uncut.
  const QString full = "http://ads.example/" + QString(81, u'w');
  ASSERT_EQ(full.size(), 100);
  ShowWelcomePage(ads, "");
  EXPECT_EQ(http.PendingCount(), 0);
  EXPECT_FALSE(ads.WebBrowser1.Visible);

  ShowWelcomePage(ads, full);
  EXPECT_EQ(http.PendingUrl(), full);
  EXPECT_TRUE(ads.WebBrowser1.Visible) << "before any page has come";
}

TEST_F(AdvertFramesTest, ACompletedPagePlacesEachFrameOverItsPictureInFront) {
  for (const double scale : {1.0, 0.78125}) {
    SCOPED_TRACE(scale);
    LayOut(scale);
    cover.Move(0, 0, 1024, 768);
    // Repeated for each scale, because the first round has already brought the frames in front of
    // the cover.
    cover.ZOrder(0);
    // Moved away so that the positions checked below can come only from the completed page. At
    // scale 0.78125 Bird starts at 731.25, and the first frame must land at 733.25.
    ads.WebBrowser1.Move(0, 0);
    ads.WebBrowser2.Move(0, 0);

    ShowWelcomePage(ads, "http://ads.example/1");
    http.Answer(kPage);
    ads.WebBrowser2.Navigate("http://ads.example/2");
    http.Answer(kPage);

    EXPECT_DOUBLE_EQ(ads.WebBrowser1.Left, 936 * scale + 2) << "2 pixels inside Bird, at any scale";
    EXPECT_DOUBLE_EQ(ads.WebBrowser1.Top, 680 * scale + 2);
    EXPECT_DOUBLE_EQ(ads.WebBrowser2.Left, 360 * scale) << "exactly on imgAd2";
    EXPECT_DOUBLE_EQ(ads.WebBrowser2.Top, 8 * scale);
    // The size is the same at both scales and does not follow the picture.
    EXPECT_DOUBLE_EQ(ads.WebBrowser2.Width, 33);
    EXPECT_DOUBLE_EQ(ads.WebBrowser2.Height, 41);
    for (const forms::WebBrowser* frame : {&ads.WebBrowser1, &ads.WebBrowser2}) {
      EXPECT_TRUE(frame->Visible);
      EXPECT_TRUE(InFront(*frame));
    }
  }
}

TEST_F(AdvertFramesTest, AfterAnErrorTheFirstFrameStillShowsOnLoginButIsNoLongerPlaced) {
  ShowWelcomePage(ads, "http://ads.example/gone");
  http.Answer(kNotFound);
  EXPECT_FALSE(ads.WebBrowser1.Visible);
  EXPECT_TRUE(ads.ad1Error);

  ShowWelcomePage(ads, "http://ads.example/1");
  EXPECT_TRUE(ads.WebBrowser1.Visible) << "a later login answer";
  // A place that no layout gives, so a frame placed again by the answer would be noticed.
  ads.WebBrowser1.Move(5, 5);
  http.Answer(kPage);
  EXPECT_TRUE(ads.WebBrowser1.Visible);
  EXPECT_DOUBLE_EQ(ads.WebBrowser1.Left, 5);
  EXPECT_DOUBLE_EQ(ads.WebBrowser1.Top, 5);
}

TEST_F(AdvertFramesTest, AfterAnErrorTheSecondFrameStaysHidden) {
  // Shown first, so that the error has something to hide.
  ads.WebBrowser2.Visible = true;
  ads.WebBrowser2.Navigate("file:///etc/passwd");
  // The fake client gives no answer for this address; the error is awaited by running the event
  // loop.
  RunEventsUntil([&] { return ads.ad2Error; });
  EXPECT_TRUE(ads.ad2Error);
  EXPECT_FALSE(ads.WebBrowser2.Visible);
  EXPECT_FALSE(ads.ad1Error);

  ads.WebBrowser2.Navigate("http://ads.example/2");
  http.Answer(kPage);
  EXPECT_FALSE(ads.WebBrowser2.Visible);
}

TEST_F(AdvertFramesTest, PagesInEitherFrameOpenNoContextMenu) {
  ShowWelcomePage(ads, "http://ads.example/1");
  http.Answer(kPage);
  ads.WebBrowser2.Navigate("http://ads.example/2");
  http.Answer(kPage);
  // Holding the first document keeps it alive, so the second cannot be created at the same address
  // and the comparison below means something.
  const std::shared_ptr<forms::HtmlDocument> first = ads.M_Dom_1;
  EXPECT_EQ(ads.M_Dom_1, ads.WebBrowser1.Document());
  EXPECT_EQ(ads.M_Dom_2, ads.WebBrowser2.Document());
  for (forms::WebBrowser* frame : {&ads.WebBrowser1, &ads.WebBrowser2}) {
    // The event goes to the viewport, the inner widget that a right click on the page would reach.
    SendContextMenu(frame->view()->viewport());
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
  }

  ShowWelcomePage(ads, "http://ads.example/again");
  http.Answer(kPage);
  EXPECT_NE(ads.M_Dom_1, first) << "the new page's document replaces the one held";
  EXPECT_EQ(ads.M_Dom_1, ads.WebBrowser1.Document());
}

}  // namespace
