#pragma once

class Client;

namespace table {

// The entry of TableButtonPics that table button Index (0..8) shows in its normal or hover state.
// Entries come in normal/hover pairs; the start button (2) has two: start while firstStart is set
// and no hand has been played (roundNum < 1), else continue.
int TableButtonPictureEntry(int Index, bool hover, bool firstStart, int roundNum);

// Loads that picture of button Index into AnNiu(Index), by the table's firstStart and roundNum. An
// Index outside 0..8 loads nothing; a picture that does not load leaves the previous one.
void LoadTableButtonPicture(Client& c, int Index, bool hover);

// MainForm.AnNiu_MouseMove: the first move over a button shows its hover picture; the pointer's
// resets put the normal one back.
void AnNiu_MouseMove(Client& c, int Index);

}  // namespace table
