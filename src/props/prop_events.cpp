/*
 * Ties the plug-in's controls to their handlers. WirePropControls needs the controls made by
 * Props::Attach, and the handlers keep a reference to the client, which must outlive them.
 */
#include "props/prop_events.h"

#include "client/client.h"
#include "props/prop_controls.h"
#include "props/props.h"
#include "props/seat_video_preview.h"
#include "props/treasure_boxes.h"

namespace props {
namespace {

constexpr int kOwnPosition = 0;

}  // namespace

void WirePropControls(Client& c) {
  c.props().controls().ImgProp.Click = [&c](int Index) { ImgProp_Click(c, Index); };
  c.props().controls().TimerProp.OnTimer = [&c] { TimerProp_Timer(c); };
  c.props().controls().Proponeself.MouseMove = [&c](int Button, int Shift, double X, double Y) {
    Proponeself_MouseMove(c, Button, Shift, X, Y);
  };
}

void Proponeself_MouseMove(Client& c, int, int, double X, double Y) {
  const forms::Label& around = c.props().controls().Proponeself;
  // The edges count as outside: on a label 100 wide, X at 0 or 100 asks for nothing.
  if (X > 0 && Y > 0 && X < around.Width && Y < around.Height) {
    OpenSeatVideoPreview(c.props().state, c.propsPlugin(), kOwnPosition);
  }
}

}  // namespace props
