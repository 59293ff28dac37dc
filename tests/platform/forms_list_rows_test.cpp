#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QStyledItemDelegate>

#include "platform/forms/form.h"
#include "platform/forms/list_box.h"
#include "platform/forms/text_box.h"
#include "platform/forms/units.h"
#include "support/fake_clock.h"

namespace {

// The style's own drawing of every row, at the rows' own heights: what a plain row must look like.
class StyleDrawnRows final : public QStyledItemDelegate {
 public:
  StyleDrawnRows(QAbstractItemDelegate* rows, QObject* parent) : QStyledItemDelegate(parent), rows_(rows) {}
  QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
    return rows_->sizeHint(option, index);
  }

 private:
  QAbstractItemDelegate* rows_;
};

class ListForm : public forms::Form {
 public:
  explicit ListForm(platform::Clock& clock) : Form(clock, forms::kPixelUnits) { Move(0, 0, 300, 300); }
  forms::ListBox lines{*this};
  forms::ListBox more{*this};
  forms::TextBox box{*this};  // holds the focus, as the chat box does beside the ticker
};

QImage Drawn(forms::ListBox& list) {
  QApplication::processEvents();
  return list.widget()->grab().toImage();
}

// The list as the style draws each of its rows.
QImage DrawnByTheStyle(forms::ListBox& list) {
  QAbstractItemDelegate* rows = list.list()->itemDelegate();
  list.list()->setItemDelegate(new StyleDrawnRows(rows, list.list()));
  const QImage drawn = Drawn(list);
  list.list()->setItemDelegate(rows);
  return drawn;
}

// The form's pixels as a window's backing store takes them: every control painted into one picture.
QImage Rendered(ListForm& form, QImage::Format format) {
  QApplication::processEvents();
  QImage picture(form.widget()->size(), format);
  picture.fill(Qt::magenta);
  form.widget()->render(&picture);
  return picture;
}

// The same, with the style drawing every row of the lists.
QImage RenderedByTheStyle(ListForm& form, QImage::Format format) {
  QAbstractItemDelegate* rows[] = {form.lines.list()->itemDelegate(), form.more.list()->itemDelegate()};
  form.lines.list()->setItemDelegate(new StyleDrawnRows(rows[0], form.lines.list()));
  form.more.list()->setItemDelegate(new StyleDrawnRows(rows[1], form.more.list()));
  const QImage drawn = Rendered(form, format);
  form.lines.list()->setItemDelegate(rows[0]);
  form.more.list()->setItemDelegate(rows[1]);
  return drawn;
}

TEST(ListRows, ARowIsDrawnAsTheStyleDrawsIt) {
  const QString kLong = QStringLiteral("机器人3说道： 快点出牌吧，等得花儿都谢了。Xg (long enough to pass the edge)");
  const struct Case {
    const char* what;
    QStringList rows;
    double fontSize;
    double height;  // pixels; 0 for several rows' worth
    int border;
    bool enabled;
    int selected;
  } kCases[] = {
      {"Latin and Chinese", {"Xg", "机器人说道： 好牌！", " 您使用动态表情，消耗50金币!"}, 9, 0, 1, true, -1},
      {"wider than the list, small font, no border", {kLong, "p2说道： 这一手打得真好"}, 9, 15, 0, true, -1},
      {"a row lower than its text", {kLong}, 12, 12, 0, true, -1},
      {"a large font in a high row", {"大家好！", "shit"}, 14, 60, 1, true, -1},
      {"greyed", {"再来一局？"}, 9, 0, 1, false, -1},
      {"other scripts", {"ฏิ์ ญี่ Ää ÅÇ", "ཀྵཱུ မြန်မာ", "😀 ✓ ☃", "𝔸𝕏 ⨋ ⟘ 𝒜"}, 9, 0, 1, true, -1},
      {"empty, blank and control characters", {"", "   ", QStringLiteral("a\tb"), QStringLiteral("a\nb")}, 9, 0, 1, true, -1},
      {"a selected row among plain ones", {"一", "二", "三"}, 9, 0, 1, true, 1},
  };
  for (const Case& k : kCases) {
    SCOPED_TRACE(k.what);
    FakeClock clock;
    ListForm form(clock);
    forms::ListBox& list = form.lines;
    list.FontSize = k.fontSize;
    list.BorderStyle = k.border;
    list.Move(4, 4, 220, k.height > 0 ? k.height : 120);
    for (const QString& row : k.rows) list.AddItem(row);
    list.Enabled = k.enabled;
    if (k.selected >= 0) list.ListIndex = k.selected;
    form.Show();
    form.box.widget()->setFocus();
    const QImage fast = Drawn(list);
    EXPECT_EQ(fast, DrawnByTheStyle(list));
    EXPECT_EQ(Drawn(list), fast) << "drawn again from its text laid out before";
  }
}

