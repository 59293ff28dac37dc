#include <gtest/gtest.h>

#include <QApplication>
#include <QCoreApplication>
#include <QFontDatabase>
#include <QFontInfo>
#include <QImage>
#include <QLabel>
#include <QLoggingCategory>
#include <QPaintEvent>
#include <QPainter>
#include <QPixmap>
#include <QProxyStyle>
#include <QScrollBar>
#include <QStyleFactory>
#include <algorithm>
#include <functional>
#include <vector>

#include "platform/forms/control_array.h"
#include "platform/forms/font_faces.h"
#include "platform/forms/form.h"
#include "platform/forms/image.h"
#include "platform/forms/label.h"
#include "platform/forms/list_box.h"
#include "platform/forms/picture_box.h"
#include "platform/forms/text_box.h"
#include "support/event_helpers.h"
#include "support/fake_clock.h"
#include "support/qt_messages.h"
#include "support/qt_printers.h"

namespace {

// A window in twips with a table surface in design pixels, as the table window has.
class SampleForm : public forms::Form {
 public:
  explicit SampleForm(platform::Clock& clock) : Form(clock) {}

  forms::PictureBox table{*this, forms::kPixelUnits};
  forms::Label caption{*this};
  forms::Image card{table};
  forms::ListBox lines{table};
  forms::TextBox input{*this};
};

QPixmap Pixmap(int width, int height) {
  QPixmap pixmap(width, height);
  pixmap.fill(Qt::red);
  return pixmap;
}

class FormsControlsTest : public ::testing::Test {
 protected:
  FakeClock clock;
  SampleForm form{clock};
};

TEST_F(FormsControlsTest, PositionsAreInTheContainersUnitsAndReadBackAsWritten) {
  struct Case {
    const char* name;
    forms::Control& control;
    double left, top, width, height;
    QRect pixels;
  };
  const Case kCases[] = {
      {"form on the screen, twips", form, 1500, 300, 15600, 11940, {100, 20, 1040, 796}},
      {"label on the form, twips", form.caption, 100, 1000, 2250, 240, {7, 67, 150, 16}},
      {"surface on the form, twips", form.table, 120, 300, 15360, 11520, {8, 20, 1024, 768}},
      {"card on the surface, pixels", form.card, 10.4, 546 * 0.78125, 71 * 0.78125, 96, {10, 427, 55, 96}},
  };
  for (const Case& c : kCases) {
    c.control.Left = c.left;
    c.control.Top = c.top;
    c.control.Width = c.width;
    c.control.Height = c.height;
    EXPECT_EQ(c.control.widget()->geometry().topLeft(), c.pixels.topLeft()) << c.name;
    EXPECT_EQ(c.control.widget()->size(), c.pixels.size()) << c.name;
    EXPECT_DOUBLE_EQ(c.control.Left.value(), c.left) << c.name;
    EXPECT_DOUBLE_EQ(c.control.Top.value(), c.top) << c.name;
    EXPECT_DOUBLE_EQ(c.control.Width.value(), c.width) << c.name;
    EXPECT_DOUBLE_EQ(c.control.Height.value(), c.height) << c.name;
  }
}

TEST_F(FormsControlsTest, MoveSetsThePositionAndTheSizeWhereGiven) {
  form.card.Move(10, 20, 30, 40);
  EXPECT_EQ(form.card.widget()->geometry(), QRect(10, 20, 30, 40));
  form.card.Move(5, 6);
  EXPECT_EQ(form.card.widget()->geometry(), QRect(5, 6, 30, 40));
  form.card.Move(7, 8, 9);
  EXPECT_EQ(form.card.widget()->geometry(), QRect(7, 8, 9, 40));
  EXPECT_DOUBLE_EQ(form.card.Width.value(), 9);
  EXPECT_DOUBLE_EQ(form.card.Height.value(), 40);
}

TEST_F(FormsControlsTest, PositionFollowsTheWidgetWhenSomethingElseMovesIt) {
  form.caption.Left = 100;
  form.caption.widget()->move(20, 3);
  EXPECT_DOUBLE_EQ(form.caption.Left.value(), 300);
  EXPECT_DOUBLE_EQ(form.caption.Top.value(), 45);
}

TEST_F(FormsControlsTest, OneControlsPropertyAssignsToAnothersAsAValue) {
  form.card.Left = 33;
  form.card.Top = form.card.Left;
  form.card.Left = 1;
  EXPECT_DOUBLE_EQ(form.card.Top.value(), 33);
}

TEST_F(FormsControlsTest, VisibleEnabledAndZOrderWriteThroughToTheWidget) {
  form.card.Visible = false;
  EXPECT_TRUE(form.card.widget()->isHidden());
  form.card.Visible = true;
  EXPECT_FALSE(form.card.widget()->isHidden());
  EXPECT_TRUE(form.card.Visible);

  // A control keeps its own Enabled while its container greys it out.
  form.table.Enabled = false;
  EXPECT_FALSE(form.card.widget()->isEnabled());
  EXPECT_TRUE(form.card.Enabled);
  EXPECT_FALSE(form.table.Enabled);
  form.card.Enabled = false;
  form.table.Enabled = true;
  EXPECT_FALSE(form.card.widget()->isEnabled());

}

// What the pointer finds at a point of the container: the front-most control there.
QWidget* FrontAt(forms::PictureBox& container, QPoint at) {
  return container.widget()->childAt(at);
}

// Images and labels are drawn on their container's own surface, so every windowed control of that
// container lies above them, whatever order they were made or brought to the front in; ZOrder orders
// a control among its own kind.
TEST_F(FormsControlsTest, ZOrderKeepsImagesAndLabelsBelowTheWindowedControlsOfTheirSurface) {
  forms::PictureBox& table = form.table;
  table.Move(0, 0, 3000, 3000);  // twips of the form
  forms::PictureBox panel{table, forms::kPixelUnits};
  forms::Image later{table};
  forms::Label text{table};
  forms::PictureBox secondPanel{table, forms::kPixelUnits};
  for (forms::Control* control : std::vector<forms::Control*>{&form.card, &form.lines, &panel, &later, &text,
                                                              &secondPanel}) {
    control->Move(10, 10, 50, 50);
  }
  const QPoint inside(30, 30);
  EXPECT_EQ(FrontAt(table, inside), secondPanel.widget()) << "made last, a picture box is in front";
  for (forms::Control* drawn : std::vector<forms::Control*>{&later, &text, &form.card}) {
    drawn->ZOrder(0);
    EXPECT_EQ(FrontAt(table, inside), secondPanel.widget());
  }
  secondPanel.Visible = false;
  panel.ZOrder(1);
  EXPECT_EQ(FrontAt(table, inside), form.lines.list()->viewport()) << "the list is the front windowed control";
  form.lines.Visible = false;
  EXPECT_EQ(FrontAt(table, inside), panel.widget()) << "sent to the back, a picture box stays over the images";
  panel.Visible = false;

  // Among themselves images and labels keep the order they were brought to the front in.
  EXPECT_EQ(FrontAt(table, inside), form.card.widget());
  text.ZOrder(0);
  EXPECT_EQ(FrontAt(table, inside), text.label());
  text.ZOrder(1);
  EXPECT_EQ(FrontAt(table, inside), form.card.widget());
  form.card.ZOrder(1);
  EXPECT_EQ(FrontAt(table, inside), later.widget());
}

TEST_F(FormsControlsTest, TagIsTheProgramsOwnText) {
  form.card.Tag = "2";
  EXPECT_EQ(form.card.Tag.value(), "2");
}

TEST_F(FormsControlsTest, LabelShowsMarkupAsLiteralText) {
  form.caption.Caption = "<b>x</b>";
  EXPECT_EQ(form.caption.label()->text(), "<b>x</b>");
  EXPECT_EQ(form.caption.label()->textFormat(), Qt::PlainText);
  EXPECT_EQ(form.caption.Caption.value(), "<b>x</b>");
}

// A label asked to paint a strip of itself, as when a control it lies over changes, draws there
// what Qt's own label draws, wherever its text lies.
TEST_F(FormsControlsTest, LabelPaintsEachStripOfItselfAsQtsOwnLabelDoes) {
  const QString kTexts[] = {"[] bench", "100000金币", "一个很长很长的名字 that wraps onto a second line", ""};
  for (const int alignment : {forms::Label::kLeftJustify, forms::Label::kCenter, forms::Label::kRightJustify}) {
    for (const QString& text : kTexts) {
      forms::Label label{form.table};
      label.Move(0, 0, 161, 40);
      label.Alignment = alignment;
      label.Caption = text;
      QLabel own;
      own.setText(text);
      own.setFont(label.label()->font());
      own.setAlignment(label.label()->alignment());
      own.setWordWrap(label.label()->wordWrap());
      own.setPalette(label.label()->palette());
      own.resize(label.label()->size());
      for (int x = 0; x < 161; x += 7) {
        const QRegion strip(x, 0, 7, 40);
        QImage ours(161, 40, QImage::Format_ARGB32_Premultiplied);
        ours.fill(Qt::darkGray);
        QImage theirs = ours;
        label.label()->render(&ours, QPoint(), strip, QWidget::DrawChildren);
        own.render(&theirs, QPoint(), strip, QWidget::DrawChildren);
        ASSERT_EQ(ours, theirs) << text.toStdString() << " aligned " << alignment << " at " << x;
      }
    }
  }
}

// Counts the fonts Qt looks up while it lives, from its own log of each lookup.
class FontLookups {
 public:
  FontLookups() { QLoggingCategory::setFilterRules(QStringLiteral("qt.text.font.match.debug=true")); }
  ~FontLookups() { QLoggingCategory::setFilterRules(QString()); }
  FontLookups(const FontLookups&) = delete;
  FontLookups& operator=(const FontLookups&) = delete;

