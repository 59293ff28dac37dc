#include "platform/forms/control.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QTextDocument>
#include <algorithm>

#include "platform/forms/container.h"
#include "platform/forms/input_codes.h"
#include "platform/forms/mouse_pointer.h"
#include "platform/forms/stacking.h"
#include "platform/forms/units.h"

namespace forms {

namespace {

// A stored position is kept while the widget still sits on the pixel it gives; once something
// else moved the widget (a user dragging a window), the widget's place counts.
double ReadBack(double stored, int pixels, double unitsPerPixel) {
  return ToPixels(stored, unitsPerPixel) == pixels ? stored : pixels * unitsPerPixel;
}

}  // namespace

// Turns the Qt input events of the control's widgets into its events. A child of the widget, so it
// outlives the control when a handler unloads it; after that it raises nothing.
class Control::InputBridge final : public QObject {
 public:
  InputBridge(Control& owner, Input input) : QObject(owner.widget_), owner_(&owner), input_(input) {}

  void Detach() { owner_ = nullptr; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (!owner_ || !owner_->widget_->isEnabled()) return false;  // the container gets the input
    auto* source = static_cast<QWidget*>(watched);
    const bool taken = input_ == Input::Taken;
    switch (event->type()) {
      case QEvent::MouseButtonPress: {
        auto* mouse = static_cast<QMouseEvent*>(event);
        pressed_ = true;
        RaiseMouse(&Control::MouseDown, source, *mouse, mouse->button());
        return taken;
      }
      case QEvent::MouseMove: {
        auto* mouse = static_cast<QMouseEvent*>(event);
        RaiseMouse(&Control::MouseMove, source, *mouse, mouse->buttons());
        return taken;
      }
      case QEvent::MouseButtonRelease: {
        auto* mouse = static_cast<QMouseEvent*>(event);
        const bool click = pressed_ && source->rect().contains(mouse->position().toPoint());
        pressed_ = false;
        RaiseMouse(&Control::MouseUp, source, *mouse, mouse->button());
        if (click) Raise(&Control::Click);
        return taken;
      }
      case QEvent::MouseButtonDblClick:
        pressed_ = false;
        Raise(&Control::DblClick);
        return taken;
      case QEvent::KeyPress: {
        auto* key = static_cast<QKeyEvent*>(event);
        Raise(&Control::KeyDown, KeyCodeOf(*key), ShiftCode(key->modifiers()));
        int keyAscii = KeyAsciiOf(*key);
        if (keyAscii == 0) return taken;
        Raise(&Control::KeyPress, keyAscii);
        return taken || keyAscii == 0;
      }
      case QEvent::FocusIn:
        Raise(&Control::GotFocus);
        return false;
      case QEvent::FocusOut:
        Raise(&Control::LostFocus);
        return false;
      default:
        return false;
    }
  }

 private:
  // The handler is copied first: it may unload the control and with it the stored callback.
  template <class... Params, class... Args>
  void Raise(std::function<void(Params...)> Control::*event, Args&&... args) {
    if (!owner_) return;
    const auto handler = owner_->*event;
    if (handler) handler(std::forward<Args>(args)...);
  }

  void RaiseMouse(std::function<void(int, int, double, double)> Control::*event, QWidget* source,
                  const QMouseEvent& mouse, Qt::MouseButtons buttons) {
    if (!owner_) return;
    const QPoint at = source->mapTo(owner_->widget_, mouse.position().toPoint());
    const double unitsPerPixel = owner_->MouseUnitsPerPixel();
    Raise(event, ButtonCode(buttons), ShiftCode(mouse.modifiers()), at.x() * unitsPerPixel,
          at.y() * unitsPerPixel);
  }

