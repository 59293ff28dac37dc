/*
 * Tests the rules window: the text it takes from a GBK file, its layout, its close button and
 * dragging it by its surface. The window reads the file when it is created and keeps that text
 * while it is hidden and shown again, so a test must write the file before the first Get. Cases
 * that need another file or a fresh position build their own scene instead of using the fixture's.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <optional>

#include "platform/text/gbk_codec.h"
#include "support/rules_fixture.h"
#include "support/event_helpers.h"
#include "support/font_check.h"
#include "support/picture_check.h"

namespace mainwindow {
namespace {

using platform::text::EncodeGbk;

class RulesWindowTest : public ::testing::Test, public RulesScene {
 protected:
  bool ShowsPicture(const forms::PictureTarget& target, int id) {
    // The leading colons are needed: without them the name would find this member, not the free
    // function.
    return ::ShowsPicture(pictures, target, id);
  }
};

TEST_F(RulesWindowTest, TheTextIsTheWholeFileInGbk) {
  enum class Kind { File, Missing, Folder };
  struct Case {
    const char* name;
    Kind kind;
    std::string bytes;
    QString want;
  };
  // Line breaks of two characters in the file come out as one. The two characters of the last case
  // take four bytes in GBK; cut to three, the second has lost its half and becomes the replacement
  // character. A missing file or a folder gives an empty text and still a normal window.
  const Case kCases[] = {
      {"Chinese with line breaks", Kind::File,
       EncodeGbk("一、每局五人。\r\n二、炸弹大于顺子。\r\n\r\n三、先出完者胜"),
       QStringLiteral("一、每局五人。\n二、炸弹大于顺子。\n\n三、先出完者胜")},
      {"plain line ends", Kind::File, "a\nb\n", QStringLiteral("a\nb\n")},
      {"empty file", Kind::File, "", QString()},
      {"no file", Kind::Missing, "", QString()},
      {"a folder in its place", Kind::Folder, "", QString()},
      {"a cut double-byte character", Kind::File, EncodeGbk("规则").substr(0, 3), QStringLiteral("规\uFFFD")},
  };
  for (const Case& k : kCases) {
    SCOPED_TRACE(k.name);
    RulesScene s;
    if (k.kind == Kind::File) s.WriteRules(k.bytes);
    if (k.kind == Kind::Folder) std::filesystem::create_directory(s.context.programFolder / "rule.ini");
    RulesForm& f = s.rule.Get();
    EXPECT_EQ(f.Label2.Caption.value(), k.want);
    EXPECT_EQ(f.Caption.value(), "规则");
    EXPECT_EQ(f.WindowState.value(), forms::WindowState::Normal);
    EXPECT_EQ(f.Image_close.Tag.value(), "0");
  }
}

TEST_F(RulesWindowTest, LayoutInTwips) {
  RulesForm& f = rule.Get();
  // At 15 twips a pixel the window is 345 by 537 pixels and the close button 21 by 21.
  EXPECT_DOUBLE_EQ(f.Width, 5175);
  EXPECT_DOUBLE_EQ(f.Height, 8055);
  EXPECT_DOUBLE_EQ(f.Label2.Left, 240);
  EXPECT_DOUBLE_EQ(f.Label2.Top, 840);
  EXPECT_DOUBLE_EQ(f.Label2.Width, 4650);
  EXPECT_DOUBLE_EQ(f.Label2.Height, 7020);
  EXPECT_TRUE(ShowsDesignFont(f.Label2, "宋体", 12));
  EXPECT_DOUBLE_EQ(f.Image_close.Left, 4660);
  EXPECT_DOUBLE_EQ(f.Image_close.Top, 170);
  EXPECT_DOUBLE_EQ(f.Image_close.Width, 315);
  EXPECT_DOUBLE_EQ(f.Image_close.Height, 315);
  EXPECT_TRUE(ShowsPicture(f.Image_close, 918));
}

TEST_F(RulesWindowTest, TheFileIsReadOnlyWhenTheWindowIsCreated) {
  WriteRules(EncodeGbk("旧规则"));
  RulesForm& f = rule.Get();
  f.Visible = true;
  WriteRules(EncodeGbk("新规则"));
  ClickAt(f.Image_close.widget(), {3, 3});
  EXPECT_FALSE(f.Visible);
  // The close button only hides the window, so the next Get returns the same one with the old
  // text.
  ASSERT_TRUE(rule.Loaded());
  rule.Get().Visible = true;
  EXPECT_EQ(rule.Get().Label2.Caption.value(), "旧规则");

  // Unloading drops the window; the following Get creates a new one, which reads the file again.
  rule.Unload();
  EXPECT_EQ(rule.Get().Label2.Caption.value(), "新规则");
}

TEST_F(RulesWindowTest, TheCloseButtonShowsItsHoverPictureUntilThePointerLeaves) {
  RulesForm& f = rule.Get();
  SendMouse(f.Image_close.widget(), QEvent::MouseMove, {3, 3}, Qt::NoButton);
  EXPECT_TRUE(ShowsPicture(f.Image_close, 919));
  EXPECT_EQ(f.Image_close.Tag.value(), "1");
  // The button gets no leave event here: a pointer move over the form itself puts the normal
  // picture back.
  SendMouse(f.widget(), QEvent::MouseMove, {100, 200}, Qt::NoButton);
  EXPECT_TRUE(ShowsPicture(f.Image_close, 918));
  EXPECT_EQ(f.Image_close.Tag.value(), "0");
}

TEST_F(RulesWindowTest, OnlyALeftPressOnTheSurfaceDragsTheWindow) {
  struct Case {
    const char* name;
    Qt::MouseButton button;
    bool onLabel;
    bool moves;
  };
  const Case kCases[] = {{"left button on the surface", Qt::LeftButton, false, true},
                         {"right button on the surface", Qt::RightButton, false, false},
                         {"left button on the text", Qt::LeftButton, true, false}};
  for (const Case& k : kCases) {
    SCOPED_TRACE(k.name);
    RulesScene s;
    RulesForm& f = s.rule.Get();
    f.Move(1500, 1500);
    f.Visible = true;
    // The text covers part of the surface but is a control of its own, so a press on it must not
    // start a drag.
    QWidget* pressed = k.onLabel ? f.Label2.widget() : f.widget();
    SendMouse(pressed, QEvent::MouseButtonPress, {10, 10}, k.button);
    SendMouse(pressed, QEvent::MouseMove, {40, 25}, k.button);
    SendMouse(pressed, QEvent::MouseButtonRelease, {40, 25}, k.button);
    // The pointer goes 30 pixels right and 15 down, which at 15 twips a pixel moves the window
    // from 1500 to 1950 and 1725.
    EXPECT_DOUBLE_EQ(f.Left, k.moves ? 1500 + 30 * 15 : 1500);
    EXPECT_DOUBLE_EQ(f.Top, k.moves ? 1500 + 15 * 15 : 1500);

    SendMouse(f.widget(), QEvent::MouseMove, {90, 90}, Qt::LeftButton);  // the drag ended with the release
    EXPECT_DOUBLE_EQ(f.Left, k.moves ? 1950 : 1500);
  }
}

TEST_F(RulesWindowTest, ADragWhoseReleaseWasLostEndsWhenTheWindowHides) {
  RulesForm& f = rule.Get();
  f.Move(1500, 1500);
  f.Visible = true;
  SendMouse(f.widget(), QEvent::MouseButtonPress, {10, 10});
  // Hiding has to end the drag. If it went on, the move below would take the window to 1950 and
  // 1725 although no new press came.
  f.Visible = false;
  f.Visible = true;
  SendMouse(f.widget(), QEvent::MouseMove, {40, 25}, Qt::LeftButton);
  EXPECT_DOUBLE_EQ(f.Left, 1500);
  EXPECT_DOUBLE_EQ(f.Top, 1500);
}

}  // namespace
}  // namespace mainwindow
