#include "app/attach_controls.h"

#include "app/client.h"
#include "chat/chat.h"
#include "ui/table_surface.h"

namespace app {

void AttachControls(Client& c, mainwindow::MainForm& form) {
  const ui::TableSurface s{form, form.Pic1, form.bars};
  c.chat().AttachEmoticons(s, c.platform().http);
}

}  // namespace app
