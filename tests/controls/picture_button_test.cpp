/*
 * Drives a picture button, and briefly a captioned picture control, through mouse events and
 * property changes, then reads the pixels they painted. The fixture shows the button on a form,
 * logs its events in order and gives each state a picture of its own colour, so one pixel in the
 * middle tells which is drawn. Captions are checked by the columns that hold ink, because their
 * exact pixels depend on the fonts present.
 */
#include "controls/picture_button.h"

#include <gtest/gtest.h>

#include <QPainter>

#include "controls/caption_picture.h"
#include "platform/forms/form.h"
#include "support/event_helpers.h"
#include "support/fake_clock.h"
#include "support/qt_messages.h"

namespace {

// A picture of one colour with a white border, which is transparent.
QPixmap Picture(QColor colour) {
  QImage image(20, 10, QImage::Format_RGB32);
  image.fill(Qt::white);
  // The painter is a temporary that ends with this statement, before the image is read for the
  // pixmap.
  QPainter(&image).fillRect(2, 2, 16, 6, colour);
  return QPixmap::fromImage(image);
}

QRgb Middle(const QImage& image) {
  return image.pixel(image.width() / 2, image.height() / 2);
}

class PictureButtonTest : public ::testing::Test {
 protected:
  PictureButtonTest() {
    form.Show();
    button.Move(10, 10, 40, 20);
    button.MouseDown = [this](int, int, double, double) { log.push_back("down"); };
    button.MouseMove = [this](int, int, double, double) { log.push_back("move"); };
    button.ItemSelected = [this] { log.push_back("selected"); };
  }

  // refresh comes last so that the pictures set before it are painted.
  void SetUpPictures(bool withOver = true) {
    button.init();
    button.MouseOriPic = Picture(Qt::red);
    if (withOver) button.MouseInPic = Picture(Qt::green);
    button.iSelectPic = Picture(Qt::blue);
    button.iNotPic = Picture(Qt::gray);
    button.refresh();
  }

  // The columns of the button that hold anything drawn.
  std::vector<int> InkColumns() const {
    // Each column is entered once, from left to right, so front and back are the edges of the ink;
    // the list is empty when nothing was drawn.
    std::vector<int> columns;
    const QImage& p = button.Painted();
    for (int x = 0; x < p.width(); ++x) {
      for (int y = 0; y < p.height(); ++y) {
        if (qAlpha(p.pixel(x, y)) != 0) {
          columns.push_back(x);
          break;
        }
      }
    }
    return columns;
  }

