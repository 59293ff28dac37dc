/*
 * Serves the plug-in's request queue. PumpPluginRequests fetches one request at a time into the
 * Prop_Send fields of PropState, and CarryOut acts on those fields by kind: it shows a message or
 * label, sends a frame to the server, or calls the table's own click, hover or key handlers as if
 * the player had acted. The fields are shared by successive requests, so what one leaves behind is
 * there at the next fetch.
 */
#include "props/plugin_pump.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "client/client.h"
#include "platform/forms/picture_box.h"
#include "platform/text/leading_number.h"
#include "props/prop_notices.h"
#include "props/props.h"
#include "table/seat_controls.h"
#include "table/table.h"

namespace props {
namespace {

enum RequestKind : std::int16_t {
  kSystemMessage = 0,
  kLabel = 1,
  kFrame = 2,
  kSeatHeadClick = 3,
  kKeyPress = 4,
  kSeatHeadHover = 5,
};

constexpr std::size_t kLabelLayoutSize = 4;
constexpr int kLastPosition = 4;

// Only seats the table has: a position outside 0..4 is ignored.
bool IsPosition(int v, int first) {
  return v >= first && v <= kLastPosition;
}

void CarryOut(Client& c) {
  PropState& s = c.props().state;
  switch (s.Prop_SendKind) {
    case kSystemMessage:
      if (s.Prop_SendText.isEmpty()) return;
      ShowPropSysMessage(c, s.Prop_SendText);
      // Emptied so that a later fetch that leaves the text untouched does not show it again.
      s.Prop_SendText.clear();
      return;
    case kLabel:
      // ShowPropLabel reads four layout values without checking, so any other count is dropped
      // here.
      if (s.Prop_SendText.isEmpty() || s.Prop_SendArgs.size() != kLabelLayoutSize) return;
      ShowPropLabel(c, s.Prop_SendText, s.Prop_SendArgs, s.Prop_SendArgs2);
      s.Prop_SendText.clear();
      s.Prop_SendArgs.clear();
      s.Prop_SendArgs2.clear();
      return;
    case kFrame: {
      // The fixed-size span below requires exactly this many bytes; a shorter or longer buffer is
      // not sent.
      if (s.Prop_SendFrame.size() != protocol::kFrameSize) return;
      protocol::CommandFrame frame(std::span<const std::uint8_t, protocol::kFrameSize>(s.Prop_SendFrame));
      c.SendCommand(frame);
      return;
    }
    default:
      break;
  }
  // The remaining kinds carry their number, a seat position or key code, in the text. An unknown
  // kind gets this far too but matches none of the tests below.
  const std::optional<std::int16_t> v = RequestNumber(s.Prop_SendText);
  if (!v) return;
  const auto& heads = c.table().seats().Tou;
  if (s.Prop_SendKind == kSeatHeadClick && IsPosition(*v, 1) && heads.Click) heads.Click(*v);
  const forms::PictureBox& surface = c.tableSurface();
  if (s.Prop_SendKind == kKeyPress && surface.KeyDown) surface.KeyDown(*v, 0);
  if (s.Prop_SendKind == kSeatHeadHover && IsPosition(*v, 0) && heads.MouseMove)
    heads.MouseMove(*v, 0, 0, 0, 0);
}

}  // namespace

std::optional<std::int16_t> RequestNumber(const QString& text) {
  // For example "2.5" gives 2, "3.5" gives 4, and "40000" gives nothing because it exceeds 32767.
  const double rounded = std::nearbyint(platform::text::LeadingNumber(text));
  if (rounded < std::numeric_limits<std::int16_t>::min() ||
      rounded > std::numeric_limits<std::int16_t>::max()) {
    return std::nullopt;
  }
  return static_cast<std::int16_t>(rounded);
}

bool PumpPluginRequests(Client& c) {
  PropState& s = c.props().state;
  // Read once, so requests that arrive while these are carried out wait for the next call.
  const int queued = static_cast<std::int16_t>(c.propsPlugin().CheckSendBuff());
  for (int i = 1; i <= queued; ++i) {
    if (s.Prop_State <= 0) return false;
    // If the fetch leaves the kind untouched, as NoPropsPlugin's does, -1 matches no kind and the
    // request does nothing.
    s.Prop_SendKind = -1;
    c.propsPlugin().GetSendBuff(s.Prop_SendObj, s.Prop_SendText, s.Prop_SendFrame, s.Prop_SendKind, s.Prop_SendArgs,
                                s.Prop_SendArgs2);
    CarryOut(c);
  }
  return true;
}

}  // namespace props