  qsizetype Count() const {
    return std::count_if(messages_.list.cbegin(), messages_.list.cend(),
                         [](const QString& text) { return text.startsWith(QStringLiteral("QFontDatabasePrivate::match")); });
  }

 private:
  QtMessages messages_;
};

// A caption loads its font only to draw text: one without text, as most of the table's are at the
// start, paints without looking up a font.
TEST_F(FormsControlsTest, ACaptionLooksUpItsFontOnlyForTextItDraws) {
  struct Case {
    const char* text;
    double points;  // a size nothing else asks for, so a lookup is this caption's own
    bool looksUp;
  };
  for (const Case& k : {Case{"", 31.5, false}, Case{"100000金币", 33.5, true}}) {
    forms::Label label{form.table};
    label.Move(0, 0, 161, 40);
    label.FontSize = k.points;
    label.Caption = k.text;
    QImage image(161, 40, QImage::Format_ARGB32_Premultiplied);
    const FontLookups lookups;
    label.label()->render(&image);
    EXPECT_EQ(lookups.Count() > 0, k.looksUp) << k.text;
  }
}

TEST_F(FormsControlsTest, LabelAlignmentPlacesTheTextAcrossTheLabel) {
  struct Case {
    int alignment;
    Qt::Alignment across;
  };
  for (const Case& k : {Case{forms::Label::kCenter, Qt::AlignHCenter}, Case{forms::Label::kRightJustify, Qt::AlignRight},
                        Case{forms::Label::kLeftJustify, Qt::AlignLeft}}) {
    form.caption.Alignment = k.alignment;
    EXPECT_EQ(form.caption.label()->alignment(), k.across | Qt::AlignTop) << k.alignment;
    EXPECT_EQ(form.caption.Alignment.value(), k.alignment);
  }
}

TEST_F(FormsControlsTest, ForeColorAndFontSizeWriteThroughToTheWidget) {
  form.caption.ForeColor = forms::RGB(0, 255, 0);
  form.caption.FontSize = 13;
  EXPECT_EQ(form.caption.label()->palette().color(QPalette::WindowText), QColor(0, 255, 0));
  EXPECT_DOUBLE_EQ(form.caption.label()->font().pointSizeF(), 13);
  form.lines.ForeColor = 0xFFFF;  // yellow, written the old way
  EXPECT_EQ(form.lines.list()->palette().color(QPalette::Text), QColor(255, 255, 0));
  EXPECT_EQ(form.lines.ForeColor.value(), 0xFFFFu);
  EXPECT_DOUBLE_EQ(form.caption.FontSize.value(), 13);
}

// A colour written is the caption's own, even one it showed already or was given before: its
// container's colours changing later leave it as written.
TEST_F(FormsControlsTest, AForeColorWrittenStaysTheCaptionsOwn) {
  QLabel* label = form.caption.label();
  QWidget* container = label->parentWidget();
  const QColor given(0, 0, 255), green(0, 255, 0), later(255, 0, 0);
  struct Case {
    const char* name;
    bool containerGives;  // the container's text colour is `given` at the start
    bool ownBackground;   // a palette of its own, the text colour still inherited
    std::vector<QColor> written;
  };
  const Case kCases[] = {
      {"the colour its container gives", true, false, {given}},
      {"the colour its container gives, beside its own background", true, true, {given}},
      {"the same colour twice", false, false, {green, green}},
      {"another colour after one", false, false, {green, given}},
  };
  for (const Case& k : kCases) {
    QPalette start;
    if (k.containerGives) start.setColor(QPalette::WindowText, given);
    container->setPalette(start);
    QPalette own;
    if (k.ownBackground) own.setColor(QPalette::Window, QColor(255, 255, 0));
    label->setPalette(own);
    for (const QColor& color : k.written) form.caption.ForeColor = forms::RGB(color.red(), color.green(), color.blue());
    QPalette changed = container->palette();
    changed.setColor(QPalette::WindowText, later);
    container->setPalette(changed);
    EXPECT_EQ(label->palette().color(QPalette::WindowText), k.written.back()) << k.name;
  }
}

// The designs' faces are not installed: each is drawn in the installed CJK font, which writes the
// Chinese captions and their Latin letters alike; the label reads back the face its design names.
TEST_F(FormsControlsTest, FontNameDrawsTheDesignsFacesInTheInstalledCjkFont) {
  const QString cjk = QFontDatabase::families(QFontDatabase::SimplifiedChinese).value(0);
  ASSERT_FALSE(cjk.isEmpty()) << "no CJK font installed";
  for (const char* face : {"宋体", "SimSun", "黑体", "SimHei", "MS Sans Serif"}) {
    form.caption.FontName = QString::fromUtf8(face);
    EXPECT_EQ(form.caption.FontName.value(), QString::fromUtf8(face));
    EXPECT_TRUE(QFontDatabase::families(QFontDatabase::SimplifiedChinese).contains(form.caption.label()->font().family()))
        << face << " drawn in " << form.caption.label()->font().family().toStdString();
  }
  form.caption.FontName = QStringLiteral("DejaVu Serif");
  EXPECT_EQ(form.caption.label()->font().family(), "DejaVu Serif");

  form.caption.FontName = QStringLiteral("宋体");
  form.caption.FontSize = 10.5;
  form.caption.FontBold = true;
  const QFont set = form.caption.label()->font();
  EXPECT_TRUE(set.bold());
  EXPECT_DOUBLE_EQ(set.pointSizeF(), 10.5);
  form.caption.FontSize = 12;
  EXPECT_TRUE(form.caption.FontBold) << "a new size keeps the weight and the face";
  EXPECT_EQ(form.caption.label()->font().family(), set.family());
  form.caption.FontBold = false;
  EXPECT_FALSE(form.caption.label()->font().bold());
}

QImage Drawn(const QFont& font, const QString& text) {
  QImage image(320, 30, QImage::Format_RGB32);
  image.fill(Qt::black);
  QPainter painter(&image);
  painter.setFont(font);
  painter.setPen(Qt::white);
  painter.drawText(QPointF(2, 20), text);
  return image;
}

// Text in a face nobody named, as the lists' and the ticker's, keeps that face's Latin letters and
// draws its Chinese in the CJK font the named faces use, which Qt then finds without weighing the
// fallback fonts character by character.
TEST_F(FormsControlsTest, AnUnnamedFaceDrawsItsChineseInTheInstalledCjkFont) {
  struct ApplicationFontKept {
    const QFont font = QApplication::font();
    ~ApplicationFontKept() { QApplication::setFont(font); }
  } before;
  forms::FallBackOnInstalledCjkFace();
  forms::FallBackOnInstalledCjkFace();
  const SampleForm made{clock};
  const QFont font = made.caption.label()->font();
  const QString cjk = forms::InstalledFace(QStringLiteral("宋体"));
  const QString face = QFontInfo(before.font).family();
  EXPECT_EQ(font.families(), QStringList({face, cjk})) << "the CJK font once, after the face";
  // Each alone, named outright, so that nothing of it comes from the application's font.
  QFont faceAlone = font;
  faceAlone.setFamilies({face});
  QFont cjkAlone = font;
  cjkAlone.setFamilies({cjk});
  struct Case {
    const char* text;
    const QFont& alone;
  };
  for (const Case& k : {Case{"Robot 42: ok", faceAlone}, Case{"大家好，今天手气不错", cjkAlone}}) {
    EXPECT_EQ(Drawn(font, QString::fromUtf8(k.text)), Drawn(k.alone, QString::fromUtf8(k.text))) << k.text;
  }
}

TEST_F(FormsControlsTest, ImageWithoutStretchTakesThePicturesSizeInItsContainersUnits) {
  form.card.Width = 5;
  form.card.Picture = Pixmap(71, 96);
  EXPECT_EQ(form.card.label()->pixmap().size(), QSize(71, 96));
  EXPECT_DOUBLE_EQ(form.card.Width.value(), 71);
  EXPECT_DOUBLE_EQ(form.card.Height.value(), 96);

  forms::Image onForm(form);
  onForm.Picture = Pixmap(10, 20);
  EXPECT_DOUBLE_EQ(onForm.Width.value(), 150);
  EXPECT_DOUBLE_EQ(onForm.Height.value(), 300);
}

TEST_F(FormsControlsTest, StretchedImageKeepsItsSizeAndScalesThePicture) {
  form.card.Stretch = true;
  form.card.Width = 40;
  form.card.Height = 50;
  form.card.Picture = Pixmap(71, 96);
  EXPECT_TRUE(form.card.label()->hasScaledContents());
  EXPECT_EQ(form.card.widget()->size(), QSize(40, 50));
  form.card.Picture = QPixmap();
  EXPECT_TRUE(form.card.Picture.value().isNull());
}

// A disabled image takes no input but shows its picture unchanged, not greyed.
TEST_F(FormsControlsTest, ImageShowsItsPictureAsItIsEnabledOrNot) {
  for (const bool stretch : {false, true}) {
    for (const bool enabled : {true, false}) {
      forms::Image image(form.table);
      image.Stretch = stretch;
      image.Move(0, 0, 8, 6);
      image.Picture = Pixmap(4, 3);
      image.Enabled = enabled;
      const QImage shown = image.widget()->grab().toImage();
      ASSERT_EQ(shown.size(), QSize(stretch ? 8 : 4, stretch ? 6 : 3)) << stretch << enabled;
      EXPECT_EQ(shown.pixelColor(shown.width() - 1, shown.height() - 1).name(), "#ff0000") << stretch << enabled;
    }
  }
}

TEST_F(FormsControlsTest, PictureOfFormsAndPictureBoxesIsTheirBackground) {
  forms::PictureTarget* targets[] = {&form, &form.table, &form.card};
  for (forms::PictureTarget* target : targets) {
    target->Picture = Pixmap(4, 3);
    EXPECT_EQ(target->Picture.value().size(), QSize(4, 3));
  }
  EXPECT_EQ(form.table.widget()->size(), QSize(0, 0));  // a picture box keeps its size
}

// A design picture of a hidden window or panel is painted only when it is first drawn or read, once,
// and a picture set before then replaces it unpainted.
TEST_F(FormsControlsTest, PictureWhenNeededIsPaintedAtTheFirstDrawOrReadOnly) {
  int painted = 0;
  const auto paint = [&painted] {
    ++painted;
    return Pixmap(4, 3);
  };
  form.Move(0, 0, 600, 450);
  form.table.Move(0, 0, 150, 150);
  form.SetPictureWhenNeeded(paint);
  form.table.SetPictureWhenNeeded(paint);
  QApplication::processEvents();
  EXPECT_EQ(painted, 0) << "hidden: nothing painted";

  const QImage drawn = form.table.widget()->grab().toImage();
  EXPECT_EQ(painted, 1);
  EXPECT_EQ(drawn.pixelColor(1, 1), QColor(Qt::red));
  EXPECT_EQ(form.Picture.value().size(), QSize(4, 3));
  form.widget()->grab();
  form.table.Picture.value();
  EXPECT_EQ(painted, 2) << "each painted once";

  form.table.SetPictureWhenNeeded(paint);
  form.table.Picture = Pixmap(2, 2);
  form.table.widget()->grab();
  EXPECT_EQ(painted, 2);
  EXPECT_EQ(form.table.Picture.value().size(), QSize(2, 2));
}

// A hidden image holds no pixels of its design picture until it is first shown or drawn or its picture
// read, yet takes the picture's size at once; its copies share the one painting.
TEST_F(FormsControlsTest, ImagePictureWhenNeededIsPaintedWhenFirstShownOrRead) {
  int painted = 0;
  const auto paint = [&painted] {
    ++painted;
    return Pixmap(4, 3);
  };
  forms::ControlArray<forms::Image> marks{form.table, 0, 0};
  form.Move(0, 0, 600, 450);
  form.table.Move(0, 0, 150, 150);
  form.Show();
  form.card.Visible = false;
  marks[0].Visible = false;
  form.card.SetPictureWhenNeeded({4, 3}, paint);
  marks[0].SetPictureWhenNeeded({4, 3}, paint);
  marks.Load(1);
  form.widget()->grab();
  EXPECT_EQ(painted, 0) << "hidden: nothing painted";
  EXPECT_EQ(form.card.Width.value(), 4);
  EXPECT_EQ(marks[1].Height.value(), 3);

  form.card.Visible = true;
  EXPECT_EQ(painted, 1) << "painted as it is shown";
  EXPECT_EQ(form.card.label()->grab().toImage().pixelColor(1, 1), QColor(Qt::red));
  marks[1].Visible = true;
  EXPECT_EQ(marks[0].Picture.value().size(), QSize(4, 3));
  EXPECT_EQ(painted, 2) << "a copy and its template share one painting";

  form.card.SetPictureWhenNeeded({4, 3}, paint);
  form.card.label()->grab();
  EXPECT_EQ(painted, 3) << "a shown image paints at its next draw";
  marks[0].SetPictureWhenNeeded({4, 3}, paint);
  marks[0].Picture = Pixmap(2, 2);
  marks[0].Visible = true;
  EXPECT_EQ(painted, 3) << "a picture set before then replaces it unpainted";
  EXPECT_EQ(marks[0].Picture.value().size(), QSize(2, 2));
}

// A drawn picture holds no pixels: it is drawn at each paint and at each read, and shows as the
// held picture would. An image shown at another size holds it, drawn once, and scales it.
TEST_F(FormsControlsTest, DrawnPicturesAreDrawnAtEachPaintAndReadUntilAPictureReplacesThem) {
  int draws = 0;
  const auto draw = [&draws](QPainter& p) {
    ++draws;
    p.fillRect(QRect(0, 0, 4, 3), Qt::red);
  };
  form.Move(0, 0, 600, 450);
  form.table.Move(0, 0, 1500, 1500);  // twips: 100 pixels
  form.card.Move(20, 20);
  form.table.SetPictureDrawn({4, 3}, draw);
  form.card.SetPictureDrawn({4, 3}, draw);
  EXPECT_EQ(draws, 0);
  EXPECT_TRUE(form.table.HasPicture());
  EXPECT_EQ(form.card.Width.value(), 4) << "the image takes the picture's size";
  for (int paint = 1; paint <= 2; ++paint) {
    const QImage shown = form.table.widget()->grab().toImage();
    EXPECT_EQ(shown.pixelColor(3, 2), QColor(Qt::red));
    EXPECT_EQ(shown.pixelColor(23, 22), QColor(Qt::red));
    EXPECT_NE(shown.pixelColor(4, 3), QColor(Qt::red)) << "the surface draws within the picture's size";
    EXPECT_EQ(draws, 2 * paint) << "each paint draws both";
  }
  EXPECT_EQ(form.card.Picture.value().toImage().pixelColor(3, 2), QColor(Qt::red));
  EXPECT_EQ(form.table.Picture.value().size(), QSize(4, 3));
  EXPECT_EQ(draws, 6) << "each read draws";

  form.card.Stretch = true;
  form.card.Width = 8;
  form.card.Height = 6;
  for (int paint = 1; paint <= 2; ++paint) {
    EXPECT_EQ(form.card.label()->grab().toImage().pixelColor(7, 5), QColor(Qt::red));
  }
  EXPECT_EQ(draws, 7) << "drawn once into the picture it scales";

  form.table.Picture = Pixmap(2, 2);
  form.table.widget()->grab();
  EXPECT_EQ(draws, 7);
  EXPECT_EQ(form.table.Picture.value().size(), QSize(2, 2));
}

TEST_F(FormsControlsTest, ListBoxAddsReadsSelectsAndClears) {
  EXPECT_EQ(form.lines.ListCount(), 0);
  EXPECT_EQ(form.lines.ListIndex.value(), -1);
  form.lines.AddItem("正在连接服务器...");
  form.lines.AddItem("<i>not markup</i>");
  EXPECT_EQ(form.lines.ListCount(), 2);
  EXPECT_EQ(form.lines.List(0), "正在连接服务器...");
  EXPECT_EQ(form.lines.List(1), "<i>not markup</i>");
  EXPECT_EQ(form.lines.List(2), "");
  EXPECT_EQ(form.lines.List(-1), "");
  form.lines.SetList(1, "替换");
  form.lines.SetList(2, "none");
  EXPECT_EQ(form.lines.List(1), "替换");
  EXPECT_EQ(form.lines.ListCount(), 2);
  EXPECT_EQ(form.lines.ListIndex.value(), -1);
  form.lines.ListIndex = 1;
  EXPECT_EQ(form.lines.list()->currentRow(), 1);
  form.lines.Clear();
  EXPECT_EQ(form.lines.ListCount(), 0);
  EXPECT_EQ(form.lines.ListIndex.value(), -1);
}

// Fills the row under the pointer, as some desktop styles mark it.
class PointerRowStyle final : public QProxyStyle {
 public:
  PointerRowStyle() : QProxyStyle(QStyleFactory::create(QStringLiteral("fusion"))) {}

