#pragma once

#include <QColor>

namespace ui {

// The gold of the table's frames, rims and panel borders.
inline const QColor kDesignGold(0xf0, 0xc8, 0x50);

}  // namespace ui
