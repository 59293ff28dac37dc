#pragma once

#include <memory>

#include "platform/clock.h"
#include "platform/forms/control_array.h"
#include "platform/forms/form.h"
#include "platform/forms/image.h"
#include "platform/forms/label.h"

class Client;

namespace rewards {

// exchangeFrm: what the player's jade buys on the site, eight goods a page on three pages, with the
// buttons of the exchange and membership pages. Measures in twips.
class ExchangeForm : public forms::Form {
 public:
  explicit ExchangeForm(platform::Clock& clock);

  forms::ControlArray<forms::Image> imglist{*this, 0, 0};       // the cells' frames
  forms::ControlArray<forms::Image> exchangelist{*this, 0, 0};  // the goods pictures
  forms::ControlArray<forms::Label> title1{*this, 0, 0};        // names
  forms::ControlArray<forms::Label> title2{*this, 0, 0};        // prices
  forms::Image scroll{*this};
  forms::Image pageDown{*this};
  forms::Image pageUp{*this};
  forms::Label page{*this};
  forms::Image img_buyvip{*this};
  forms::Image exchange{*this};
  forms::Image Image_close{*this};
  forms::Label Label_close{*this};

  int currentPage = 1;
  bool dragging = false;
  double dragX = 0;
  double dragY = 0;
};

std::unique_ptr<ExchangeForm> CreateExchangeForm(Client& c);

namespace exchangeFrm {

// The cells' layout and page 1.
void Form_Load(Client& c);
void ShowExchangePage(Client& c, int page);
void pageDown_Click(Client& c);
void pageUp_Click(Client& c);
void pageDown_MouseMove(Client& c);
void pageUp_MouseMove(Client& c);
void scroll_MouseMove(Client& c);
void Image_close_MouseMove(Client& c);
void img_buyvip_MouseDown(Client& c);
void img_buyvip_MouseMove(Client& c);
void img_buyvip_MouseUp(Client& c);
void exchange_MouseDown(Client& c);
void exchange_MouseMove(Client& c);
void exchange_MouseUp(Client& c);
void Form_MouseDown(Client& c, double X, double Y);
// Drags the window while the button is down and puts hovered buttons back to normal.
void Form_MouseMove(Client& c, double X, double Y);
void Form_MouseUp(Client& c);
void Close(Client& c);

}  // namespace exchangeFrm

// The jade exchange button of the table: opens the window centred over the table, or closes it.
void ImgJadeExch_MouseUp(Client& c);
void ImgJadeExch_MouseMove(Client& c);
// Hides the exchange window when it is loaded.
void HideExchangeWindow(Client& c);

}  // namespace rewards