  void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override {
    if (element == PE_PanelItemViewItem && (option->state & State_MouseOver)) {
      painter->fillRect(option->rect, Qt::red);
    }
    QProxyStyle::drawPrimitive(element, option, painter, widget);
  }
};

// A line is marked only when the player clicks it: not under the pointer resting there, whatever
// the style would draw, not when the list comes into focus, and never in a list of lines only. The
// list is compared with its twin beside it, which nothing touches.
TEST(ListBoxMarks, OnlyTheLineAPlayerClicks) {
  struct Case {
    const char* name;
    bool linesOnly;
    std::function<void(forms::Form&, forms::ListBox&, QPoint line)> act;
    int wantIndex;
  };
  const auto click = [](forms::Form& form, forms::ListBox&, QPoint line) {
    ClickInWindow(form.widget(), line);
  };
  const Case kCases[] = {
      {"the pointer resting on a line", false,
       [](forms::Form& form, forms::ListBox&, QPoint line) {
         SendMouseToWindow(form.widget(), QEvent::MouseMove, line, Qt::NoButton);
       },
       -1},
      {"the list coming into focus", false,
       [](forms::Form&, forms::ListBox& list, QPoint) { list.SetFocus(); }, -1},
      {"a click on a line", false, click, 1},
      {"a click and a double click on a line of a list of lines only", true,
       [](forms::Form& form, forms::ListBox&, QPoint line) {
         ClickInWindow(form.widget(), line);
         SendMouseToWindow(form.widget(), QEvent::MouseButtonDblClick, line);
         SendMouseToWindow(form.widget(), QEvent::MouseButtonRelease, line);
       },
       -1},
  };
  for (const Case& k : kCases) {
    SCOPED_TRACE(k.name);
    PointerRowStyle style;
    FakeClock clock;
    SampleForm form{clock};
    forms::ListBox twin{form.table};
    form.Move(0, 0, 300 * forms::kTwipsPerPixel, 100 * forms::kTwipsPerPixel);
    form.table.Move(0, 0, 300 * forms::kTwipsPerPixel, 100 * forms::kTwipsPerPixel);
    for (forms::ListBox* list : {&form.lines, &twin}) {
      list->widget()->setStyle(&style);
      list->Move(list == &twin ? 150 : 0, 0, 120, 3 * list->LineHeight());
      for (const char* line : {"第一行", "", "第三行"}) list->AddItem(line);
      if (k.linesOnly) list->ShowLinesOnly();
    }
    form.Show();
    QApplication::setActiveWindow(form.widget());
    QListWidget& list = *form.lines.list();
    const QPoint line = list.viewport()->mapTo(form.widget(), list.visualItemRect(list.item(1)).center());

    k.act(form, form.lines, line);
    RunEventsFor(20);
    EXPECT_EQ(form.lines.ListIndex.value(), k.wantIndex);
    EXPECT_EQ(list.selectionModel()->hasSelection(), k.wantIndex >= 0);
    const bool drawnAsTwin = list.viewport()->grab().toImage() == twin.list()->viewport()->grab().toImage();
    EXPECT_EQ(drawnAsTwin, k.wantIndex < 0);
  }
}

// Records the regions of the paint events an object is sent.
class PaintedRegions : public QObject {
 public:
  explicit PaintedRegions(QObject* watched) { watched->installEventFilter(this); }
  std::vector<QRegion> regions;

