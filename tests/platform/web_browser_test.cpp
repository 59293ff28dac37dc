#include "platform/web/web_browser.h"

#include <gtest/gtest.h>

#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QBuffer>
#include <QImage>
#include <QTemporaryDir>
#include <QTextDocument>
#include <algorithm>

#include "http/loopback_http_server.h"
#include "platform/forms/form.h"
#include "platform/text/gbk_codec.h"
#include "platform/web/page_document.h"
#include "support/event_helpers.h"
#include "support/fake_clock.h"
#include "support/fake_http_client.h"
#include "support/hostile_pictures.h"
#include "support/peak_memory.h"
#include "support/qt_printers.h"
#include "support/real_http_client.h"

namespace {

QByteArray Png(int width, int height, QColor colour) {
  QImage image(width, height, QImage::Format_ARGB32);
  image.fill(colour);
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  image.save(&buffer, "PNG");
  return bytes;
}

bool Holds(const QImage& image, QColor colour) {
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) {
      if (image.pixelColor(x, y) == colour) return true;
    }
  }
  return false;
}

QByteArray Gbk(const char* utf8) {
  return QByteArray::fromStdString(platform::text::EncodeGbk(utf8));
}

// A transfer on loopback that must succeed has the client's own limits, tens of seconds, and is waited
// for as long: a starved machine slows it, never fails it.
constexpr int kTransferWaitMs = 60000;

// A frame on a window, its events written down as they come.
class WebBrowserTest : public ::testing::Test {
 protected:
  WebBrowserTest() {
    form.Move(0, 0, 400 * forms::kTwipsPerPixel, 300 * forms::kTwipsPerPixel);
    form.Show();
    Record(frame);
    frame.Move(0, 0, 300, 200);
  }

  void Record(forms::WebBrowser& f) {
    f.DownloadComplete = [this] { events.push_back("download"); };
    f.DocumentComplete = [this](const QString& url) { events.push_back("document " + url); };
    f.NavigateError = [this](const QString& url) { events.push_back("error " + url); };
  }

  // Navigates the frame and runs events until the navigation has ended.
  void Load(const QString& url, forms::WebBrowser& in) {
    events.clear();
    in.Navigate(url);
    EXPECT_TRUE(events.empty()) << "raised before Navigate returned";
    EXPECT_TRUE(RunEventsUntil([&] { return !events.empty() && !events.back().startsWith("download"); },
                               kTransferWaitMs))
        << url.toStdString();
  }
  void Load(const QString& url) { Load(url, frame); }

  QString Shown() { return frame.view()->toPlainText().trimmed(); }

  FakeClock clock;
  forms::Form form{clock, forms::kPixelUnits};
  LoopbackHttpServer server;
  platform::OnDemandHttpClient http = RealHttpClient({.maxBytes = 100000, .maxRedirects = 2});
  forms::WebBrowser frame{form, http};
  std::vector<QString> events;
};

// A frame on a fake HTTP client, shown a page at http://ads.example/page and laid out, so every
// picture the page names is asked for; the test answers them.
struct FakePageFrame {
  FakePageFrame(forms::Form& form, const QByteArray& page) : frame(form, http) {
    frame.Move(0, 0, 300, 200);
    frame.Navigate("http://ads.example/page");
    pageLimits = http.PendingLimits();
    http.Answer({true, page, {}});
    frame.view()->grab();
  }

  // The picture the page shows for a name beside it.
  QImage Picture(const QString& name) {
    const QUrl url("http://ads.example/" + name);
    return frame.view()->document()->resource(QTextDocument::ImageResource, url).value<QImage>();
  }

  FakeHttpClient http;
  forms::WebBrowser frame;
  platform::HttpLimits pageLimits;  // what the page itself was fetched with
};

