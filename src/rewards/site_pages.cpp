#include "rewards/site_pages.h"

#include <QByteArray>

#include "client/client.h"
#include "props/props.h"
#include "rewards/reward_controls.h"
#include "resources/md5.h"
#include "rewards/button_pictures.h"
#include "platform/text/leading_number.h"
#include "rewards/rewards.h"
#include "table/table.h"

namespace rewards {
namespace {

constexpr int kVipShowPicture = 965;
constexpr int kSiteBuyVipPicture = 912;
constexpr int kBuyVipHoverPicture = 913;
constexpr int kVipClosePicture = 918;
constexpr int kVipCloseHoverPicture = 919;
constexpr int kRechargePicture = 1015;  // + 3 × Index; hovered + 1, pressed + 2
const QString kNotAvailable = QStringLiteral("会员购买暂不可用！");
const QString kNoBrowser = QStringLiteral("没有找到浏览器，无法打开网页！");

QByteArray Escaped(std::string_view bytes) {
  return QByteArray(bytes.data(), static_cast<qsizetype>(bytes.size())).toPercentEncoding();
}

QString SiteAddress(std::string_view host, const QString& path) {
  return QStringLiteral("http://") + QString::fromLatin1(host.data(), static_cast<qsizetype>(host.size())) + path;
}

bool IsBlank(std::string_view name) {
  return name.find_first_not_of(' ') == std::string_view::npos;
}

// Hands the page to the browser; when none could be started the chat says so, without the address,
// which may carry the password.
bool OpenPage(Client& c, const QString& address) {
  if (c.platform().shell.OpenWebAddress(address)) return true;
  QString notice = kNoBrowser;
  c.systemLines().ShowSysMsg(notice);
  return false;
}

}  // namespace

std::string MembershipSignature(std::string_view loginName, std::string_view password, std::string_view key) {
  std::string joined;
  joined.append(loginName).append(password).append(key);
  return resources::Md5OfString(joined);
}

QString MembershipAddress(std::string_view host, std::string_view loginName, std::string_view password,
                          std::string_view key) {
  const QByteArray signature = QByteArray::fromStdString(MembershipSignature(loginName, password, key));
  const QByteArray query = "l=" + Escaped(loginName) + "&z=" + Escaped(password) + "&m=" + signature;
  return SiteAddress(host, QStringLiteral("/chongzhi/member.php?") + QString::fromLatin1(query));
}

void OpenSitePage(Client& c, const char16_t* path) {
  if (c.settings.host.empty()) return;
  OpenPage(c, SiteAddress(c.settings.host, QString::fromUtf16(path)));
}

bool OpenMembershipPage(Client& c) {
  const std::string& loginName = c.table().state.Seats[0].name;
  if (IsBlank(loginName)) return false;
  if (c.settings.host.empty() || c.settings.memberKey.empty()) {
    QString notice = kNotAvailable;
    c.systemLines().ShowSysMsg(notice);
    return false;
  }
  return OpenPage(
      c, MembershipAddress(c.settings.host, loginName, c.props().state.Prop_Password, c.settings.memberKey));
}

void img_vip_Click(Client& c, int Index) {
  if (Index < 0 || Index >= static_cast<int>(c.table().state.Detail.size())) return;
  const int level = c.table().state.Detail[Index].vip;
  if (level < 1 || level > 6) return;
  rewards::RewardControls& r = c.rewards().controls();
  LoadGif(c, r.img_vipshow, kVipShowPicture + level);
  LoadGif(c, r.img_buyvip, kSiteBuyVipPicture);
  LoadGif(c, r.img_vipclose, kVipClosePicture);
  for (forms::Image* part : {&r.img_vipshow, &r.img_buyvip, &r.img_vipclose}) {
    part->Visible = true;
    part->ZOrder(0);
  }
}

void img_vipshow_MouseMove(Client& c) {
  rewards::RewardControls& r = c.rewards().controls();
  LoadGif(c, r.img_buyvip, kSiteBuyVipPicture);
  LoadGif(c, r.img_vipclose, kVipClosePicture);
  r.img_buyvip.Visible = true;
  r.img_vipclose.Visible = true;
}

void img_buyvip_MouseMove(Client& c) {
  rewards::RewardControls& r = c.rewards().controls();
  if (r.img_buyvip.Visible) LoadGif(c, r.img_buyvip, kBuyVipHoverPicture);
}

void img_vipclose_MouseMove(Client& c) {
  rewards::RewardControls& r = c.rewards().controls();
  if (r.img_vipclose.Visible) LoadGif(c, r.img_vipclose, kVipCloseHoverPicture);
}

void img_vipclose_Click(Client& c) {
  rewards::RewardControls& r = c.rewards().controls();
  r.img_vipshow.Visible = false;
  r.img_buyvip.Visible = false;
  r.img_vipclose.Visible = false;
}

void img_buyvip_Click(Client& c) {
  if (OpenMembershipPage(c)) LoadGif(c, c.rewards().controls().img_buyvip, kBuyVipHoverPicture);
}

void img_buyvip_MouseUp(Client& c) {
  LoadGif(c, c.rewards().controls().img_buyvip, kSiteBuyVipPicture);
}

void img_chzhi_Click(Client& c, forms::Image& button, int Index) {
  if (platform::text::LeadingNumber(button.Tag) == 2) return;
  button.Tag = QStringLiteral("2");
  LoadGif(c, button, kRechargePicture + 3 * Index + 2);
  if (Index == 1) OpenSitePage(c, u"/netpay/netpaylog.php");
  if (Index == 2) OpenSitePage(c, u"/alipay");
}

void img_chzhi_MouseMove(Client& c, forms::Image& button, int Index) {
  if (platform::text::LeadingNumber(button.Tag) == 1) return;
  button.Tag = QStringLiteral("1");
  LoadGif(c, button, kRechargePicture + 3 * Index + 1);
}

}  // namespace rewards