 protected:
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::Paint) regions.push_back(static_cast<QPaintEvent*>(event)->region());
    return false;
  }
};

// A shown line given a new text repaints its row and nothing else; the same text repaints
// nothing; a hidden list's line is repainted when the list is shown.
TEST_F(FormsControlsTest, ALineGivenANewTextRepaintsItsRowAlone) {
  form.Move(0, 0, 200 * forms::kTwipsPerPixel, 200 * forms::kTwipsPerPixel);
  form.table.Move(0, 0, 200 * forms::kTwipsPerPixel, 200 * forms::kTwipsPerPixel);
  form.lines.Move(0, 0, 100, 3 * form.lines.LineHeight());
  for (const char* line : {"一", "二", "三"}) form.lines.AddItem(line);
  form.Show();
  QCoreApplication::processEvents();
  QListWidget& list = *form.lines.list();
  PaintedRegions painted(list.viewport());
  const auto shownRow = [&list](int row) { return list.visualItemRect(list.item(row)); };

  form.lines.SetList(1, "新的一行");
  QCoreApplication::processEvents();
  ASSERT_EQ(painted.regions.size(), 1u);
  EXPECT_EQ(painted.regions[0], QRegion(shownRow(1)));
  EXPECT_EQ(list.item(1)->text(), "新的一行");

  painted.regions.clear();
  form.lines.SetList(1, "新的一行");
  QCoreApplication::processEvents();
  EXPECT_TRUE(painted.regions.empty()) << "the same text";

  form.Visible = false;
  form.lines.SetList(2, "藏着时换的");
  QCoreApplication::processEvents();
  EXPECT_TRUE(painted.regions.empty()) << "hidden";
  form.Show();
  QCoreApplication::processEvents();
  ASSERT_FALSE(painted.regions.empty());
  EXPECT_TRUE(painted.regions.back().contains(shownRow(2)));
  EXPECT_EQ(form.lines.List(2), "藏着时换的");
}