TEST_F(WebBrowserTest, ShowsThePageTextWithoutRunningOrFetchingItsActiveParts) {
  struct Case {
    const char* name;
    QByteArray page;
    QString shown;
  };
  const Case cases[] = {
      {"scripts, frames and objects",
       "<html><head><title>Ad</title><script src=\"/evil.js\"></script>"
       "<script>document.write('<p>injected</p>')</script></head><body><p>Cheap <b>cigars</b></p>"
       "<iframe src=\"/inner\">no frames</iframe><object data=\"/flash.swf\">fallback</object>"
       "<embed src=\"/movie.swf\"><SCRIPT type=\"text/javascript\">alert(1)</SCRIPT></body></html>",
       "Cheap cigars"},
      {"a script left open hides the rest", "<p>Shown</p><script>var a = '<p>hidden</p>';", "Shown"},
      {"declared GB2312", "<meta charset=\"gb2312\"><p>" + Gbk("香烟") + "</p>", "香烟"},
      {"GBK without a declaration", "<p>" + Gbk("香烟") + "</p>", "香烟"},
      {"UTF-8 without a declaration", "<p>香烟</p>", "香烟"},
      {"a bare less-than sign", "<p>1 < 2 and 3 <= 4</p>", "1 < 2 and 3 <= 4"},
  };
  std::vector<QString> pages;
  for (const Case& c : cases) {
    const QString path = QStringLiteral("/page%1").arg(pages.size());
    pages.push_back(path);
    server.Serve(path, c.page);
    Load(server.Url(path));
    EXPECT_EQ(events, (std::vector<QString>{"download", "document " + server.Url(path)})) << c.name;
    EXPECT_EQ(Shown(), c.shown) << c.name;
    EXPECT_TRUE(frame.Document()) << c.name;
  }
  RunEventsFor(50);
  EXPECT_EQ(server.Requested(), pages);
}

TEST_F(WebBrowserTest, RefusedAddressesAndFailedDownloadsAreNavigationErrors) {
  server.Serve("/good", "<p>good</p>");
  server.Serve("/broken", "no", 500);
  const QString cases[] = {
      "file:///etc/passwd",   "ftp://127.0.0.1/x",   "javascript:alert(1)", "data:text/html,<p>x</p>", "",
      server.Url("/missing"), server.Url("/broken")};
  for (const QString& url : cases) {
    Load(server.Url("/good"));
    Load(url);
    EXPECT_EQ(events, (std::vector<QString>{"error " + url})) << url.toStdString();
    EXPECT_EQ(Shown(), "") << url.toStdString();
    EXPECT_FALSE(frame.Document()) << url.toStdString();
  }

  // A page that never comes is given up on at the time-out of its client: a short one, on a client
  // of its own, so that no transfer that must succeed has it.
  server.Stall("/slow");
  platform::OnDemandHttpClient impatient = RealHttpClient({.timeoutMs = 300});
  forms::WebBrowser slowFrame{form, impatient};
  Record(slowFrame);
  Load(server.Url("/slow"), slowFrame);
  EXPECT_EQ(events, (std::vector<QString>{"error " + server.Url("/slow")}));
  EXPECT_FALSE(slowFrame.Document());
}

TEST_F(WebBrowserTest, PicturesComeThroughHttpOnlyAndOnce) {
  QTemporaryDir dir;
  const QString file = dir.filePath("local.png");
  QFile out(file);
  ASSERT_TRUE(out.open(QIODevice::WriteOnly));
  out.write(Png(9, 9, Qt::blue));
  out.close();
  const QString fileUrl = QUrl::fromLocalFile(file).toString();
  const QString dataUrl = "data:image/png;base64," + QString::fromLatin1(Png(9, 9, Qt::blue).toBase64());
  server.Serve("/ad/pic.png", Png(7, 5, Qt::red));
  server.Serve("/ad/page", "<p>ad <img src=\"pic.png\"> <img src=\"" + fileUrl.toUtf8() + "\"> <img src=\"" +
                               file.toUtf8() + "\"> <img src=\"" + dataUrl.toUtf8() + "\"></p>");

  Load(server.Url("/ad/page"));
  const QUrl served(server.Url("/ad/pic.png"));
  ASSERT_TRUE(RunEventsUntil(
      [&] {
        return frame.view()->document()->resource(QTextDocument::ImageResource, served).value<QImage>().size() ==
               QSize(7, 5);
      },
      kTransferWaitMs));
  ASSERT_TRUE(RunEventsUntil([&] { return server.Requested().size() == 3; }, kTransferWaitMs));
  RunEventsFor(50);  // the answer to the bare path comes back
  const QImage shown = frame.view()->grab().toImage();
  EXPECT_TRUE(Holds(shown, Qt::red)) << "the picture from the server";
  EXPECT_FALSE(Holds(shown, Qt::blue)) << "a picture from the file or the data address";
  std::vector<QString> requested = server.Requested();
  std::sort(requested.begin(), requested.end());
  EXPECT_EQ(requested, (std::vector<QString>{"/ad/page", "/ad/pic.png", file}))
      << "the bare path is an address on the page's server";
}

