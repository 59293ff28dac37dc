#include "platform/forms/form.h"

#include <QIcon>
#include <QWindow>
#include <algorithm>

#include "platform/forms/key_preview.h"
#include "platform/forms/timer.h"

namespace forms {

namespace {

// The window kinds an X11 window manager keeps in front of the window they are transient for; it
// is told of no owner of a plain window.
bool KeptInFrontOfOwner(Qt::WindowType type) {
  return type == Qt::Dialog || type == Qt::Tool;
}

}  // namespace

Form::Form(platform::Clock& clock, double unitsPerPixel)
    : Control(nullptr, new forms::Surface(nullptr)), clock_(clock), unitsPerPixel_(unitsPerPixel) {
  // The program paints the frames it wants; the window system adds none.
  widget()->setWindowFlag(Qt::FramelessWindowHint);
  surface()->stateChanged = [this] {
    if (Resize) Resize();
  };
  surface()->activated = [this] {
    const auto handler = Activate;
    if (handler) handler();
  };
}

// The widget outlives the form until its deletion comes round, and events may still reach it: they
// reach neither the form nor its window.
Form::~Form() {
  surface()->stateChanged = nullptr;
  surface()->activated = nullptr;
  surface()->closeRequested = nullptr;
}

QString Form::GetCaption() const {
  return widget()->windowTitle();
}
void Form::SetCaption(const QString& caption) {
  widget()->setWindowTitle(caption);
}

void Form::SetIcon(const QPixmap& icon) {
  icon_ = icon;
  widget()->setWindowIcon(icon.isNull() ? QIcon() : QIcon(icon));
}

int Form::GetOpacity() const {
  return qRound(widget()->windowOpacity() * 255);
}
void Form::SetOpacity(const int& alpha) {
  widget()->setWindowOpacity(std::clamp(alpha, 0, 255) / 255.0);
}

forms::WindowState Form::GetWindowState() const {
  const Qt::WindowStates states = widget()->windowState();
  if (states & Qt::WindowMinimized) return forms::WindowState::Minimized;
  if (states & Qt::WindowMaximized) return forms::WindowState::Maximized;
  return forms::WindowState::Normal;
}

void Form::SetWindowState(const forms::WindowState& state) {
  switch (state) {
    case forms::WindowState::Minimized:
      widget()->setWindowState(Qt::WindowMinimized);
      break;
    case forms::WindowState::Maximized:
      widget()->setWindowState(Qt::WindowMaximized);
      break;
    case forms::WindowState::Normal:
      widget()->setWindowState(Qt::WindowNoState);
      break;
  }
}

void Form::Show() {
  widget()->show();
}

void Form::KeepInFrontOf(const Form& owner) {
  if (!KeptInFrontOfOwner(widget()->windowType())) {
    const bool shown = widget()->isVisible();
    widget()->setWindowFlag(Qt::Dialog);
    if (shown) widget()->show();  // Qt hides a window whose kind changes
  }
  // The owner is the platform's transient parent, not a Qt parent: the forms' widgets keep their
  // own lifetimes.
  widget()->winId();
  owner.widget()->winId();
  widget()->windowHandle()->setTransientParent(owner.widget()->windowHandle());
}

bool Form::OwnedBy(const Form& owner) const {
  const QWindow* handle = widget()->windowHandle();
  const QWindow* ownerHandle = owner.widget()->windowHandle();
  return handle != nullptr && ownerHandle != nullptr && handle->transientParent() == ownerHandle &&
         KeptInFrontOfOwner(handle->type());
}

void Form::Hide() {
  widget()->hide();
}

void Form::MakeTopmost() {
  if (Topmost()) return;
  // Qt hides a window whose flags change; a shown one is shown again.
  const bool shown = widget()->isVisible();
  widget()->setWindowFlag(Qt::WindowStaysOnTopHint, true);
  if (shown) widget()->show();
}

bool Form::Topmost() const {
  return widget()->windowFlags().testFlag(Qt::WindowStaysOnTopHint);
}

void Form::PreviewKeys() {
  new KeyPreview(widget(), [this](int KeyCode, int Shift) {
    const auto handler = KeyDown;
    if (handler) handler(KeyCode, Shift);
  });
}

QPixmap Form::GetPicture() const {
  return surface()->picture();
}
void Form::SetPicture(const QPixmap& picture) {
  surface()->setPicture(picture);
}

void Form::Deactivate() {
  active_ = false;
  for (Timer* timer : timers_) timer->Reschedule();
  widget()->hide();
}

}  // namespace forms
