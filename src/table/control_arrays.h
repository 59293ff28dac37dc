#pragma once

#include "platform/forms/control_array.h"

namespace table {

// Runs f on the elements first..last that exist; the layout creates most of them at start-up.
template <class T, class F>
void ForEachElement(forms::ControlArray<T>& array, int first, int last, F f) {
  for (int i = first; i <= last; ++i) {
    if (array.Exists(i)) f(array[i]);
  }
}

}  // namespace table