TEST_F(FormsControlsTest, AListBoxScrolledWhileHiddenReadsItsTopAndScrollsThereWhenShown) {
  form.table.Move(0, 0, 200, 200);
  form.lines.Move(0, 0, 100, 3 * form.lines.LineHeight());
  for (int line = 0; line < 30; ++line) form.lines.AddItem(QString::number(line));
  QScrollBar* bar = form.lines.list()->verticalScrollBar();
  form.lines.TopIndex = 20;
  form.lines.TopIndex = 40;  // no such line: the scroll stays
  EXPECT_EQ(form.lines.TopIndex, 20);
  EXPECT_EQ(bar->value(), 0) << "a hidden list is not laid out to scroll";
  form.Show();
  EXPECT_EQ(bar->value(), 20);
  EXPECT_EQ(form.lines.TopIndex, 20);

  form.lines.TopIndex = 5;
  EXPECT_EQ(bar->value(), 5) << "a shown list scrolls at once";
  form.Visible = false;
  form.lines.TopIndex = 25;
  form.lines.Clear();
  EXPECT_EQ(form.lines.TopIndex, 0) << "a cleared list forgets the scroll it was to make";
  form.lines.AddItem("again");
  form.Show();
  EXPECT_EQ(form.lines.TopIndex, 0);
}

