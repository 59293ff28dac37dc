// The table's first advert frame shown a page of the fuzzer's bytes: read within the page bounds,
// handed to the text engine, laid out and painted at the frame's size, then laid out again with the
// pictures it names, each a small PNG. scripts/fuzz runs it with a time-out per input
// (options/fuzz_page): a page the frame takes long to show is a finding.
#include <cstddef>
#include <cstdint>

#include "fake_platform_fuzz.h"
#include "platform/forms/form.h"
#include "platform/web/web_browser.h"
#include "support/fake_clock.h"
#include "support/fake_http_client.h"
#include "support/hostile_pictures.h"

namespace {

// Made once and navigated anew for each input, as the table's frame is by each login answer.
struct AdvertFrame {
  AdvertFrame() {
    form.Show();
    frame.Move(0, 0, 82, 80);
  }
  FakeClock clock;
  FakeHttpClient http;
  forms::Form form{clock, forms::kPixelUnits};
  forms::WebBrowser frame{form, http};
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static AdvertFrame* const advert = new AdvertFrame;  // lives as long as the application
  static const QByteArray picture = WrittenPicture("png", {2, 2});
  fuzz::RunToItsEnd([&] {
    advert->frame.Navigate("http://ads.example/page");
    advert->http.Answer({.ok = true, .body = QByteArray(reinterpret_cast<const char*>(data), qsizetype(size))});
    advert->frame.view()->grab();  // laid out, so its pictures are asked for
    while (advert->http.Answer({.ok = true, .body = picture})) {
    }
  });
  return 0;
}
