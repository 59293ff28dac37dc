#include "platform/forms/list_box.h"

#include "platform/forms/container.h"
#include "platform/forms/kept_keys.h"

namespace forms {

ListBox::ListBox(Container& parent)
    : Control(&parent, new KeptKeys<QListWidget>(parent.Surface()), Input::PassedOn),
      TextStyle(widget(), QPalette::Text) {
  ListenTo(list()->viewport());
  // A line wider than the list is cut at its right edge, as the old lists did.
  list()->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
}

int ListBox::GetListIndex() const {
  return list()->currentRow();
}
void ListBox::SetListIndex(const int& index) {
  list()->setCurrentRow(index);
}

void ListBox::AddItem(const QString& item) {
  list()->addItem(item);
}
void ListBox::Clear() {
  list()->clear();
}
int ListBox::ListCount() const {
  return list()->count();
}

QString ListBox::List(int index) const {
  const QListWidgetItem* item = list()->item(index);
  return item ? item->text() : QString();
}

void ListBox::CopyFrom(const ListBox& other) {
  Control::CopyFrom(other);
  TextStyle::CopyFrom(other);
}

}  // namespace forms
