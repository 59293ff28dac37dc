#pragma once

#include <gtest/gtest.h>

#include <initializer_list>

#include "platform/forms/label.h"

// Whether the label shows its text in the font its design gives: the face it names (drawn in the
// installed CJK font, as the designs' faces are), the size in points and the weight.
::testing::AssertionResult ShowsDesignFont(const forms::Label& label, const char* face, double points,
                                           bool bold = false);

// A label and the font its design gives it.
struct DesignFont {
  const char* name;
  const forms::Label& label;
  const char* face;
  double points;
  bool bold = false;
};

// Expects ShowsDesignFont of each case, named in the failure.
void ExpectDesignFonts(std::initializer_list<DesignFont> cases);