// Counts the timer events an object is sent.
class TimerEvents : public QObject {
 public:
  explicit TimerEvents(QObject* watched) { watched->installEventFilter(this); }
  int count = 0;

 protected:
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::Timer) ++count;
    return false;
  }
};

// What a hidden list is given shows, row for row, when it is shown: the same rows, drawn the same,
// as a list given them while shown. Lines that come one by one to a hidden list cost no timer each.
TEST_F(FormsControlsTest, LinesGivenToAHiddenListShowInTheirOrderWhenItIsShown) {
  const auto numbers = [](int from, int to) {
    std::vector<QString> lines;
    for (int line = from; line < to; ++line) lines.push_back(QString::number(line));
    return lines;
  };
  struct Case {
    const char* name;
    std::vector<QString> shownBefore;                  // given while shown, before the hiding
    std::function<void(forms::ListBox&)> whileHidden;  // what the hidden list is given
    std::vector<QString> rows;
    int top;  // where the list given the rows while shown is scrolled to
    int selected;
  };
  const Case kCases[] = {
      {"added one by one", {}, [&](forms::ListBox& l) {
         for (const QString& line : numbers(0, 8)) {
           l.AddItem(line);
           l.TopIndex = l.ListCount() - 1;
           QCoreApplication::processEvents();
         }
       }, numbers(0, 8), 7, -1},
      {"the oldest dropped as new lines come", numbers(0, 6), [&](forms::ListBox& l) {
         for (const QString& line : numbers(6, 12)) {
           l.AddItem(line);
           l.RemoveItem(0);
           l.TopIndex = l.ListCount() - 1;
           QCoreApplication::processEvents();
         }
       }, numbers(6, 12), 5, -1},
      {"a held line replaced, another removed", {"a", "b"}, [&](forms::ListBox& l) {
         for (const QString& line : numbers(0, 4)) l.AddItem(line);
         l.SetList(3, "x");
         l.RemoveItem(4);
         l.RemoveItem(0);
         EXPECT_EQ(l.List(2), "x");
       }, {"b", "0", "x", "3"}, 0, -1},
      {"a held line selected", {"a"}, [&](forms::ListBox& l) {
         for (const QString& line : numbers(0, 3)) l.AddItem(line);
         l.ListIndex = 2;
       }, {"a", "0", "1", "2"}, 0, 2},
      {"cleared while hidden", {"a", "b"}, [&](forms::ListBox& l) {
         l.AddItem("c");
         l.Clear();
         l.AddItem("d");
       }, {"d"}, 0, -1},
  };
  forms::ListBox given{form.table};
  form.table.Move(0, 0, 300, 200);
  for (forms::ListBox* list : {&form.lines, &given}) list->Move(0, 0, 100, 4 * list->LineHeight());
  given.Left = 150;
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.name);
    form.Show();
    for (forms::ListBox* list : {&form.lines, &given}) list->Clear();
    for (const QString& line : c.shownBefore) form.lines.AddItem(line);
    form.Visible = false;
    QCoreApplication::processEvents();
    TimerEvents timers(form.lines.list());
    c.whileHidden(form.lines);
    EXPECT_LE(timers.count, 1);
    ASSERT_EQ(form.lines.ListCount(), static_cast<int>(c.rows.size()));
    form.Show();
    for (const QString& line : c.rows) given.AddItem(line);
    given.TopIndex = c.top;
    given.ListIndex = c.selected;
    std::vector<QString> rows;
    for (int row = 0; row < form.lines.list()->count(); ++row) rows.push_back(form.lines.list()->item(row)->text());
    EXPECT_EQ(rows, c.rows);
    EXPECT_EQ(form.lines.TopIndex, given.TopIndex);
    EXPECT_EQ(form.lines.ListIndex, c.selected);
    EXPECT_EQ(form.lines.widget()->grab().toImage(), given.widget()->grab().toImage());
  }
}

