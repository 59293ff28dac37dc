/*
 * Puts the plug-in's texts on screen and offers the text measuring and waiting that its stage
 * needs. ShowPropLabel shares TimerProp with the treasure boxes' opening effect, so a label shown
 * during the effect gets its look but not its time limit.
 */
#include "props/prop_notices.h"

#include "client/client.h"
#include "platform/text/gbk_codec.h"
#include "props/prop_controls.h"
#include "props/props.h"
#include "protocol/gbk_bytes.h"

namespace props {
namespace {

// Places of the values in the plug-in's style list; the list may be short, so its size is checked
// before a place is read.
enum StyleAt : std::size_t { kIntervalAt, kLimitAt, kFontSizeAt, kColourAt, kAlignmentAt };

}  // namespace

void ShowPropSysMessage(Client& c, QString& text) {
  c.systemLines().ShowNoticeLines(text);
}

void ShowPropLabel(Client& c, const QString& text, const std::vector<std::int32_t>& layout,
                   const std::vector<std::int32_t>& style) {
  forms::Label& label = c.props().controls().LbProp;
  label.Visible = false;
  // The plug-in gives width and height first, while Move wants left and top first.
  label.Move(layout[2], layout[3], layout[0], layout[1]);
  // Font size and colour are taken together: a style of three values changes neither.
  if (style.size() > kColourAt) {
    label.FontSize = style[kFontSizeAt];
    label.ForeColor = static_cast<forms::Color>(style[kColourAt]);
  }
  if (style.size() > kAlignmentAt) label.Alignment = style[kAlignmentAt];
  label.Caption = text;
  label.Visible = true;

  PropState& s = c.props().state;
  forms::Timer& timer = c.props().controls().TimerProp;
  const bool timed = style.size() > kLimitAt && style[kIntervalAt] >= 1 && style[kLimitAt] >= 1;
  // The opening effect of the treasure boxes keeps the timer.
  if (s.Prop_EffectOn) return;
  s.Prop_LabelTimed = timed;
  // A timer left running by an earlier label stops here, even when the new one has no limit.
  timer.Enabled = false;
  if (!timed) return;
  timer.Interval = style[kIntervalAt];
  s.Prop_LabelLimit = style[kLimitAt];
  s.Prop_LabelTicks = 0;
  timer.Enabled = true;
}

void HidePropLabel(Client& c) {
  forms::Label& label = c.props().controls().LbProp;
  label.Caption = QString();
  label.Visible = false;
}

int TextDisplayWidth(const QString& text) {
  // GBK holds a Chinese character in two bytes, so "ab金" measures 4 columns.
  return static_cast<int>(protocol::gbk::DisplayWidth(platform::text::EncodeGbk(text.toStdString())));
}

void WaitMs(Client& c, int ms) {
  // Handlers run during the wait and may shut the plug-in down or unload boxes, so callers must
  // check both again afterwards.
  if (ms > 0) c.platform().clock.Wait(static_cast<std::uint32_t>(ms));
}

}  // namespace props
