/*
 * Supplies the demo's small web pages and writes the site.ini that names their host.
 */
#include "hall/demo_site.h"

#include <array>
#include <fstream>

namespace hall {
namespace {

namespace fs = std::filesystem;

constexpr std::array<DemoPage, 4> kPages{{
    {"/chongzhi/member.php", "开通会员"},
    {"/netpay/netpaylog.php", "网银充值"},
    {"/alipay", "支付宝充值"},
    {"/duihuan", "翡翠兑换"},
}};

}  // namespace

std::span<const DemoPage> DemoSitePages() {
  return kPages;
}

std::string DemoPageHtml(const DemoPage& page) {
  const std::string title = page.title;
  // The title goes into the markup unescaped, so titles in the table above must hold no HTML
  // characters.
  return "<!DOCTYPE html>\n<html><head><meta charset=\"utf-8\"><title>" + title +
         "</title></head>\n<body><h1>" + title + "</h1>\n<p>演示用的网页：真正的网站在这里办理" + title +
         "。</p></body></html>\n";
}

std::string HostOf(std::string_view address) {
  constexpr std::string_view kScheme = "http://";
  if (!address.starts_with(kScheme)) return {};
  address.remove_prefix(kScheme.size());
  // Without a slash, find gives npos and substr keeps the whole rest, port included.
  return std::string(address.substr(0, address.find('/')));
}

std::string WriteSiteFile(const fs::path& gameFolder, std::string_view host) {
  const fs::path file = gameFolder / "site.ini";
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  out << "[site]\r\nhost=" << host << "\r\nmemberKey=" << kDemoMemberKey << "\r\n";
  // The file is buffered, so a failed open or a full disk is sure to show only after the flush.
  if (!out.flush()) return file.string() + ": cannot be written";
  return {};
}

}  // namespace hall
