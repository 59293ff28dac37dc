#include "platform/forms/stacking.h"

#include <gtest/gtest.h>

#include <QEvent>
#include <QWidget>
#include <algorithm>
#include <memory>
#include <random>
#include <vector>

#include "platform/forms/form.h"
#include "platform/forms/image.h"
#include "platform/forms/picture_box.h"
#include "support/fake_clock.h"

namespace {

constexpr int kImages = 12;

// Counts the widgets that changed their place among their siblings.
class MoveCounter : public QObject {
 public:
  int moved = 0;

 protected:
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::ZOrderChange) ++moved;
    return false;
  }
};

class StackingTest : public ::testing::Test {
 protected:
  StackingTest() {
    for (int i = 0; i < kImages; ++i) {
      images.push_back(std::make_unique<forms::Image>(form));
      images.back()->widget()->installEventFilter(&counter);
    }
  }

  // The images' places among the window's children, bottom first, and the picture box's as kImages.
  std::vector<int> Stacking() const {
    std::vector<int> order;
    for (QObject* child : form.Surface()->children()) {
      for (int i = 0; i < kImages; ++i) {
        if (images[i]->widget() == child) order.push_back(i);
      }
      if (windowed.widget() == child) order.push_back(kImages);
    }
    return order;
  }

  void Restack(const std::vector<int>& order) {
    for (const int i : order) images[i]->ZOrder(0);
    counter.moved = 0;
  }

  std::vector<forms::Control*> Controls(const std::vector<int>& indexes) {
    std::vector<forms::Control*> controls;
    for (const int i : indexes) controls.push_back(images[i].get());
    return controls;
  }

  FakeClock clock;
  forms::Form form{clock};
  // The images are drawn on the window's surface, under its windowed controls.
  forms::PictureBox windowed{form};
  std::vector<std::unique_ptr<forms::Image>> images;
  MoveCounter counter;
};

// Whatever the stacking and the controls raised, the result is the one ZOrder(0) on each gives: the
// images in front of their kind, the picture box still above them.
TEST_F(StackingTest, EndsAsRaisingEachInTurn) {
  std::mt19937 random(7);
  std::vector<int> all(kImages);
  for (int i = 0; i < kImages; ++i) all[i] = i;
  for (int trial = 0; trial < 500; ++trial) {
    std::vector<int> start = all;
    std::shuffle(start.begin(), start.end(), random);
    std::vector<int> raised = all;
    std::shuffle(raised.begin(), raised.end(), random);
    raised.resize(random() % (kImages + 1));

    Restack(start);
    for (forms::Control* control : Controls(raised)) control->ZOrder(0);
    const std::vector<int> expected = Stacking();
    Restack(start);
    forms::RaiseInOrder(Controls(raised));
    ASSERT_EQ(Stacking(), expected) << "trial " << trial;
  }
}

// Only the widgets out of place move: a hand already in its order under its markers, with one
// widget raised over them since, moves that widget alone; a hand in order at the top, nothing.
TEST_F(StackingTest, MovesOnlyWhatIsOutOfPlace) {
  struct Case {
    const char* name;
    std::vector<int> start;
    std::vector<int> raised;
    int moves;
  };
  const Case kCases[] = {
      {"one widget over the hand and markers", {9, 0, 1, 2, 3, 4, 5, 6, 7, 8, 10, 11}, {0, 1, 2, 3, 4, 5, 6, 7, 8, 10}, 1},
      {"in order at the top", {11, 10, 0, 1, 2, 3, 4, 5, 6, 7, 8, 9}, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9}, 0},
      {"a card a place down, two widgets above", {0, 1, 2, 3, 4, 5, 6, 7, 9, 8, 10, 11}, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9}, 3},
  };
  for (const Case& k : kCases) {
    Restack(k.start);
    forms::RaiseInOrder(Controls(k.raised));
    EXPECT_EQ(counter.moved, k.moves) << k.name;
  }
}

// Controls of different containers are raised each in its own.
TEST_F(StackingTest, ControlsOfTwoContainersAreRaisedEachInTurn) {
  forms::PictureBox box{form};
  forms::Image inBox{box};
  forms::Image other{box};
  Restack({0, 1});
  inBox.ZOrder(0);
  other.ZOrder(0);
  forms::Control* const controls[] = {images[0].get(), &inBox};
  forms::RaiseInOrder(controls);
  EXPECT_EQ(Stacking().back(), kImages);
  EXPECT_EQ(Stacking()[kImages - 1], 0);
  EXPECT_EQ(box.Surface()->children().back(), inBox.widget());
}

}  // namespace
