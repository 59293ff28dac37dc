#include "platform/forms/stacking.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QEvent>
#include <QWidget>
#include <algorithm>
#include <memory>
#include <random>
#include <string>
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

// A container's stacking after steps that make, restack, hide, move away and destroy its controls:
// each step on its own gives what ZOrder gives when every image is brought to the front in turn,
// whatever the steps before it left known about the windowed controls.
class StackingStepsTest : public ::testing::Test {
 protected:
  enum class Op { AddImage, AddBox, RaiseImage, RaiseBox, LowerBox, HideBox, MoveBoxAway, BringBoxBack, DestroyBox, RaiseAllImages, RaiseAllBoxes };
  struct Step {
    Op op;
    int index = 0;
  };

  void Run(const Step& step) {
    switch (step.op) {
      case Op::AddImage:
        images.push_back(std::make_unique<forms::Image>(form));
        ExpectInFront(images.back()->widget());
        break;
      case Op::AddBox:
        boxes.push_back(std::make_unique<forms::PictureBox>(form));
        ExpectInFront(boxes.back()->widget());
        break;
      case Op::RaiseImage:
        images[step.index]->ZOrder(0);
        ExpectInFront(images[step.index]->widget());
        break;
      case Op::RaiseBox:
        boxes[step.index]->ZOrder(0);
        ExpectInFront(boxes[step.index]->widget());
        break;
      case Op::LowerBox:
        boxes[step.index]->ZOrder(1);
        Remove(boxes[step.index]->widget());
        expected.insert(expected.begin() + DrawnCount(), boxes[step.index]->widget());
        break;
      case Op::HideBox:
        boxes[step.index]->Visible = false;
        break;
      case Op::MoveBoxAway:
        boxes[step.index]->widget()->setParent(away.Surface());
        Remove(boxes[step.index]->widget());
        break;
      case Op::BringBoxBack:
        boxes[step.index]->widget()->setParent(form.Surface());
        boxes[step.index]->widget()->show();
        ExpectInFront(boxes[step.index]->widget());
        break;
      case Op::DestroyBox:
        Remove(boxes[step.index]->widget());
        boxes[step.index].reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        break;
      case Op::RaiseAllImages:
        RaiseTogether(images);
        break;
      case Op::RaiseAllBoxes:
        RaiseTogether(boxes);
        break;
    }
  }

  // The form's children that the steps made, bottom first.
  std::vector<QWidget*> Stacking() const {
    std::vector<QWidget*> order;
    for (QObject* child : form.Surface()->children()) {
      if (std::find(expected.begin(), expected.end(), child) != expected.end()) order.push_back(static_cast<QWidget*>(child));
    }
    return order;
  }

  FakeClock clock;
  forms::Form form{clock};
  forms::Form away{clock};
  std::vector<std::unique_ptr<forms::Image>> images;
  std::vector<std::unique_ptr<forms::PictureBox>> boxes;
  std::vector<QWidget*> expected;  // bottom first

 private:
  void Remove(QWidget* widget) {
    expected.erase(std::find(expected.begin(), expected.end(), widget));
  }
  std::ptrdiff_t DrawnCount() const {
    return std::count_if(expected.begin(), expected.end(), [](QWidget* w) { return forms::DrawnOnContainer(*w); });
  }
  // In front of its kind: an image under every windowed control, a windowed control on top.
  void ExpectInFront(QWidget* widget) {
    if (std::find(expected.begin(), expected.end(), widget) != expected.end()) Remove(widget);
    expected.insert(forms::DrawnOnContainer(*widget) ? expected.begin() + DrawnCount() : expected.end(), widget);
  }
  template <typename Controls>
  void RaiseTogether(const Controls& all) {
    std::vector<forms::Control*> controls;
    for (const auto& control : all) {
      controls.push_back(control.get());
      ExpectInFront(control->widget());
    }
    forms::RaiseInOrder(controls);
  }
};

TEST_F(StackingStepsTest, EachStepStacksAsRaisingEachInTurn) {
  using enum Op;
  struct Case {
    const char* name;
    std::vector<Step> steps;
  };
  const Case kCases[] = {
      {"the lowest box destroyed",
       {{AddBox}, {AddBox}, {AddImage}, {AddImage}, {LowerBox, 1}, {RaiseImage, 0}, {DestroyBox, 1}, {RaiseImage, 1}, {RaiseImage, 0}}},
      {"a box made where there was none", {{AddImage}, {AddImage}, {RaiseImage, 0}, {AddBox}, {RaiseImage, 1}, {RaiseImage, 0}}},
      {"the lowest box brought to the front",
       {{AddBox}, {AddBox}, {AddImage}, {AddImage}, {RaiseImage, 0}, {RaiseBox, 0}, {RaiseImage, 1}}},
      {"the only box brought to the front", {{AddImage}, {RaiseImage, 0}, {AddBox}, {RaiseBox, 0}, {RaiseImage, 0}}},
      {"a box sent to the back", {{AddBox}, {AddBox}, {AddImage}, {RaiseImage, 0}, {LowerBox, 1}, {RaiseImage, 0}}},
      {"the lowest box moved away and back",
       {{AddBox}, {AddBox}, {AddImage}, {RaiseImage, 0}, {MoveBoxAway, 0}, {RaiseImage, 0}, {BringBoxBack, 0}, {RaiseImage, 0}}},
      {"the only box moved away", {{AddBox}, {AddImage}, {AddImage}, {RaiseImage, 0}, {MoveBoxAway, 0}, {RaiseImage, 1}, {RaiseImage, 0}}},
      {"a hidden box", {{AddBox}, {AddImage}, {HideBox, 0}, {RaiseImage, 0}, {AddImage}, {RaiseImage, 0}}},
      {"images raised together",
       {{AddBox}, {AddImage}, {AddImage}, {AddImage}, {RaiseAllImages}, {RaiseBox, 0}, {AddBox}, {LowerBox, 1}, {RaiseAllImages}, {DestroyBox, 1}, {RaiseAllImages}}},
      {"boxes raised together", {{AddBox}, {AddBox}, {AddImage}, {LowerBox, 1}, {RaiseImage, 0}, {RaiseAllBoxes}, {RaiseImage, 0}}},
  };
  for (const Case& k : kCases) {
    images.clear();
    boxes.clear();
    expected.clear();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    for (std::size_t i = 0; i < k.steps.size(); ++i) {
      Run(k.steps[i]);
      ASSERT_EQ(Stacking(), expected) << k.name << ", step " << i;
    }
  }
}

}  // namespace
