/*
 * Animates a treasure box in the two halves of its opening: the chosen closed box goes to the
 * stage centre, then the opened one flies to a seat. AnimatePropFlight sets up the pictures and
 * end points, and MoveInSteps does the moving. Events run during the waits, so both rely on
 * checking the box and Prop_State afresh.
 */
#include "props/prop_flight.h"

#include "client/client.h"
#include "props/prop_controls.h"
#include "props/prop_notices.h"
#include "props/props.h"
#include "props/treasure_box_view.h"

namespace props {
namespace {

constexpr int kSteps = 5;
constexpr int kStepMs = 37;

}  // namespace

bool MoveInSteps(Client& c, double x0, double y0, double x1, double y1, int box) {
  // From 100 to 200 the step is 20, and the box stands at 120, 140, 160, 180 and 200.
  const double dx = (x1 - x0) / kSteps;
  const double dy = (y1 - y0) / kSteps;
  for (int i = 1; i <= kSteps; ++i) {
    // Looked up again at each step: an event during the wait may have unloaded the box, and a
    // pointer kept from before would dangle.
    forms::Image* moving = Box(c.props().controls(), box);
    if (moving == nullptr || c.props().state.Prop_State <= 0) return false;
    moving->Move(x0 + i * dx, y0 + i * dy);
    WaitMs(c, kStepMs);
  }
  // The last wait can end the plug-in too, so true means that the box still exists for the caller
  // to use.
  return Box(c.props().controls(), box) != nullptr && c.props().state.Prop_State > 0;
}

bool AnimatePropFlight(Client& c, int box, Flight flight, int position) {
  PropControls& controls = c.props().controls();
  forms::Image* b = Box(controls, box);
  if (b == nullptr || position < 0 || position >= kPluginPositions) return false;
  const TreasureBoxLayout& layout = c.props().state.Prop_Boxes;
  const Point& centre = layout.stageCentre;
  if (flight == Flight::ToCentre) {
    b->Enabled = false;
    // Integer division finds the group: box 7 gives 5, so boxes 5 to 9 are gone through and all
    // but 7 hidden.
    const int first = box / kBoxesPerGroup * kBoxesPerGroup;
    for (int j = first; j < first + kBoxesPerGroup; ++j) {
      forms::Image* other = Box(controls, j);
      if (other == nullptr || j == box || !other->Visible) continue;
      other->Visible = false;
      other->Enabled = false;
    }
    if (!MoveInSteps(c, b->Left, b->Top, centre[0] - layout.closedSize[0] / 2.0,
                     centre[1] - layout.closedSize[1] / 2.0, box)) {
      return false;
    }
    Box(controls, box)->Visible = false;
    return true;
  }
  const Point& size = layout.openedSize;
  // Move takes the top-left corner, so half the size is taken off to centre the box.
  b->Move(centre[0] - size[0] / 2.0, centre[1] - size[1] / 2.0, size[0], size[1]);
  b->Picture = PluginPicture(layout.openedPic);
  b->Visible = true;
  const Point& target = layout.seatTarget[position];
  return MoveInSteps(c, b->Left, b->Top, target[0], target[1], box);
}

}  // namespace props