  Control* owner_;
  Input input_;
  bool pressed_ = false;
};

Control::Control(Container* parent, QWidget* widget, Input input, Layer layer)
    : outerUnitsPerPixel_(parent ? parent->UnitsPerPixel() : kTwipsPerPixel), widget_(widget) {
  bridge_ = new InputBridge(*this, input);
  ListenTo(widget);
  widget->setGeometry(0, 0, 0, 0);
  if (parent) widget->setVisible(true);
  if (layer == Layer::Container) MarkDrawnOnContainer(*widget);
}

Control::~Control() {
  if (bridge_) bridge_->Detach();
  // Later, not now: a handler of this very widget may be running.
  if (widget_) {
    widget_->hide();
    widget_->deleteLater();
  }
}

void Control::ListenTo(QWidget* inner) {
  inner->setMouseTracking(true);
  inner->installEventFilter(bridge_);
}

double Control::GetLeft() const {
  return ReadBack(left_, widget_->x(), outerUnitsPerPixel_);
}
double Control::GetTop() const {
  return ReadBack(top_, widget_->y(), outerUnitsPerPixel_);
}
double Control::GetWidth() const {
  return ReadBack(width_, widget_->width(), outerUnitsPerPixel_);
}
double Control::GetHeight() const {
  return ReadBack(height_, widget_->height(), outerUnitsPerPixel_);
}

void Control::SetLeft(double left) {
  left_ = left;
  widget_->move(ToPixels(left, outerUnitsPerPixel_), widget_->y());
}

void Control::SetTop(double top) {
  top_ = top;
  widget_->move(widget_->x(), ToPixels(top, outerUnitsPerPixel_));
}

void Control::SetWidth(double width) {
  width_ = width;
  Resize(QSize(std::max(0, ToPixels(width, outerUnitsPerPixel_)), widget_->height()));
}

void Control::SetHeight(double height) {
  height_ = height;
  Resize(QSize(widget_->width(), std::max(0, ToPixels(height, outerUnitsPerPixel_))));
}

// A window keeps the size the program gives it: the window system offers no resizing.
void Control::Resize(QSize pixels) {
  if (widget_->isWindow()) {
    widget_->setFixedSize(pixels);
  } else {
    widget_->resize(pixels);
  }
}

bool Control::GetVisible() const {
  return !widget_->isHidden();
}
void Control::SetVisible(bool visible) {
  widget_->setVisible(visible);
}

// The control's own setting, not whether a disabled container greys it out.
bool Control::GetEnabled() const {
  return !widget_->testAttribute(Qt::WA_ForceDisabled);
}
void Control::SetEnabled(bool enabled) {
  widget_->setEnabled(enabled);
}

void Control::Move(double left, double top, std::optional<double> width, std::optional<double> height) {
  SetLeft(left);
  SetTop(top);
  if (width) SetWidth(*width);
  if (height) SetHeight(*height);
}

void Control::ZOrder(int position) {
  if (position == 0) {
    BringToFront(*widget_);
  } else {
    SendToBack(*widget_);
  }
}

void Control::SetFocus() {
  widget_->setFocus(Qt::OtherFocusReason);
}

QString Control::GetToolTipText() const {
  return toolTipText_;
}
// Wrapped as a paragraph of plain text, so markup in it is shown, not obeyed.
void Control::SetToolTipText(const QString& text) {
  toolTipText_ = text;
  widget_->setToolTip(text.isEmpty() ? QString() : Qt::convertFromPlainText(text));
}

void Control::SetMousePointer(const int& pointer) {
  mousePointer_ = pointer;
  switch (pointer) {
    case kPointerArrow:
      widget_->setCursor(Qt::ArrowCursor);
      break;
    case kPointerSizeAll:
      widget_->setCursor(Qt::SizeAllCursor);
      break;
    case kPointerCustom:
      widget_->setCursor(Qt::PointingHandCursor);
      break;
    default:
      widget_->unsetCursor();
  }
}

void Control::CopyFrom(const Control& other) {
  Left = other.Left;
  Top = other.Top;
  Width = other.Width;
  Height = other.Height;
  Enabled = other.Enabled;
  Tag = other.Tag;
  ToolTipText = other.ToolTipText;
  MousePointer = other.MousePointer;
}

}  // namespace forms
