#pragma once

#include <memory>
#include <span>

#include "platform/clock.h"
#include "platform/forms/control_array.h"
#include "platform/forms/form.h"
#include "platform/forms/image.h"
#include "platform/forms/label.h"
#include "rewards/owned_goods.h"

class Client;

namespace rewards {

// FrmGoods: the goods the player owns, twelve cells a page, with the name, picture and description
// of the selected goods. Measures in pixels.
class GoodsForm : public forms::Form {
 public:
  explicit GoodsForm(platform::Clock& clock);

  forms::ControlArray<forms::Image> iPic1{*this, 0, 0};   // 0: the selected goods; 1..12: the cells
  forms::ControlArray<forms::Label> LblNum{*this, 0, 0};  // 0: its name; 1..12: the cells' counts
  forms::Image ImgSelected{*this};                        // the selection frame
  forms::Label RTBGoodsDes{*this};                        // the description, plain text
  forms::Image ImageExchange{*this};
  forms::ControlArray<forms::Image> ImgPage{*this, 0, 1};  // previous, next
  forms::Label LblshowPage{*this};
  forms::Image ImgClose{*this};
  bool centred = false;  // shown once, centred over the table window
};

std::unique_ptr<GoodsForm> CreateGoodsForm(Client& c);

namespace FrmGoods {

void Form_Load(Client& c);
// The transfer running is dropped; its picture counts as failed and the next one follows.
void Form_Unload(Client& c);
// Selects the cell as a click on it does; an empty cell does nothing.
void selectOneGoods(Client& c, int Index);
void iPic1_Click(Client& c, int Index);
void ImgPage_Click(Client& c, int Index);
void ImgClose_Click(Client& c);
void ImageExchange_Click(Client& c);
void ImgPage_MouseMove(Client& c, int Index);
void ImgClose_MouseMove(Client& c);
void ImageExchange_MouseMove(Client& c);
void Form_MouseMove(Client& c);

}  // namespace FrmGoods

// Paints the page of the goods window's cells, held to the pages there are, and selects its first
// cell; page becomes the page shown. With no cells the window stays empty.
void ShowGoodsPage(Client& c, int& page);
// The owned goods changed: the cells are split again and the window, loaded hidden by its first
// use, paints its page.
void ShowOwnedGoods(Client& c, std::span<const OwnedGoods> MyGoods);
// One step of the goods picture download; it stops for good once the player has left the table.
void TimerGoodsPictures_Timer(Client& c);
// Paints the page shown again when the window is loaded (a picture arrived, the owned goods changed).
void RepaintGoodsWindow(Client& c);
// The goods button: opens the window on its page, or closes it.
void Bank_Click(Client& c);
// The next table: the pictures not fetched yet are queued again and the download goes on.
void ResumeGoodsPictures(Client& c);
// The download goes on while pictures wait for it (one whose cached file would not decode, say).
void KeepFetchingGoodsPictures(Client& c);

}  // namespace rewards
