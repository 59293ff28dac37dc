#pragma once

class Client;

namespace app {

class Program;

// The hover resets: no event tells a button that the pointer left it, so the controls around the
// buttons put every hovered button back. Each step loads a picture only for a button whose flag
// says it is hovered, so a reset over an untouched table loads nothing.

// The table buttons AnNiu and the play buttons Operation.
void ResetTableButtons(Client& c);
void ResetPlayButtons(Client& c);
// The goods-window button Bank.
void ResetGoodsButton(Client& c);
// The props plug-in's video preview of a seat.
void CloseSeatPreview(Client& c);

// The pointer over the bottom bar, the top bar, the ends of the top bar (both the same) and the
// strip under the chat icons.
void imgDilan_MouseMove(Client& c);
void imgDinglan_MouseMove(Client& c);
void img_LDinglan_MouseMove(Client& c);
void imgLocation_MouseMove(Client& c);

// A click on the table background closes the popups and panels; Pic2, the background of the small
// layout, leaves the exchange window and the prize and stake panels open.
void Pic1_Click(Program& c);
void Pic2_Click(Program& c);

}  // namespace app
