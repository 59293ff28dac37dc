#include <gtest/gtest.h>

// The main of the pure libraries' test programs, which start no Qt.
int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
