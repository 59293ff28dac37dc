#include "props/plugin_messages.h"

#include "app/client.h"

namespace props {

void HandPluginMessage(Client& c, const protocol::CommandFrame& frame) {
  if (c.props.Prop_State > 0) c.propsPlugin().Rec_MSG(frame);
}

void HandlePropScores(Client& c, const protocol::CommandFrame& frame) {
  if (c.props.Prop_State > 0) c.props.Prop_HasRecvPropScore = true;
  HandPluginMessage(c, frame);
}

}  // namespace props
