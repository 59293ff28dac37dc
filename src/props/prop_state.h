#pragma once

#include <QString>
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "props/props_plugin.h"
#include "protocol/command_frame.h"

namespace props {

// The state of the props module. Prop_State: -1 unavailable for the rest of the process, 0 none,
// 1 loaded, 2 loaded with treasure boxes; the plug-in is called only while it is above 0.
struct PropState {
  int Prop_State = 0;
  bool Prop_Ready = false;  // the start completed: the main loop serves the plug-in
  int Prop_Enabled = 0;  // the command-line props switch
  // The plug-in's start values from the command line: login name and password as GBK bytes, and the
  // props parameter. The password stays in memory; it is never logged, shown or written.
  std::string Prop_UserName;
  std::string Prop_Password;
  std::int16_t Prop_InitParam = 0;
  bool Prop_HasRecvPropScore = false;

  // The settlement held back for the plug-in: held from the hand's last part until it runs, or is
  // dropped with the table.
  bool Prop_SettlementHeld = false;
  bool Prop_RoundEnd = false;  // waiting for the plug-in's results
  std::optional<std::uint32_t> Prop_ScoreAskedAt;  // clock ticks of the first results request
  int Prop_SettleState = 0;
  protocol::CommandFrame Prop_SettleFrame;
  bool Prop_ExitRequested = false;

  // The outputs of the score request, one entry per screen position.
  std::vector<QString> Prop_ScoreLines;
  std::vector<double> Prop_ScoreInfo2;
  ResultTexts Prop_ScoreInfo3;

  // The treasure-box stage: the plug-in's layout, the choice and its countdown, the opening effect.
  TreasureBoxLayout Prop_Boxes;
  std::array<int, kPluginPositions> Prop_BoxChoice{-1, -1, -1, -1, -1, -1};
  bool Prop_Busy = false;
  bool Prop_BoxCountdownOn = false;
  int Prop_BoxTicks = 0;
  int Prop_BoxSecs = 0;
  bool Prop_EffectOn = false;
  int Prop_EffectTicks = 0;
  int Prop_EffectLimit = 0;
  bool Prop_InFlight = false;  // a box is moving: a shutdown meanwhile ends the flight
  std::array<QString, kPluginPositions> Prop_ResultNames;
  // The count-up of the results during the effect.
  std::array<double, kPluginPositions> PropResultStep{};
  std::array<double, kPluginPositions> PropResultShown{};
  int PropNameWidth = 0;
  int PropAmountWidth = 0;

  // The running time limit of a plug-in label.
  int Prop_LabelTicks = 0;
  int Prop_LabelLimit = 0;
  bool Prop_LabelTimed = false;

  // The outputs of one plug-in request.
  std::vector<std::uint8_t> Prop_SendObj;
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
