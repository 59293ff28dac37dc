#include <gtest/gtest.h>

#include <QBackingStore>
#include <QCoreApplication>
#include <QImage>
#include <QLabel>
#include <QLinearGradient>
#include <QPainter>
#include <QPixmap>
#include <QRegion>
#include <functional>
#include <string_view>
#include <vector>

#include "platform/forms/control_array.h"
#include "platform/forms/drawn_picture.h"
#include "platform/forms/form.h"
#include "platform/forms/image.h"
#include "platform/forms/picture_box.h"
#include "platform/forms/stretched_picture.h"
#include "support/fake_clock.h"

namespace {

class TableForm : public forms::Form {
 public:
  explicit TableForm(platform::Clock& clock) : Form(clock) {}

  forms::PictureBox table{*this, forms::kPixelUnits};
};

// A card face as the table's pictures are: opaque but for rounded corners, whose edge pixels are
// half transparent.
QPixmap CardFace(int width, int height, QColor ink) {
  QImage face(width, height, QImage::Format_ARGB32);
  face.fill(Qt::transparent);
  QPainter p(&face);
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(QPen(Qt::black, 1));
  p.setBrush(Qt::white);
  p.drawRoundedRect(QRectF(0.5, 0.5, width - 1, height - 1), 5, 5);
  p.fillRect(QRect(width / 4, height / 4, width / 2, height / 2), ink);
  return QPixmap::fromImage(face);
}

// No row of it is wholly opaque.
QPixmap Glass(int width, int height) {
  QImage glass(width, height, QImage::Format_ARGB32);
  QPainter p(&glass);
  p.setCompositionMode(QPainter::CompositionMode_Source);
  QLinearGradient shade(0, 0, width, height);
  shade.setColorAt(0, QColor(0, 0, 255, 40));
  shade.setColorAt(1, QColor(255, 0, 0, 250));
  p.fillRect(glass.rect(), shade);
  return QPixmap::fromImage(glass);
}

// Opaque rows above and below a transparent band.
QPixmap Banded(int width, int height) {
  QImage banded(width, height, QImage::Format_ARGB32);
  banded.fill(Qt::darkGreen);
  QPainter p(&banded);
  p.setCompositionMode(QPainter::CompositionMode_Source);
  p.fillRect(QRect(0, height / 3, width, height / 3), QColor(255, 255, 0, 90));
  return QPixmap::fromImage(banded);
}

QPixmap Opaque(int width, int height) {
  QImage opaque(width, height, QImage::Format_RGB32);
  QPainter p(&opaque);
  p.fillRect(opaque.rect(), QLinearGradient(0, 0, width, 0));
  p.fillRect(QRect(2, 2, width / 2, height / 2), Qt::magenta);
  return QPixmap::fromImage(opaque);
}

// A checked ground, so that whatever a picture lets through shows.
QImage Ground(QSize size) {
  QImage ground(size, QImage::Format_RGB32);
  QPainter p(&ground);
  for (int y = 0; y < size.height(); y += 4) {
    for (int x = 0; x < size.width(); x += 4) p.fillRect(x, y, 4, 4, (x + y) % 8 ? Qt::gray : Qt::darkCyan);
  }
  return ground;
}

// What the widget paints over the ground in the region, in its place.
QImage Painted(QWidget& widget, const QRegion& region) {
  QImage painted = Ground(widget.size());
  widget.render(&painted, region.boundingRect().topLeft(), region, QWidget::DrawChildren);
  return painted;
}

// The regions a control is asked to paint: all of it, each strip of its columns as when a control
// it lies under changes, and several rectangles at once.
std::vector<QRegion> RepaintedRegions(QSize size) {
  std::vector<QRegion> regions = {QRegion(QRect(QPoint(0, 0), size))};
  for (int x = 0; x < size.width(); x += 7) regions.emplace_back(x, 0, 7, size.height());
  QRegion scattered(1, 1, size.width() / 3, size.height() / 2);
  scattered += QRect(size.width() / 2, size.height() / 3, size.width() / 2, 5);
  scattered += QRect(0, size.height() - 4, size.width(), 4);
  regions.push_back(scattered);
  return regions;
}

// Shown, again from the kept stretch, and after another picture, an image draws what Qt's own
// label draws with the picture, stretched or not, in every part of itself it repaints; so does one
// given the picture by name.
TEST(FormsPainting, ImagePaintsItsPictureAsQtsOwnLabelDoes) {
  struct Case {
    const char* name;
    QPixmap picture;
    bool stretch;
    QSize size;
  };
  const Case kCases[] = {
      {"card face, stretched smaller", CardFace(92, 122, Qt::red), true, {90, 120}},
      {"card face, stretched larger", CardFace(48, 62, Qt::blue), true, {61, 79}},
      {"card face at its own size", CardFace(46, 61, Qt::green), false, {46, 61}},
      {"no opaque row, stretched", Glass(40, 30), true, {37, 29}},
      {"transparent band, stretched", Banded(30, 45), true, {33, 40}},
      {"opaque, stretched", Opaque(66, 38), true, {60, 40}},
  };
  FakeClock clock;
  TableForm form{clock};
  for (const char* showing : {"first", "again", "by name"}) {
    for (const Case& c : kCases) {
      forms::Image image{form.table};
      image.Stretch = c.stretch;
      image.Move(0, 0, c.size.width(), c.size.height());
      image.Picture = CardFace(c.size.width(), c.size.height(), Qt::yellow);
      Painted(*image.widget(), image.widget()->rect());
      if (showing == std::string_view("by name")) {
        image.SetPictureNamed({c.name, c.picture.size(), [&c] { return c.picture; }});
      } else {
        image.Picture = c.picture;
      }
      ASSERT_EQ(image.widget()->size(), c.size) << c.name;
      QLabel own;
      own.setScaledContents(c.stretch);
      own.setAlignment(Qt::AlignLeft | Qt::AlignTop);
      own.setPixmap(c.picture);
      own.resize(c.size);
      for (const QRegion& region : RepaintedRegions(c.size)) {
        ASSERT_EQ(Painted(*image.widget(), region), Painted(own, region))
            << c.name << ", shown " << showing << ", over " << region.boundingRect().x() << ","
            << region.boundingRect().y() << " in " << region.rectCount() << " rectangles";
      }
    }
  }
}

// The pixels of the window on the screen, and as a whole paint of it shows them.
QImage OnScreen(forms::Form& window) {
  QCoreApplication::processEvents();
  QPaintDevice* screen = window.widget()->backingStore()->paintDevice();
  if (screen->devType() != QInternal::Image) return {};
  const QRect place(QPoint(0, 0), window.widget()->size());
  return static_cast<QImage*>(screen)->copy(place).convertToFormat(QImage::Format_RGB32);
}
QImage PaintedWhole(forms::Form& window) {
  return window.widget()->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

// The window 120 x 90 pixels, its surface covering it with the checked ground.
void CoverWithGround(TableForm& form) {
  form.Move(0, 0, 120 * forms::kTwipsPerPixel, 90 * forms::kTwipsPerPixel);
  form.table.Move(0, 0, 120 * forms::kTwipsPerPixel, 90 * forms::kTwipsPerPixel);
  form.table.Picture = QPixmap::fromImage(Ground({120, 90}));
}

// On a shown window, an image given a picture shows it at the next paint, over the images below it
// and under the windowed controls above it, as a paint of the whole window shows it.
TEST(FormsPainting, AShownImageGivenAPictureShowsItOnTheWindow) {
  FakeClock clock;
  TableForm form{clock};
  CoverWithGround(form);
  forms::Image lower{form.table};
  forms::Image upper{form.table};
  forms::PictureBox cover{form.table, forms::kPixelUnits};
  lower.Stretch = true;
  lower.Move(10, 10, 46, 61);
  upper.Stretch = true;
  upper.Move(30, 14, 46, 61);
  cover.Move(60, 40, 30, 30);
  lower.Picture = CardFace(48, 62, Qt::red);
  upper.Picture = CardFace(48, 62, Qt::blue);
  form.Show();
  ASSERT_FALSE(OnScreen(form).isNull()) << "the screen is not a picture to read";
  const struct {
    const char* change;
    std::function<void()> make;
  } kChanges[] = {
      {"lower image, another picture", [&] { lower.Picture = CardFace(48, 62, Qt::green); }},
      {"upper image, another picture", [&] { upper.Picture = Glass(48, 62); }},
      {"upper image, no picture", [&] { upper.Picture = QPixmap(); }},
      {"upper image, a picture again", [&] { upper.Picture = CardFace(48, 62, Qt::blue); }},
  };
  for (const auto& c : kChanges) {
    c.make();
    ASSERT_EQ(OnScreen(form), PaintedWhole(form)) << c.change;
  }
}

// A table shows the same faces at the same sizes hand after hand: a picture stretched again to a
// size is the stretch kept from before; beyond a few megabytes of them the least recently used make
// room for new ones.
TEST(FormsPainting, StretchesAreKeptWithinABound) {
  const QPixmap face = CardFace(92, 122, Qt::red);
  const forms::StretchedPicture first = forms::Stretched(face, {90, 120}, 1.0);
  const forms::StretchedPicture again = forms::Stretched(face, {90, 120}, 1.0);
  EXPECT_EQ(again.above.cacheKey(), first.above.cacheKey());
  EXPECT_EQ(again.opaque.cacheKey(), first.opaque.cacheKey());
  EXPECT_EQ(again.below.cacheKey(), first.below.cacheKey());
  EXPECT_NE(forms::Stretched(face, {46, 61}, 1.0).opaque.cacheKey(), first.opaque.cacheKey());

  // 16 MiB of stretches of other pictures.
  std::vector<QPixmap> others;
  std::vector<qint64> stretches;
  for (int i = 0; i < 400; ++i) {
    others.push_back(Opaque(100, 100));
    stretches.push_back(forms::Stretched(others.back(), {100, 100}, 1.0).opaque.cacheKey());
  }
  EXPECT_EQ(forms::Stretched(others.back(), {100, 100}, 1.0).opaque.cacheKey(), stretches.back());
  EXPECT_NE(forms::Stretched(others.front(), {100, 100}, 1.0).opaque.cacheKey(), stretches.front())
      << "the kept stretches grew without bound";
}

// An image given a picture by name holds none of its own while it stretches it: the picture is made
// for a stretch not kept yet and for each read, and held once the image shows it otherwise; copies
// and other images of the name share its stretches.
TEST(FormsPainting, ANamedPictureIsMadeOnlyWhenNoStretchOfItIsKept) {
  FakeClock clock;
  TableForm form{clock};
  int made = 0;
  const QPixmap face = CardFace(48, 62, Qt::red);
  const forms::NamedPicture named{"the named face", face.size(), [&made, &face] {
                                    ++made;
                                    return face;
                                  }};
  forms::ControlArray<forms::Image> images{form.table, 0, 0};
  images[0].Stretch = true;
  images[0].Move(0, 0, 61, 79);
  images[0].SetPictureNamed(named);
  images.Load(1);
  forms::Image other{form.table};
  other.Stretch = true;
  other.Move(0, 0, 61, 79);
  other.SetPictureNamed(named);
  EXPECT_EQ(made, 0) << "nothing made before a paint";
  const QImage shown = Painted(*images[0].widget(), images[0].widget()->rect());
  for (forms::Image* image : {&images[1], &other}) {
    EXPECT_EQ(Painted(*image->widget(), image->widget()->rect()), shown);
  }
  EXPECT_EQ(made, 1) << "one stretch, kept and shared";

  EXPECT_EQ(other.Picture.value().cacheKey(), face.cacheKey());
  EXPECT_EQ(made, 2) << "a read makes the picture";
  other.Enabled = false;
  for (int paint = 1; paint <= 2; ++paint) Painted(*other.widget(), other.widget()->rect());
  EXPECT_EQ(made, 3) << "made once for an image that shows it otherwise, and held";
}

// A window is painted whole as it shows again, so a hidden one holds no backing store.
TEST(FormsPainting, AHiddenWindowHoldsNoBackingStoreAndShowsWholeAgain) {
  FakeClock clock;
  TableForm form{clock};
  CoverWithGround(form);
  form.Show();
  const QImage before = OnScreen(form);
  ASSERT_EQ(before, PaintedWhole(form));
  QBackingStore* store = form.widget()->backingStore();
  form.Hide();
  EXPECT_TRUE(store->size().isEmpty());
  EXPECT_TRUE(store->size().isValid()) << "the X11 backing store reads an invalid size as 65535 x 65535 pixels";
  form.Show();
  EXPECT_EQ(OnScreen(form), before);
}

// A surface asked to paint part of itself, in one rectangle or several, paints there what it
// paints when it paints all of itself: its drawn picture, the frame drawn beneath, and a held one.
TEST(FormsPainting, SurfacePaintsEachPartOfItselfAsItPaintsTheWhole) {
  const QSize size(120, 90);
  const auto draw = [size](QPainter& p) {
    p.fillRect(QRect(QPoint(0, 0), size), Qt::darkGreen);
    p.setRenderHint(QPainter::Antialiasing);
    p.setBrush(QColor(200, 120, 40));
    p.drawEllipse(QRectF(10.5, 8.25, 97, 71));
    p.drawImage(QPoint(30, 20), CardFace(40, 50, Qt::red).toImage());
    p.translate(5, 3);
    p.drawPixmap(QRect(65, 37, 45, 47), CardFace(20, 25, Qt::blue));
  };
  FakeClock clock;
  TableForm form{clock};
  form.table.Move(0, 0, size.width() * forms::kTwipsPerPixel, size.height() * forms::kTwipsPerPixel);
  const std::function<void(forms::PictureBox&)> kPictures[] = {
      [&](forms::PictureBox& box) { box.SetPictureDrawn(size, draw); },
      [&](forms::PictureBox& box) { box.Picture = forms::DrawnPicture(size, draw); },
  };
  form.SetPaintBeneath([](QPainter& p) { p.fillRect(QRect(0, 0, 2000, 2000), QColor(90, 40, 10)); });
  form.Move(0, 0, (size.width() + 10) * forms::kTwipsPerPixel, (size.height() + 10) * forms::kTwipsPerPixel);
  for (const auto& give : kPictures) {
    give(form.table);
    for (QWidget* surface : {form.table.widget(), form.widget()}) {
      const QImage whole = Painted(*surface, surface->rect());
      for (const QRegion& region : RepaintedRegions(surface->size())) {
        QImage expected = Ground(surface->size());
        QPainter p(&expected);
        p.setClipRegion(region);
        p.drawImage(0, 0, whole);
        p.end();
        ASSERT_EQ(Painted(*surface, region), expected)
            << surface->metaObject()->className() << " over " << region.rectCount() << " rectangles";
      }
    }
  }
}

}  // namespace
