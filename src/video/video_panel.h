#pragma once

#include "chat/chat_controls.h"

class Client;

namespace video {

// ImCmd_Click for the own strip: 0 the album, 1 the zoom window, 2 a snapshot, 3 the music box.
void ImCmd_Click(Client& c, int Index);

// AddSnapshotSavedNotice: the ticker says the snapshot is in the album.
void AddSnapshotSavedNotice(chat::ChatControls& chat);

}  // namespace video
