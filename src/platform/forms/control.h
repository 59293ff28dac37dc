#pragma once

#include <QPointer>
#include <QString>
#include <QWidget>
#include <functional>
#include <optional>

#include "platform/forms/property.h"

namespace forms {

class Container;

// The common part of every control and form: it owns one Qt widget and keeps it in step with the
// properties. Left, Top, Width and Height are in the units of the container (twips of the screen
// for a form); they read back as written while the widget stays where they put it.
//
// Events are callbacks. They run from Qt's input events, or from a test sending such events; a
// handler may unload the control (or its window) that raised it, after which nothing of the
// control is touched. Mouse positions are relative to the control, in the units of its own
// scale for a form or picture box and of its container's scale for the other controls.
class Control {
  double GetLeft() const;
  void SetLeft(double left);
  double GetTop() const;
  void SetTop(double top);
  double GetWidth() const;
  void SetWidth(double width);
  double GetHeight() const;
  void SetHeight(double height);
  bool GetVisible() const;
  void SetVisible(bool visible);
  bool GetEnabled() const;
  void SetEnabled(bool enabled);
  QString GetTag() const { return tag_; }
  void SetTag(const QString& tag) { tag_ = tag; }
  QString GetToolTipText() const;
  void SetToolTipText(const QString& text);
  int GetMousePointer() const { return mousePointer_; }
  void SetMousePointer(const int& pointer);

 public:
  Control(const Control&) = delete;
  Control& operator=(const Control&) = delete;
  virtual ~Control();

  Property<Control, double, &Control::GetLeft, &Control::SetLeft> Left{*this};
  Property<Control, double, &Control::GetTop, &Control::SetTop> Top{*this};
  Property<Control, double, &Control::GetWidth, &Control::SetWidth> Width{*this};
  Property<Control, double, &Control::GetHeight, &Control::SetHeight> Height{*this};
  Property<Control, bool, &Control::GetVisible, &Control::SetVisible> Visible{*this};
  Property<Control, bool, &Control::GetEnabled, &Control::SetEnabled> Enabled{*this};
  // Free text for the program's own use.
  Property<Control, QString, &Control::GetTag, &Control::SetTag> Tag{*this};
  // Shown as plain text while the pointer rests on the control.
  Property<Control, QString, &Control::GetToolTipText, &Control::SetToolTipText> ToolTipText{*this};
  // The pointer's shape over the control, one of the kPointer numbers.
  Property<Control, int, &Control::GetMousePointer, &Control::SetMousePointer> MousePointer{*this};

  // Sets Left and Top, and Width and Height where given; what is left out stays.
  void Move(double left, double top, std::optional<double> width = std::nullopt,
            std::optional<double> height = std::nullopt);
  // 0 brings the control in front of its siblings of its kind, 1 sends it behind them: images and
  // labels always lie below the windowed controls of their container.
  void ZOrder(int position = 0);
  // Gives the control the input focus: at once when its window is the active one, else as soon as
  // that window becomes active.
  void SetFocus();

  std::function<void()> Click;
  std::function<void()> DblClick;
  std::function<void(int Button, int Shift, double X, double Y)> MouseDown;
  std::function<void(int Button, int Shift, double X, double Y)> MouseMove;
  std::function<void(int Button, int Shift, double X, double Y)> MouseUp;
  std::function<void(int KeyCode, int Shift)> KeyDown;
  // Setting KeyAscii to 0 swallows the key.
  std::function<void(int& KeyAscii)> KeyPress;
  std::function<void()> GotFocus;
  std::function<void()> LostFocus;

  QWidget* widget() const { return widget_; }

 protected:
  // Whether the Qt widget needs the input events itself (typing, selecting) after the control
  // has raised its events, or the control takes them.
  enum class Input { Taken, PassedOn };

  // Where the control is drawn: in a window of its own (a windowed control), or on its container's
  // surface (an image or a label), below every windowed control of that container.
  enum class Layer { Window, Container };

  // widget becomes the control's; parent is null for a form. Child controls start visible, in front
  // of the others of their layer.
  Control(Container* parent, QWidget* widget, Input input = Input::Taken, Layer layer = Layer::Window);

  // Also listens to a widget inside (the viewport of a list).
  void ListenTo(QWidget* inner);
  // The scale of the container the control is placed in.
  double OuterUnitsPerPixel() const { return outerUnitsPerPixel_; }
  // The scale of the mouse positions this control reports.
  virtual double MouseUnitsPerPixel() const { return outerUnitsPerPixel_; }
  // The run-time copy of a control-array element: everything but visibility.
  void CopyFrom(const Control& other);

 private:
  class InputBridge;

  void Resize(QSize pixels);

  double outerUnitsPerPixel_;
  QPointer<QWidget> widget_;
  QPointer<InputBridge> bridge_;
  double left_ = 0, top_ = 0, width_ = 0, height_ = 0;
  QString tag_;
  QString toolTipText_;
  int mousePointer_ = 0;
};

}  // namespace forms
