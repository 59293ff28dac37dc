#pragma once

#include <QString>
#include <string>
#include <string_view>

#include "platform/forms/image.h"

class Client;

// The site's web pages the client opens in the browser: membership purchase, recharge, exchange.
namespace rewards {

inline constexpr const char16_t* kExchangePath = u"/duihuan";

// Md5OfString of the login name, the password and the key, joined in that order (GBK bytes).
std::string MembershipSignature(std::string_view loginName, std::string_view password, std::string_view key);
// The membership purchase page of the host; every query value percent-encoded from its GBK bytes.
QString MembershipAddress(std::string_view host, std::string_view loginName, std::string_view password,
                          std::string_view key);

// Opens the page of the site's host at path; nothing without a host. When no browser can be started
// the chat says so.
void OpenSitePage(Client& c, const char16_t* path);
// Opens the membership purchase page for the own login name. A blank name opens nothing; without a
// host or a key, or without a browser, the chat says why. True when the page went to the browser.
bool OpenMembershipPage(Client& c);

// The popup of the seat's VIP badge: levels 1 to 6 show it with its buttons.
void img_vip_Click(Client& c, int Index);
void img_vipshow_MouseMove(Client& c);
void img_buyvip_MouseMove(Client& c);
void img_vipclose_MouseMove(Client& c);
void img_vipclose_Click(Client& c);
void img_buyvip_Click(Client& c);
void img_buyvip_MouseUp(Client& c);

// A recharge button of the purchase dialog (Index 1 or 2): opens its page once, until the pointer
// moving over it or the dialog makes it ready again.
void img_chzhi_Click(Client& c, forms::Image& button, int Index);
void img_chzhi_MouseMove(Client& c, forms::Image& button, int Index);

}  // namespace rewards
