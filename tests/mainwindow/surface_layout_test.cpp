/*
 * Checks where the three advert controls land on the table. The browser's inset of 2 from the bird
 * is not scaled: its small x is 936 * 0.78125 + 2 = 733.25.
 */
#include <gtest/gtest.h>

#include "support/layout_places.h"

namespace mainwindow {
namespace {

TEST(TableLayoutCards, AdvertsAtBothScales) {
  ExpectPlaces({
      {"Bird", [](const app::TableControls& f) -> forms::Control& { return f.ads.Bird; }, {936, 680, 82, 80}},
      {"WebBrowser1 2 in from the bird",
       [](const app::TableControls& f) -> forms::Control& { return f.ads.WebBrowser1; },
       {938, 682, 82, 80},
       {733.25, 533.25}},
      {"imgAd2",
       [](const app::TableControls& f) -> forms::Control& { return f.ads.imgAd2; },
       {360, 8, 300, 75}},
  });
}

}  // namespace
}  // namespace mainwindow
