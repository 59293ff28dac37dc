#pragma once

#include <QListWidget>
#include <QString>

#include "platform/forms/control.h"
#include "platform/forms/text_style.h"

namespace forms {

class Container;

// A list of text lines, shown as plain text. ListIndex is the selected line, -1 for none until a
// click or the program chooses one: coming into focus chooses none, and no line is marked for the
// pointer resting on it.
class ListBox : public Control, public TextStyle {
  int GetListIndex() const;
  void SetListIndex(const int& index);
  int GetTopIndex() const;
  void SetTopIndex(const int& index);
  int GetBorderStyle() const;
  void SetBorderStyle(const int& style);

 public:
  explicit ListBox(Container& parent);

  Property<ListBox, int, &ListBox::GetListIndex, &ListBox::SetListIndex> ListIndex{*this};
  // The line shown at the top; 0 for an empty list.
  Property<ListBox, int, &ListBox::GetTopIndex, &ListBox::SetTopIndex> TopIndex{*this};
  // 1 (the default): a line around the list; 0: none.
  Property<ListBox, int, &ListBox::GetBorderStyle, &ListBox::SetBorderStyle> BorderStyle{*this};

  // The height, in the container's units, that shows one whole line of the list's font, border
  // included.
  double LineHeight() const;

  void AddItem(const QString& item);
  void RemoveItem(int index);
  void Clear();
  int ListCount() const;
  // The line at index; empty for an index outside the list.
  QString List(int index) const;
  // The line at index takes the text in place; nothing for an index outside the list.
  void SetList(int index, const QString& item);

  // The lines are only shown: the pointer chooses none and the list takes no focus, so no key does
  // either; the wheel and the scroll bar still scroll it.
  void ShowLinesOnly();

  void CopyFrom(const ListBox& other);
  // The rows are drawn by the other list's drawer, which keeps the texts it drew last laid out for
  // both: for lists that show each other's lines again.
  void ShareRowDrawing(const ListBox& other);

  QListWidget* list() const { return static_cast<QListWidget*>(widget()); }
};

}  // namespace forms