  // Declaration order matters: the form is built on the clock and the button on the form, and they
  // are destroyed in reverse.
  FakeClock clock;
  forms::Form form{clock, forms::kPixelUnits};
  controls::inode_pic button{form};
  std::vector<std::string> log;
};

TEST_F(PictureButtonTest, MouseOverAndPressChangeTheStateAfterTheEvents) {
  SetUpPictures();
  EXPECT_EQ(Middle(button.Painted()), QColor(Qt::red).rgb());
  SendMouse(button.widget(), QEvent::MouseMove, {20, 10}, Qt::NoButton);
  // State 0 is normal, 1 is mouse over and 2 is selected. MouseOut takes 1 back to 0 but leaves 2
  // alone.
  EXPECT_EQ(button.iState, 1);
  EXPECT_EQ(Middle(button.Painted()), QColor(Qt::green).rgb());
  SendMouse(button.widget(), QEvent::MouseButtonPress, {20, 10});
  EXPECT_EQ(button.iState, 2);
  EXPECT_EQ(log, (std::vector<std::string>{"move", "down", "selected"}));
  // Pressing again keeps state 2 and still reports the selection.
  SendMouse(button.widget(), QEvent::MouseButtonRelease, {20, 10});
  SendMouse(button.widget(), QEvent::MouseButtonPress, {20, 10});
  EXPECT_EQ(button.iState, 2);
  EXPECT_EQ(log.back(), "selected");
  button.MouseOut();
  EXPECT_EQ(button.iState, 2) << "only a set of iState leaves state 2";
  button.iState = 1;
  button.MouseOut();
  EXPECT_EQ(button.iState, 0);
}

TEST_F(PictureButtonTest, WithoutAMouseOverPictureItStaysNormal) {
  SetUpPictures(false);
  SendMouse(button.widget(), QEvent::MouseMove, {20, 10}, Qt::NoButton);
  EXPECT_EQ(button.iState, 0);
}

TEST_F(PictureButtonTest, ADisabledButtonShowsItsDisabledPictureAndRaisesNothing) {
  SetUpPictures();
  button.Enabled = false;
  EXPECT_EQ(Middle(button.Painted()), QColor(Qt::gray).rgb());
  // The selection is tried directly and through a press, as both ways must stay silent.
  button.SelectItem();
  SendMouse(button.widget(), QEvent::MouseButtonPress, {20, 10});
  EXPECT_TRUE(log.empty());
  EXPECT_EQ(button.iState, 0);
}

TEST_F(PictureButtonTest, WhitePartsAreTransparent) {
  SetUpPictures();
  EXPECT_EQ(qAlpha(button.Painted().pixel(0, 0)), 0);
  // The mask also decides where the widget takes the mouse, so clicks on the white parts go past
  // it.
  EXPECT_FALSE(button.widget()->mask().contains(QPoint(0, 0)));
  EXPECT_TRUE(button.widget()->mask().contains(QPoint(20, 10)));
}

TEST_F(PictureButtonTest, CaptionNeedsAFontNameAndFollowsItsStyle) {
  button.iCaption = "Go";
  EXPECT_EQ(button.iCaption.value(), "Go");
  EXPECT_TRUE(InkColumns().empty()) << "no font name right after creation";
  button.init();
  EXPECT_EQ(button.iFont(), "宋体");
  button.iCaption = "Go";
  const std::vector<int> centred = InkColumns();
  ASSERT_FALSE(centred.empty());
  EXPECT_GT(centred.front(), 5);
  // Style 0 puts the caption at the left edge, but the ink still starts past column 5 until
  // refresh repaints it.
  button.istyle = "0";
  button.iColor = 0xFF;  // shown from the next repaint
  EXPECT_GT(InkColumns().front(), 5);
  button.refresh();
  EXPECT_LE(InkColumns().front(), 2);
}

// The tournament list's title tab and the match button: a caption too wide for its size shrinks to
// fit inside the button's frame instead of being cut at both edges, and a caption that fits keeps
// its size.
TEST_F(PictureButtonTest, ACaptionTooWideForTheButtonShrinksToFit) {
  const struct {
    int width, height;
    const char* caption;
  } kButtons[] = {{85, 32, "PelsaTolvek"}, {95, 36, "Tolvek翡翠赛"}};
  for (const auto& k : kButtons) {
    button.Move(10, 10, k.width, k.height);
    button.init();
    // Must come before the caption, whose assignment is what repaints.
    button.iFontSize = 12;  // shown from the next repaint
    button.iCaption = QString::fromUtf8(k.caption);
    const std::vector<int> ink = InkColumns();
    ASSERT_FALSE(ink.empty()) << k.caption;
    // Three columns stay free on each side: at width 85 the ink must lie within 3 to 81.
    EXPECT_GE(ink.front(), 3) << k.caption;
    EXPECT_LE(ink.back(), k.width - 4) << k.caption;
  }
  button.iCaption = "Go";
  // The button is still 95 wide with size 12. Ink wider than at size 6 shows that the shrinking of
  // the long captions did not carry over.
  const std::vector<int> shortCaption = InkColumns();
  button.iFontSize = 6;
  button.refresh();
  EXPECT_GT(shortCaption.back() - shortCaption.front(), InkColumns().back() - InkColumns().front())
      << "a caption that fits keeps its size";
}

// A button whose picture could not be read has no size; its caption has nothing to be drawn on.
TEST_F(PictureButtonTest, AButtonWithoutSizeTakesItsCaptionWithoutDrawing) {
  button.Move(10, 10, 0, 0);
  button.init();
  // Created before the caption is set: painting on an image without size makes Qt print a warning,
  // which would land in this list.
  const QtMessages messages;
  button.iCaption = "Go";
  button.refresh();
  EXPECT_EQ(button.iCaption.value(), "Go");
  EXPECT_TRUE(messages.list.isEmpty()) << messages.list.join('\n').toStdString();
}

TEST(CaptionPicture, FontSizeIsClampedAndThePictureSizesTheControl) {
  FakeClock clock;
  forms::Form form{clock, forms::kPixelUnits};
  controls::iPic picture{form};
  picture.FontSize = 30;
  EXPECT_EQ(picture.FontSize, 12);
  picture.FontSize = 2;
  EXPECT_EQ(picture.FontSize, 8);
  picture.BackPic = Picture(Qt::red);
  EXPECT_EQ(picture.Width, 20);
  EXPECT_EQ(picture.Height, 10);
  EXPECT_EQ(Middle(picture.Painted()), QColor(Qt::red).rgb());
  picture.text = "8";
  // QImage counts images of different formats as unequal, so without the conversion this could
  // pass with no caption drawn.
  EXPECT_NE(picture.Painted(),
            Picture(Qt::red).toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied));
}

}  // namespace
