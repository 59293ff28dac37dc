#include "props/prop_notices.h"

#include "app/client.h"
#include "chat/notices.h"

namespace props {
namespace {

constexpr std::size_t kFontSizeAt = 2;
constexpr std::size_t kColourAt = 3;

}  // namespace

void ShowPropSysMessage(Client& c, QString& text) {
  chat::ShowNoticeLines(c, text);
}

void ShowPropLabel(Client& c, const QString& text, const std::vector<std::int32_t>& layout,
                   const std::vector<std::int32_t>& style) {
  forms::Label& label = c.mainForm().rewards.LbProp;
  label.Visible = false;
  label.Width = layout[0];
  label.Height = layout[1];
  label.Left = layout[2];
  label.Top = layout[3];
  if (style.size() > kColourAt) {
    label.FontSize = style[kFontSizeAt];
    label.ForeColor = static_cast<forms::Color>(style[kColourAt]);
  }
  label.Caption = text;
  label.Visible = true;
}

}  // namespace props