TEST_F(FormsControlsTest, TextBoxChangeFiresForTheProgramsTextAndForTyping) {
  int changes = 0;
  form.input.Change = [&] { ++changes; };
  form.input.Text = "ab";
  EXPECT_EQ(form.input.edit()->text(), "ab");
  EXPECT_EQ(changes, 1);
  SendKey(form.input.widget(), Qt::Key_C, "c");
  EXPECT_EQ(form.input.Text.value(), "abc");
  EXPECT_EQ(changes, 2);
}

TEST_F(FormsControlsTest, TextBoxSelStartIsTheCaretOrTheSelectionsStartAndTypingGoesThere) {
  form.input.Text = "甲乙cdef";
  const struct {
    int set;
    int reads;
  } kCases[] = {{2, 2}, {0, 0}, {6, 6}, {99, 6}, {-1, 0}};
  for (const auto& k : kCases) {
    form.input.edit()->setSelection(1, 2);
    form.input.SelStart = k.set;
    EXPECT_EQ(form.input.SelStart.value(), k.reads) << k.set;
    EXPECT_EQ(form.input.edit()->cursorPosition(), k.reads) << k.set;
    EXPECT_FALSE(form.input.edit()->hasSelectedText()) << k.set;
  }
  form.input.edit()->setSelection(4, -3);  // from the end of the selection back to its start
  EXPECT_EQ(form.input.SelStart.value(), 1);
  form.input.SelStart = 2;
  SendKey(form.input.widget(), Qt::Key_X, "x");
  EXPECT_EQ(form.input.Text.value(), "甲乙xcdef");
  EXPECT_EQ(form.input.SelStart.value(), 3);
}

