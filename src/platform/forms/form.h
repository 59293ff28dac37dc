#pragma once

#include <QPixmap>
#include <QString>
#include <functional>
#include <utility>
#include <vector>

#include "platform/clock.h"
#include "platform/forms/container.h"
#include "platform/forms/control.h"
#include "platform/forms/picture_target.h"
#include "platform/forms/surface.h"
#include "platform/forms/units.h"

namespace forms {

class Timer;
template <class T>
class Window;

enum class WindowState { Normal = 0, Minimized = 1, Maximized = 2 };

// A window. A program window derives from Form, declares its controls as members and sets their
// design values in its constructor; its Load step (the Load callback) runs when a Window<> creates
// it. Its own Left, Top, Width and Height are twips of the screen (Width and Height of its inside);
// the controls in it are placed in its scale, twips unless the constructor says otherwise. A form
// starts hidden. It has no system frame or caption (the program paints the frame it wants) and keeps
// the size the program gives it: the user cannot resize it.
class Form : public Control, public Container, public PictureTarget {
  QString GetCaption() const;
  void SetCaption(const QString& caption);
  forms::WindowState GetWindowState() const;
  void SetWindowState(const forms::WindowState& state);
  QPixmap GetIcon() const { return icon_; }
  void SetIcon(const QPixmap& icon);
  int GetOpacity() const;
  void SetOpacity(const int& alpha);

 public:
  explicit Form(platform::Clock& clock, double unitsPerPixel = kTwipsPerPixel);
  ~Form() override;

  Property<Form, QString, &Form::GetCaption, &Form::SetCaption> Caption{*this};
  Property<Form, forms::WindowState, &Form::GetWindowState, &Form::SetWindowState> WindowState{*this};
  // The window's icon; none when null.
  Property<Form, QPixmap, &Form::GetIcon, &Form::SetIcon> Icon{*this};
  // The constant alpha of the whole window: 0 transparent, 255 opaque (the start); a value outside
  // 0..255 means the nearer end.
  Property<Form, int, &Form::GetOpacity, &Form::SetOpacity> Opacity{*this};

  void Show();
  // From its next showing on, the window system keeps the window in front of owner.
  void KeepInFrontOf(const Form& owner);
  bool OwnedBy(const Form& owner) const;
  void Hide();
  // Keeps the window above every ordinary window (the platform's topmost), without moving it.
  void MakeTopmost();
  bool Topmost() const;
  // KeyPreview: the window's KeyDown sees the keys of every control inside it, before the control.
  void PreviewKeys();

  std::function<void()> Load;
  std::function<void()> Unload;
  // Form_Resize: the window was shown, or its state changed (minimised, maximised, restored).
  std::function<void()> Resize;
  // Form_Activate: the window became the active one of the program's windows (not on a return from
  // another application).
  std::function<void()> Activate;

  // Picture, painted by paint only when first shown or read (a hidden one holds no pixels).
  void SetPictureWhenNeeded(std::function<QPixmap()> paint) { surface()->setPictureWhenNeeded(std::move(paint)); }
  // Picture of size pixels drawn by draw at each paint and each read, its pixels never held.
  void SetPictureDrawn(QSize size, std::function<void(QPainter&)> draw) {
    surface()->setPictureDrawn(size, std::move(draw));
  }

  // Paints under the window's picture and controls at every paint, in place of what it painted there
  // before (a frame drawn around the surface).
  void SetPaintBeneath(std::function<void(QPainter&)> paint) {
    surface()->paintBeneath = std::move(paint);
    surface()->update();
  }

  QWidget* Surface() const override { return surface(); }
  double UnitsPerPixel() const override { return unitsPerPixel_; }
  Form& OwnerForm() override { return *this; }

  platform::Clock& clock() const { return clock_; }
  // False once the window is unloaded: its timers stay off for good.
  bool Active() const { return active_; }

 protected:
  double MouseUnitsPerPixel() const override { return unitsPerPixel_; }

 private:
  friend class Timer;
  template <class T>
  friend class Window;

  QPixmap GetPicture() const override;
  void SetPicture(const QPixmap& picture) override;

  forms::Surface* surface() const { return static_cast<forms::Surface*>(widget()); }
  void Deactivate();

  platform::Clock& clock_;
  double unitsPerPixel_;
  QPixmap icon_;
  bool active_ = true;
  std::vector<Timer*> timers_;
};

}  // namespace forms