// Two lists of one font that share their drawing pass each line from the lower to the upper one,
// as the ticker's lines do, in a window's own pixels: the upper row, drawn before in the lower
// list, looks as the style draws it there, over the same background or another one, in the
// backing store's formats; and where the window's own pixels elsewhere match the lower row's
// background, the upper row is still weighed by what lies beneath it.
TEST(ListRows, ALinePassedUpAWindowsPixelsLooksAsTheStyleDrawsIt) {
  const QColor kGreen(0xC0, 0xE0, 0xC0);
  const struct Case {
    const char* what;
    QImage::Format format;
    QColor upperBackground;
    QRect upper, lower;
    QColor window;  // invalid: the style's
  } kCases[] = {
      {"opaque pixels, one background", QImage::Format_RGB32, Qt::white, {4, 4, 220, 15}, {4, 19, 220, 15}, {}},
      {"premultiplied pixels, one background", QImage::Format_ARGB32_Premultiplied, Qt::white, {4, 4, 220, 15},
       {4, 19, 220, 15}, {}},
      {"another background above", QImage::Format_RGB32, kGreen, {4, 4, 220, 15}, {4, 19, 220, 15}, {}},
      {"another background above, the window's white left of it and above it", QImage::Format_RGB32, kGreen,
       {150, 60, 120, 15}, {4, 100, 120, 15}, Qt::white},
  };
  const QString kLines[] = {"机器人说道： 好牌！", "p2说道： 再来一局？", "大家好！", "大家好！"};
  for (const Case& k : kCases) {
    SCOPED_TRACE(k.what);
    FakeClock clock;
    ListForm form(clock);
    form.Move(0, 0, 280 * forms::kTwipsPerPixel, 130 * forms::kTwipsPerPixel);
    form.more.ShareRowDrawing(form.lines);
    for (forms::ListBox* list : {&form.lines, &form.more}) {
      list->FontSize = 9;
      list->BorderStyle = 0;
    }
    QPalette upper = form.more.list()->palette();
    upper.setColor(QPalette::Base, k.upperBackground);
    form.more.list()->setPalette(upper);
    if (k.window.isValid()) {
      QPalette window = form.widget()->palette();
      window.setColor(QPalette::Window, k.window);
      form.widget()->setPalette(window);
    }
    form.more.Move(k.upper.x(), k.upper.y(), k.upper.width(), k.upper.height());
    form.lines.Move(k.lower.x(), k.lower.y(), k.lower.width(), k.lower.height());
    form.Show();
    form.box.widget()->setFocus();
    for (const QString& line : kLines) {
      form.more.Clear();
      form.more.AddItem(form.lines.List(0));
      form.lines.Clear();
      form.lines.AddItem(line);
      EXPECT_EQ(Rendered(form, k.format), RenderedByTheStyle(form, k.format)) << line.toStdString();
    }
  }
}

// Two lists that share their drawing, as the ticker's lines do, each draw a line in their own font
// when one passes its line to the other.
TEST(ListRows, ListsSharingTheirDrawingDrawEachLineInTheirOwnFont) {
  FakeClock clock;
  ListForm form(clock);
  form.more.ShareRowDrawing(form.lines);
  form.lines.Move(4, 4, 220, 20);
  form.more.Move(4, 30, 220, 40);
  form.lines.FontSize = 9;
  form.more.FontSize = 14;
  form.Show();
  form.box.widget()->setFocus();
  const QString kLines[] = {"机器人说道： 好牌！", "p2说道： 再来一局？", "大家好！"};
  for (const QString& line : kLines) {
    form.more.Clear();
    form.more.AddItem(form.lines.List(0));
    form.lines.Clear();
    form.lines.AddItem(line);
    EXPECT_EQ(Drawn(form.lines), DrawnByTheStyle(form.lines)) << line.toStdString();
    EXPECT_EQ(Drawn(form.more), DrawnByTheStyle(form.more)) << line.toStdString();
  }
  form.more.Clear();
  form.more.AddItem(form.lines.List(0));
  EXPECT_EQ(Drawn(form.more), DrawnByTheStyle(form.more)) << "the same text in a larger font";
}

}  // namespace