// A frame that is never shown nor navigated costs no text view.
TEST_F(WebBrowserTest, MakesItsTextViewWhenFirstShownOrNavigated) {
  const auto hasView = [](const forms::WebBrowser& f) { return f.widget()->findChild<QTextEdit*>() != nullptr; };
  forms::Form other{clock, forms::kPixelUnits};
  forms::WebBrowser shown{other, http};
  forms::WebBrowser hidden{other, http};
  forms::WebBrowser navigated{other, http};
  EXPECT_FALSE(hasView(shown)) << "its window is not shown yet";
  hidden.Visible = false;
  navigated.Visible = false;
  other.Show();
  EXPECT_TRUE(hasView(shown));
  EXPECT_FALSE(hasView(hidden));
  navigated.Navigate(server.Url("/none"));
  EXPECT_TRUE(hasView(navigated));
  EXPECT_EQ(navigated.view()->geometry(), navigated.widget()->rect()) << "the view covers its frame";
}

TEST_F(WebBrowserTest, APageTooLargeIsANavigationError) {
  platform::OnDemandHttpClient roomy = RealHttpClient();  // a client that takes the 8 MB any download may have
  forms::WebBrowser own{form, roomy};
  Record(own);
  const QString url = server.Url("/large");
  server.Serve("/large", "<p>" + QByteArray("word ").repeated(200000) + "</p>");
  Load(url, own);
  EXPECT_EQ(events, (std::vector<QString>{"error " + url}));
  EXPECT_EQ(own.view()->document()->characterCount(), 1) << "nothing of it reached the text engine";
}

// What the page holds is measured by the bytes of its decoded pictures. The page and each picture
// have half a minute to come whole, whatever the client's own limit.
TEST_F(WebBrowserTest, APageHoldsItsPicturesWithinBounds) {
  struct Case {
    const char* name;
    int count;
    QSize size;
    int shown;
  };
  const Case cases[] = {
      {"pictures each too large", 3, {1000, 1000}, 0},
      {"pictures too many together", 24, {400, 400}, 6},  // as many as a page's pixels allow
  };
  for (const Case& c : cases) {
    QByteArray page;
    for (int i = 0; i < c.count; ++i) page += "<img src=\"" + QByteArray::number(i) + ".png\">";
    FakePageFrame own{form, page};
    EXPECT_EQ(own.pageLimits.totalMs, 30000) << c.name;
    FakeHttpClient& fake = own.http;
    const QByteArray picture = Png(c.size.width(), c.size.height(), Qt::red);
    int asked = 0;
    qint64 mostBytesAsked = 0;
    int mostMsAsked = 0;
    while (fake.PendingCount() > 0) {
      mostBytesAsked = std::max(mostBytesAsked, fake.PendingLimits().maxBytes);
      mostMsAsked = std::max(mostMsAsked, fake.PendingLimits().totalMs);
      fake.Answer({true, picture, {}});
      ++asked;
    }
    EXPECT_EQ(asked, c.count) << c.name;
    EXPECT_LE(mostBytesAsked, platform::kPagePictureBounds.maxBytes) << c.name;
    EXPECT_EQ(mostMsAsked, 30000) << c.name;
    qint64 heldBytes = 0;
    int shown = 0;
    for (int i = 0; i < c.count; ++i) {
      const QImage held = own.Picture(QStringLiteral("%1.png").arg(i));
      heldBytes += held.sizeInBytes();
      if (held.size() == c.size) ++shown;
    }
    EXPECT_LE(heldBytes, 4 * platform::kMostPagePicturePixels + 4 * c.count) << c.name << ": 4 bytes a pixel";
    EXPECT_EQ(shown, c.shown) << c.name;
  }
}