TEST_F(FormsControlsTest, SetFocusMovesTheInputFocusAndRaisesTheFocusEvents) {
  std::vector<QString> events;
  form.input.GotFocus = [&] { events.push_back("input got"); };
  form.input.LostFocus = [&] { events.push_back("input lost"); };
  form.table.GotFocus = [&] { events.push_back("table got"); };
  form.Show();
  QApplication::setActiveWindow(form.widget());
  ASSERT_TRUE(form.widget()->isActiveWindow());
  events.clear();  // the window's first focus is Qt's choice
  form.input.SetFocus();
  EXPECT_TRUE(form.input.widget()->hasFocus());
  form.table.SetFocus();
  EXPECT_TRUE(form.table.widget()->hasFocus());
  EXPECT_FALSE(form.input.widget()->hasFocus());
  EXPECT_EQ(events, (std::vector<QString>{"input got", "input lost", "table got"}));
}

TEST_F(FormsControlsTest, FormOpacityReadsBackAsTheAlphaSetWithinZeroTo255) {
  EXPECT_EQ(form.Opacity.value(), 255);
  const struct {
    int set;
    int reads;
  } kCases[] = {{200, 200}, {0, 0}, {1, 1}, {255, 255}, {256, 255}, {-1, 0}};
  form.Show();
  for (const auto& k : kCases) {
    form.Opacity = k.set;
    EXPECT_EQ(form.Opacity.value(), k.reads) << k.set;
    EXPECT_DOUBLE_EQ(form.widget()->windowOpacity(), k.reads / 255.0) << k.set;
  }
}

// The program draws every window's frame itself (or none): the window system adds no title bar or
// border, and the user cannot resize a window, whose inside is laid out for its one size.
TEST_F(FormsControlsTest, AWindowHasNoSystemFrameAndKeepsTheSizeTheProgramGives) {
  form.Move(0, 0, 15360, 11520);
  form.Show();
  EXPECT_TRUE(form.widget()->windowFlags().testFlag(Qt::FramelessWindowHint));
  EXPECT_EQ(form.widget()->size(), QSize(1024, 768));
  for (const QSize tried : {QSize(600, 400), QSize(1200, 900)}) {
    form.widget()->resize(tried);  // as a window manager's resize would ask
    EXPECT_EQ(form.widget()->size(), QSize(1024, 768));
  }
  form.Width = 15600;
  form.Height = 11940;
  EXPECT_EQ(form.widget()->size(), QSize(1040, 796));
  EXPECT_DOUBLE_EQ(form.Width.value(), 15600);
}

TEST_F(FormsControlsTest, FormCaptionWindowStateAndVisibility) {
  EXPECT_FALSE(form.Visible);  // a window starts hidden
  form.Caption = "Pelsa逮Tolvek";
  EXPECT_EQ(form.widget()->windowTitle(), "Pelsa逮Tolvek");
  form.Show();
  EXPECT_TRUE(form.widget()->isVisible());
  struct Case {
    forms::WindowState state;
    Qt::WindowState qt;
  };
  for (const Case c : {Case{forms::WindowState::Minimized, Qt::WindowMinimized},
                       Case{forms::WindowState::Maximized, Qt::WindowMaximized},
                       Case{forms::WindowState::Normal, Qt::WindowNoState}}) {
    form.WindowState = c.state;
    EXPECT_EQ(form.widget()->windowState(), c.qt);
    EXPECT_EQ(form.WindowState.value(), c.state);
  }
  form.Visible = false;
  EXPECT_FALSE(form.widget()->isVisible());
}

}  // namespace
