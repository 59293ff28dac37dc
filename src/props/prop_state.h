#pragma once

#include <QString>
#include <cstdint>
#include <string>
#include <vector>

#include "protocol/command_frame.h"

namespace props {

// The state of the props module. Prop_State: -1 unavailable, 0 none, 1 loaded, 2 loaded with
// treasure boxes; the plug-in is called only while it is above 0.
struct PropState {
  int Prop_State = -1;
  bool Prop_Ready = false;
  int Prop_Enabled = 0;  // the command-line props switch
  // The plug-in's start values from the command line: login name and password as GBK bytes, and the
  // props parameter. The password stays in memory; it is never logged, shown or written.
  std::string Prop_UserName;
  std::string Prop_Password;
  std::int16_t Prop_InitParam = 0;
  bool Prop_HasRecvPropScore = false;

  // The settlement held back for the plug-in.
  bool Prop_RoundEnd = false;
  int Prop_SettleState = 0;
  protocol::CommandFrame Prop_SettleFrame;
  bool Prop_ExitRequested = false;

  // The outputs of the score request.
  std::vector<QString> Prop_ScoreLines;
  std::vector<std::int32_t> Prop_ScoreInfo2;
  std::vector<QString> Prop_ScoreInfo3;

  // The treasure-box choice.
  bool Prop_Busy = false;
  bool Prop_BoxCountdownOn = false;
  int Prop_BoxTicks = 0;
  int Prop_BoxSecs = 0;

  // The outputs of one plug-in request.
  QString Prop_SendText;
  std::vector<std::uint8_t> Prop_SendFrame;
  std::int16_t Prop_SendKind = -1;
  std::vector<std::int32_t> Prop_SendArgs;
  std::vector<std::int32_t> Prop_SendArgs2;

  // The plug-in's seat video preview.
  bool Prop_VideoHoverDone = false;  // a hover has asked for a preview since the last reset
  int Prop_VideoSeat = 0;            // 0 none, else the previewed screen position + 1
};

}  // namespace props
