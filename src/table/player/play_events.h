#pragma once

class Client;

namespace forms {
class PictureBox;
}

namespace table {

// Hands the events of the own cards, the turn and answer buttons, the previous-trick timer and the
// delayed play sound to their handlers, and the clicks on the table surface Pic1 and on the hidden
// picture box Pic2.
void WirePlayControls(Client& c, forms::PictureBox& Pic1, forms::PictureBox& Pic2);

}  // namespace table
