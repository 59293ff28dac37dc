#pragma once

#include <functional>
#include <memory>

namespace forms {

class Form;

// What the program does with a program-wide window of any type. Asking and hiding load nothing:
// a window that is not loaded stays so.
class AnyWindow {
 public:
  virtual ~AnyWindow() = default;
  // Loaded and visible.
  virtual bool Shown() const = 0;
  virtual void HideIfLoaded() = 0;
  virtual void Unload() = 0;
  // The window loaded now and each one loaded later is kept in front of owner (Form::KeepInFrontOf),
  // which outlives them.
  virtual void KeepInFrontOf(const Form& owner) = 0;
};

// One program-wide window of type T (a Form): created by its first use, which runs its Load step;
// Unload runs its Unload step, stops its timers and hides it; the next use creates it anew with
// its design values and runs Load again.
//
// An unloaded form is kept, inert, until the next load or the end of the Window, so that the
// handler that unloaded it may still return through it.
template <class T>
class Window final : public AnyWindow {
 public:
  using Factory = std::function<std::unique_ptr<T>()>;

  explicit Window(Factory create) : create_(std::move(create)) {}
  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;

  // Any use of the window: loads it first when it is not loaded.
  T& Get() {
    if (current_) return *current_;
    retired_.reset();
    current_ = create_();
    T& form = *current_;
    if (owner_) form.KeepInFrontOf(*owner_);
    form.surface()->closeRequested = [this] { Unload(); };
    const auto load = form.Load;
    if (load) load();
    return form;
  }

  bool Loaded() const { return current_ != nullptr; }
  // The window when it is loaded, else null; loads nothing.
  T* IfLoaded() const { return current_.get(); }

  bool Shown() const override { return current_ && current_->Visible; }
  void KeepInFrontOf(const Form& owner) override {
    owner_ = &owner;
    if (current_) current_->KeepInFrontOf(owner);
  }
  void HideIfLoaded() override {
    if (current_) current_->Hide();
  }

  // Nothing happens for a window that is not loaded, or from inside its own Unload step.
  void Unload() override {
    if (!current_ || unloading_) return;
    RunUnloadStep();
    current_->Deactivate();
    retired_ = std::move(current_);
  }

 private:
  void RunUnloadStep() {
    struct Reset {
      bool& flag;
      ~Reset() { flag = false; }
    } reset{unloading_};
    unloading_ = true;
    const auto unload = current_->Unload;
    if (unload) unload();
  }

  Factory create_;
  const Form* owner_ = nullptr;
  std::unique_ptr<T> current_;
  std::unique_ptr<T> retired_;
  bool unloading_ = false;
};

}  // namespace forms
