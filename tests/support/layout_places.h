#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <vector>

#include "support/table_fixture.h"

namespace mainwindow {

// A place on the table surface; NAN where a case does not care.
struct Box {
  double x = NAN, y = NAN, w = NAN, h = NAN;
};

struct PlaceCase {
  const char* name;
  std::function<forms::Control&(const app::TableControls&)> control;
  Box large;
  Box small{};  // not checked when left out
};

inline void ExpectPlace(forms::Control& c, const Box& want, const char* name, float scale) {
  const auto check = [&](double got, double expected, const char* what) {
    if (!std::isnan(expected)) {
      EXPECT_NEAR(got, expected, 1e-4) << name << " " << what << " at scale " << scale;
    }
  };
  check(c.Left, want.x, "x");
  check(c.Top, want.y, "y");
  check(c.Width, want.w, "w");
  check(c.Height, want.h, "h");
}

// Lays the table out at both scales, as start-up does, and checks each case's place.
inline void ExpectPlaces(const std::vector<PlaceCase>& cases) {
  for (float scale : {kLarge, kSmall}) {
    LaidOutTable t(scale);
    t.LayOutCards(scale);
    for (const PlaceCase& c : cases)
      ExpectPlace(c.control(t.f), scale == kLarge ? c.large : c.small, c.name, scale);
  }
}

}  // namespace mainwindow
