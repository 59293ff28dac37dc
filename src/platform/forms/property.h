#pragma once

namespace forms {

// A property of a control, read and written like a field (`label.Caption = "x";`), while the
// owner's getter and setter keep the Qt widget in step. Get and Set are member functions of Owner;
// they may be private, since a pointer to a member is checked only where it is named.
template <class Owner, class T, auto Get, auto Set>
class Property {
 public:
  explicit Property(Owner& owner) : owner_(owner) {}
  Property(const Property&) = delete;

  operator T() const { return value(); }
  T value() const { return (owner_.*Get)(); }

  Property& operator=(const T& v) {
    (owner_.*Set)(v);
    return *this;
  }
  // One property assigned to another copies the value, never the binding.
  Property& operator=(const Property& other) { return *this = other.value(); }

 private:
  Owner& owner_;
};

}  // namespace forms
