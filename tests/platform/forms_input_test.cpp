/*
 * Sends made-up Qt mouse and key events to a form's controls and compares the text log their
 * handlers write with an exact list of lines. The fixture sizes the controls and hooks one
 * Recorder to the form and its controls, so a line's leading name tells which of them got the
 * event. Because the whole log is compared, order counts, and an extra event on another watched
 * control fails a test too. The form measures in twips, 15 to a pixel, and the picture box in
 * pixels, so one pixel offset is logged differently by the two.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/forms/form.h"
#include "platform/forms/image.h"
#include "platform/forms/picture_box.h"
#include "platform/forms/text_box.h"
#include "support/event_helpers.h"
#include "support/fake_clock.h"

namespace {

class SampleForm : public forms::Form {
 public:
  explicit SampleForm(platform::Clock& clock) : Form(clock) {}

  // Must stand before onTable, which is constructed with it as its container.
  forms::PictureBox table{*this, forms::kPixelUnits};
  forms::Image onForm{*this};
  forms::Image onTable{table};
  forms::TextBox input{*this};
};

// Records every event of a control as a line.
class Recorder {
 public:
  void Watch(forms::Control& control, const std::string& name) {
    // The outer call fixes the event's word and the inner lambda becomes the handler. The name is
    // copied in, so it outlives the caller's string; the event stays a bare pointer, which the
    // literals passed below allow.
    const auto mouse = [this, name](const char* event) {
      return [this, name, event](int button, int shift, double x, double y) {
        lines.push_back(name + " " + event + " " + std::to_string(button) + " " + std::to_string(shift) +
                        " " + Number(x) + "," + Number(y));
      };
    };
    control.MouseDown = mouse("down");
    control.MouseMove = mouse("move");
    control.MouseUp = mouse("up");
    control.Click = [this, name] { lines.push_back(name + " click"); };
    control.DblClick = [this, name] { lines.push_back(name + " dblclick"); };
    control.KeyDown = [this, name](int keyCode, int shift) {
      lines.push_back(name + " keydown " + std::to_string(keyCode) + " " + std::to_string(shift));
    };
    control.KeyPress = [this, name](int& keyAscii) {
      lines.push_back(name + " keypress " + std::to_string(keyAscii));
    };
  }

  std::vector<std::string> lines;

 private:
  static std::string Number(double value) { return std::to_string(static_cast<int>(value)); }
};

class FormsInputTest : public ::testing::Test {
 protected:
  // Sizes are in the container's units: onForm's 750 twips and onTable's 50 pixels are both 50
  // pixels on the screen.
  void SetUp() override {
    form.Width = 6000;
    form.Height = 6000;
    form.table.Left = 1500;
    form.table.Width = 3000;
    form.table.Height = 3000;
    form.onTable.Width = 50;
    form.onTable.Height = 50;
    form.onForm.Width = 750;
    form.onForm.Height = 750;
    recorder.Watch(form, "form");
    recorder.Watch(form.table, "table");
    recorder.Watch(form.onForm, "image");
    recorder.Watch(form.onTable, "card");
    recorder.Watch(form.input, "input");
  }

  FakeClock clock;
  // Holds a reference to the clock, so the clock is declared first and destroyed last.
  SampleForm form{clock};
  Recorder recorder;
};

using Lines = std::vector<std::string>;

TEST_F(FormsInputTest, PressAndReleaseGiveDownUpAndClickInTheContainersUnits) {
  ClickAt(form.onForm.widget(), {2, 3});
  EXPECT_EQ(recorder.lines, (Lines{"image down 1 0 30,45", "image up 1 0 30,45", "image click"}));
}

TEST_F(FormsInputTest, ContainersReportPositionsInTheirOwnScale) {
  // The table reports in its own pixels although its place is set in the form's twips; the form
  // turns 2,1 into 30,15.
  SendMouse(form.table.widget(), QEvent::MouseMove, {7, 9}, Qt::NoButton);
  SendMouse(form.onTable.widget(), QEvent::MouseMove, {4, 5}, Qt::NoButton);
  SendMouse(form.widget(), QEvent::MouseMove, {2, 1}, Qt::NoButton);
  EXPECT_EQ(recorder.lines, (Lines{"table move 0 0 7,9", "card move 0 0 4,5", "form move 0 0 30,15"}));
}

TEST_F(FormsInputTest, ButtonsAndShiftKeysHaveTheirOldNumbers) {
  // Shift counts 1, Ctrl 2 and Alt 4, added together: Shift with Ctrl gives 3. The right button is
  // 2 and the middle one 4.
  SendMouse(form.onForm.widget(), QEvent::MouseButtonPress, {0, 0}, Qt::RightButton,
            Qt::ShiftModifier | Qt::ControlModifier);
  SendMouse(form.onForm.widget(), QEvent::MouseButtonPress, {0, 0}, Qt::MiddleButton, Qt::AltModifier);
  SendMouse(form.onForm.widget(), QEvent::MouseMove, {0, 0}, Qt::LeftButton);
  EXPECT_EQ(recorder.lines, (Lines{"image down 2 3 0,0", "image down 4 4 0,0", "image move 1 0 0,0"}));
}

TEST_F(FormsInputTest, ReleaseOutsideTheControlIsNoClick) {
  SendMouse(form.onForm.widget(), QEvent::MouseButtonPress, {1, 1});
  // The image is 50 pixels wide, so 60 lies outside it. It still gets the release, at 60 x 15 =
  // 900, but no click follows.
  SendMouse(form.onForm.widget(), QEvent::MouseButtonRelease, {60, 1});
  EXPECT_EQ(recorder.lines, (Lines{"image down 1 0 15,15", "image up 1 0 900,15"}));
}

TEST_F(FormsInputTest, DoubleClickGivesTheOldOrderOfEvents) {
  // The second press arrives as dblclick in place of another down, and its release gives an up
  // without a second click.
  DoubleClickAt(form.onForm.widget(), {0, 0});
  EXPECT_EQ(recorder.lines, (Lines{"image down 1 0 0,0", "image up 1 0 0,0", "image click", "image dblclick",
                                   "image up 1 0 0,0"}));
}

TEST_F(FormsInputTest, DisabledControlRaisesNothingAndItsContainerGetsTheInput) {
  form.onTable.Enabled = false;
  ClickAt(form.onTable.widget(), {1, 1});
  EXPECT_EQ(recorder.lines, (Lines{"table down 1 0 1,1", "table up 1 0 1,1", "table click"}));
}

TEST_F(FormsInputTest, KeysGiveKeyDownAndTypingKeysKeyPress) {
  SendKey(form.input.widget(), Qt::Key_F1);
  SendKey(form.input.widget(), Qt::Key_A, "a");
  SendKey(form.input.widget(), Qt::Key_C, "C", Qt::AltModifier | Qt::ShiftModifier);
  SendKey(form.input.widget(), Qt::Key_Return, "\r");
  SendKey(form.input.widget(), Qt::Key_Backspace, "\b");
  // KeyDown carries the key's code and KeyPress the character: A gives 65, then 97 for "a". F1
  // types nothing, so it has no keypress line.
  const Lines want = {"input keydown 112 0", "input keydown 65 0", "input keypress 97",
                      "input keydown 67 5",  "input keypress 67",  "input keydown 13 0",
                      "input keypress 13",   "input keydown 8 0",  "input keypress 8"};
  EXPECT_EQ(recorder.lines, want);  // and nothing reaches the window's own key events
}

TEST_F(FormsInputTest, KeyAsciiSetToZeroSwallowsTheKey) {
  // Replaces the recorder's handler. The code is passed by reference, so what the handler leaves
  // in it decides whether the character reaches the text.
  form.input.KeyPress = [](int& keyAscii) {
    if (keyAscii == 'x') keyAscii = 0;
  };
  SendKey(form.input.widget(), Qt::Key_X, "x");
  SendKey(form.input.widget(), Qt::Key_Y, "y");
  EXPECT_EQ(form.input.Text.value(), "y");
}

TEST_F(FormsInputTest, PictureBoxTakesTheKeysItIsGiven) {
  SendKey(form.table.widget(), Qt::Key_Escape);
  EXPECT_EQ(recorder.lines, (Lines{"table keydown 27 0", "table keypress 27"}));
}

}  // namespace
