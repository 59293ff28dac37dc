/*
 * Passes server frames on to the plug-in while Prop_State is above 0; a score frame sets its flag
 * before the plug-in sees it.
 */
#include "props/plugin_messages.h"

#include "client/client.h"
#include "props/props.h"

namespace props {

void HandPluginMessage(Client& c, const protocol::CommandFrame& frame) {
  if (c.props().state.Prop_State > 0) c.propsPlugin().Rec_MSG(frame);
}

void HandlePropScores(Client& c, const protocol::CommandFrame& frame) {
  if (c.props().state.Prop_State > 0) c.props().state.Prop_HasRecvPropScore = true;
  HandPluginMessage(c, frame);
}

}  // namespace props
