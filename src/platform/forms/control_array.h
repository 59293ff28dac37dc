#pragma once

#include <functional>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>

namespace forms {

class Container;

// Controls of one kind under one name, told apart by an index: `Operation[0]`. The elements of
// the design exist from the start; Load adds one at run time as a copy of the lowest element
// (everything but its visibility: it starts hidden). The array's events belong to every element
// and carry its index. T is built as T(container) and copies itself with T::CopyFrom(const T&).
template <class T>
class ControlArray {
 public:
  // The design elements first..last.
  ControlArray(Container& parent, int first, int last)
      : ControlArray([&parent](int) -> Container& { return parent; }, first, last) {}
  // The design elements first..last, each in the container parentOf gives for its index; an element
  // loaded later goes where its index says.
  ControlArray(std::function<Container&(int index)> parentOf, int first, int last)
      : parentOf_(std::move(parentOf)), designFirst_(first), designLast_(last) {
    for (int index = first; index <= last; ++index) Create(index);
  }
  ControlArray(const ControlArray&) = delete;
  ControlArray& operator=(const ControlArray&) = delete;

  // std::out_of_range for an index without an element.
  T& operator[](int index) { return *Find(index); }
  const T& operator[](int index) const { return *Find(index); }

  bool Exists(int index) const { return elements_.contains(index); }
  int LBound() const { return elements_.begin()->first; }
  int UBound() const { return elements_.rbegin()->first; }
  int Count() const { return static_cast<int>(elements_.size()); }

  // The load step of the array; std::logic_error when the element exists.
  T& Load(int index) {
    if (Exists(index)) throw std::logic_error("control array element " + std::to_string(index) + " exists");
    const T& model = *elements_.begin()->second;
    T& element = Create(index);
    element.CopyFrom(model);
    if constexpr (requires { element.Visible; }) element.Visible = false;
    return element;
  }

  // Removes an element that Load added; std::logic_error for one of the design.
  void Unload(int index) {
    Find(index);
    if (index >= designFirst_ && index <= designLast_) {
      throw std::logic_error("control array element " + std::to_string(index) + " is of the design");
    }
    elements_.erase(index);
  }

  std::function<void(int Index)> Click;
  std::function<void(int Index)> DblClick;
  std::function<void(int Index, int Button, int Shift, double X, double Y)> MouseDown;
  std::function<void(int Index, int Button, int Shift, double X, double Y)> MouseMove;
  std::function<void(int Index, int Button, int Shift, double X, double Y)> MouseUp;
  std::function<void(int Index, int KeyCode, int Shift)> KeyDown;
  std::function<void(int Index, int& KeyAscii)> KeyPress;
  std::function<void(int Index)> Change;
  std::function<void(int Index)> OnTimer;

 private:
  T* Find(int index) const {
    const auto it = elements_.find(index);
    if (it == elements_.end()) {
      throw std::out_of_range("no control array element " + std::to_string(index));
    }
    return it->second.get();
  }

  T& Create(int index) {
    T& element = *(elements_[index] = std::make_unique<T>(parentOf_(index)));
    Forward(index, element);
    return element;
  }

  // The element's events raise the array's with the index; each handler is copied before it
  // runs, since it may unload the element.
  void Forward(int index, T& element) {
    const auto forward = [this, index](auto ControlArray::*event) {
      return [this, index, event](auto&&... args) {
        const auto handler = this->*event;
        if (handler) handler(index, std::forward<decltype(args)>(args)...);
      };
    };
    if constexpr (requires { element.Click; }) element.Click = forward(&ControlArray::Click);
    if constexpr (requires { element.DblClick; }) element.DblClick = forward(&ControlArray::DblClick);
    if constexpr (requires { element.MouseDown; }) element.MouseDown = forward(&ControlArray::MouseDown);
    if constexpr (requires { element.MouseMove; }) element.MouseMove = forward(&ControlArray::MouseMove);
    if constexpr (requires { element.MouseUp; }) element.MouseUp = forward(&ControlArray::MouseUp);
    if constexpr (requires { element.KeyDown; }) element.KeyDown = forward(&ControlArray::KeyDown);
    if constexpr (requires { element.KeyPress; }) element.KeyPress = forward(&ControlArray::KeyPress);
    if constexpr (requires { element.Change; }) element.Change = forward(&ControlArray::Change);
    if constexpr (requires { element.OnTimer; }) element.OnTimer = forward(&ControlArray::OnTimer);
  }

  std::function<Container&(int)> parentOf_;
  int designFirst_;
  int designLast_;
  std::map<int, std::unique_ptr<T>> elements_;
};

}  // namespace forms