// A picture that fails costs its decode all the same, and counts against the page's pixels as one
// that decoded: of a page of 32 pictures of 42,000 scans whose last fails, only the first few are
// tried, and the good pictures after them stay blank.
TEST_F(WebBrowserTest, PicturesThatFailCountAgainstThePage) {
  QByteArray page;
  for (int i = 0; i < 32; ++i) page += "<img src=\"" + QByteArray::number(i) + "\">";
  FakePageFrame own{form, page};
  const QByteArray failing = ManyScanJpeg(42'000, true);
  const QByteArray good = Png(8, 8, Qt::red);
  for (int i = 0; i < 32; ++i) {
    ASSERT_GT(own.http.PendingCount(), 0) << i;
    own.http.Answer({true, i < 28 ? failing : good, {}});
  }
  for (int i = 0; i < 32; ++i) EXPECT_EQ(own.Picture(QString::number(i)).size(), QSize(1, 1)) << "the blank, at " << i;
}

// An icon or cursor file gives its entry's size, whatever the entry holds: one holding a PNG of
// 5600 × 5600 (122 MB decoded) stays blank, and is never decoded.
TEST_F(WebBrowserTest, IconsAndCursorsStayBlankUndecoded) {
  const QByteArray huge = BlackPng(5600);
  for (const IconKind kind : {IconKind::Icon, IconKind::Cursor}) {
    FakePageFrame own{form, "<img src=\"ad\">"};
    ASSERT_EQ(own.http.PendingCount(), 1);
    const PeakMemory memory;
    ASSERT_TRUE(memory.Valid());
    own.http.Answer({true, IconHolding(huge, kind), {}});
    own.frame.view()->grab();
    EXPECT_EQ(own.Picture("ad").size(), QSize(1, 1)) << "the blank, for " << int(kind);
    EXPECT_LT(memory.RiseKiB(), 16 * 1024) << int(kind);
  }
}

// Each layout of the page is work on the table's one thread: the pictures that arrive together lay it
// out once, and those that fail, which leave the page as it was, not at all.
TEST_F(WebBrowserTest, PicturesThatArriveTogetherLayThePageOutOnce) {
  const struct {
    const char* name;
    QByteArray picture;  // empty: the download fails
    int layouts;
  } kCases[] = {{"pictures", Png(3, 3, Qt::red), 1}, {"failed downloads", {}, 0}};
  for (const auto& c : kCases) {
    FakePageFrame own{form, "<img src=\"0\"><img src=\"1\"><img src=\"2\"><img src=\"3\">"};
    int layouts = 0;
    QObject::connect(own.frame.view()->document()->documentLayout(), &QAbstractTextDocumentLayout::update,
                     [&layouts] { ++layouts; });
    while (own.http.PendingCount() > 0) own.http.Answer({!c.picture.isEmpty(), c.picture, {}});
    RunEventsFor(20);
    EXPECT_EQ(layouts, c.layouts) << c.name;
  }
}

TEST_F(WebBrowserTest, TheContextMenuOpensOnlyWhenThePageAllows) {
  server.Serve("/page", "<p>page</p>");
  Load(server.Url("/page"));
  for (const bool allowed : {false, true}) {
    frame.Document()->oncontextmenu = [allowed] { return allowed; };
    SendContextMenu(frame.view()->viewport());
    QWidget* menu = QApplication::activePopupWidget();
    EXPECT_EQ(menu != nullptr, allowed);
    if (menu) menu->close();
  }
}

TEST_F(WebBrowserTest, ANewNavigationDropsTheOneUnderWay) {
  FakeHttpClient fake;
  forms::WebBrowser own{form, fake};
  Record(own);
  own.Navigate("file:///etc/passwd");
  own.Navigate("http://a.example/");
  own.Navigate("http://b.example/");
  RunEventsFor(20);
  EXPECT_TRUE(events.empty()) << "the refusal belonged to a navigation given up";
  EXPECT_EQ(fake.PendingCount(), 1);
  EXPECT_EQ(fake.PendingUrl(), "http://b.example/");
  fake.Answer({true, "<p>b</p>", {}});
  EXPECT_EQ(events, (std::vector<QString>{"download", "document http://b.example/"}));
}

}  // namespace
