#include <gtest/gtest.h>

#include <QPixmap>
#include <stdexcept>
#include <vector>

#include "platform/forms/control_array.h"
#include "platform/forms/form.h"
#include "platform/forms/image.h"
#include "platform/forms/label.h"
#include "platform/forms/picture_box.h"
#include "platform/forms/timer.h"
#include "support/event_helpers.h"
#include "support/fake_clock.h"
#include "support/qt_printers.h"

namespace {

class ArrayForm : public forms::Form {
 public:
  explicit ArrayForm(platform::Clock& clock) : Form(clock) {}

  forms::PictureBox table{*this, forms::kPixelUnits};
  forms::ControlArray<forms::Image> Operation{table, 0, 5};
  forms::ControlArray<forms::Label> Speak{table, 1, 4};
  forms::ControlArray<forms::Timer> Ticks{*this, 0, 0};
};

class FormsControlArrayTest : public ::testing::Test {
 protected:
  FakeClock clock;
  ArrayForm form{clock};
};

TEST_F(FormsControlArrayTest, DesignElementsExistByTheirIndices) {
  EXPECT_EQ(form.Speak.LBound(), 1);
  EXPECT_EQ(form.Speak.UBound(), 4);
  EXPECT_EQ(form.Speak.Count(), 4);
  EXPECT_TRUE(form.Speak.Exists(1));
  EXPECT_FALSE(form.Speak.Exists(0));
  EXPECT_THROW(form.Speak[0], std::out_of_range);
  EXPECT_THROW(form.Operation[6], std::out_of_range);
  form.Operation[0].Visible = false;
  EXPECT_TRUE(form.Operation[0].widget()->isHidden());
  EXPECT_FALSE(form.Operation[1].widget()->isHidden());
}

TEST_F(FormsControlArrayTest, LoadCopiesTheLowestElementExceptVisibilityAndStartsHidden) {
  forms::Label& model = form.Speak[1];
  model.Left = 12;
  model.Top = 34;
  model.Width = 56;
  model.Height = 78;
  model.Caption = "还剩5张";
  model.ForeColor = forms::RGB(255, 0, 0);
  model.FontName = "宋体";
  model.FontSize = 13;
  model.FontBold = true;
  model.Tag = "t";
  model.Enabled = false;
  form.Speak[2].Caption = "not the model";

  forms::Label& loaded = form.Speak.Load(5);
  EXPECT_FALSE(loaded.Visible);
  EXPECT_EQ(loaded.widget()->geometry(), QRect(12, 34, 56, 78));
  EXPECT_EQ(loaded.Caption.value(), "还剩5张");
  EXPECT_EQ(loaded.ForeColor.value(), forms::RGB(255, 0, 0));
  EXPECT_EQ(loaded.FontName.value(), "宋体");
  EXPECT_EQ(loaded.widget()->font().family(), model.widget()->font().family());
  EXPECT_DOUBLE_EQ(loaded.FontSize.value(), 13);
  EXPECT_TRUE(loaded.FontBold);
  EXPECT_EQ(loaded.Tag.value(), "t");
  EXPECT_FALSE(loaded.Enabled);
  EXPECT_EQ(form.Speak.UBound(), 5);
}

TEST_F(FormsControlArrayTest, LoadedImageCopiesPictureStretchAndSize) {
  QPixmap picture(30, 40);
  picture.fill(Qt::blue);
  form.Operation[0].Stretch = true;
  form.Operation[0].Picture = picture;
  form.Operation[0].Width = 60;
  form.Operation[0].Height = 20;
  forms::Image& loaded = form.Operation.Load(6);
  EXPECT_TRUE(loaded.Stretch);
  EXPECT_EQ(loaded.Picture.value().size(), QSize(30, 40));
  EXPECT_EQ(loaded.widget()->size(), QSize(60, 20));
}

TEST_F(FormsControlArrayTest, OnlyLoadedElementsUnloadAndAnExistingOneDoesNotLoadTwice) {
  EXPECT_THROW(form.Operation.Load(5), std::logic_error);
  EXPECT_THROW(form.Operation.Unload(5), std::logic_error);
  EXPECT_THROW(form.Operation.Unload(9), std::out_of_range);
  form.Operation.Load(9);
  form.Operation.Unload(9);
  EXPECT_FALSE(form.Operation.Exists(9));
  EXPECT_EQ(form.Operation.UBound(), 5);
  form.Operation.Load(9);
  EXPECT_TRUE(form.Operation.Exists(9));
}

TEST_F(FormsControlArrayTest, EventsOfEveryElementCarryItsIndex) {
  std::vector<int> clicked;
  std::vector<int> moved;
  form.Operation.Click = [&](int index) { clicked.push_back(index); };
  form.Operation.MouseMove = [&](int index, int, int, double x, double) {
    moved.push_back(index * 100 + static_cast<int>(x));
  };
  form.Operation.Load(7);
  for (int index : {2, 7}) {
    form.Operation[index].Width = 10;
    form.Operation[index].Height = 10;
    form.Operation[index].Visible = true;
  }
  ClickAt(form.Operation[2].widget(), {1, 1});
  ClickAt(form.Operation[7].widget(), {1, 1});
  SendMouse(form.Operation[7].widget(), QEvent::MouseMove, {3, 0}, Qt::NoButton);
  EXPECT_EQ(clicked, (std::vector<int>{2, 7}));
  EXPECT_EQ(moved, (std::vector<int>{703}));
}

TEST_F(FormsControlArrayTest, AnElementMayUnloadItselfInItsOwnEvent) {
  form.Operation.Load(8);
  form.Operation[8].Width = 10;
  form.Operation[8].Height = 10;
  form.Operation[8].Visible = true;
  form.Operation.Click = [&](int index) { form.Operation.Unload(index); };
  ClickAt(form.Operation[8].widget(), {1, 1});
  EXPECT_FALSE(form.Operation.Exists(8));
}

TEST_F(FormsControlArrayTest, TimerArrayFiresWithTheIndex) {
  std::vector<int> fired;
  form.Ticks.OnTimer = [&](int index) { fired.push_back(index); };
  form.Ticks[0].Interval = 100;
  form.Ticks.Load(3).Interval = 30;
  clock.Advance(100);
  EXPECT_EQ(fired, (std::vector<int>{3, 3, 3, 0}));
}

}  // namespace
