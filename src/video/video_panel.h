#pragma once

#include <QByteArray>

#include "ui/system_lines.h"

class Client;

namespace video {

// ImCmd_Click: the own strip's 0 the album, 1 the zoom window, 2 a snapshot, 3 the music box; the
// seat strips' buttons from 4 on.
void ImCmd_Click(Client& c, int Index);

// A frame written into the album, and the ticker says whether it worked.
void TakeSnapshot(Client& c, const QByteArray& frame);

// AddSnapshotSavedNotice: the ticker says the snapshot is in the album.
void AddSnapshotSavedNotice(ui::SystemLines& lines);

}  // namespace video
