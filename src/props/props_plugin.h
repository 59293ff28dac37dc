#pragma once

#include <QString>
#include <cstdint>
#include <string>
#include <vector>

#include "protocol/command_frame.h"

namespace props {

// The props plug-in outside the program, called by method name while Prop_State is above 0. The
// names are the plug-in's own. Without a plug-in the client holds NoPropsPlugin and Prop_State -1.
class PropsPlugin {
 public:
  virtual ~PropsPlugin() = default;

  // A server frame the client does not handle itself.
  virtual void Rec_MSG(const protocol::CommandFrame& frame) = 0;
  virtual void rec_state(int state, bool on) = 0;
  // How many requests wait for the client.
  virtual int CheckSendBuff() = 0;
  // The next request; a kind outside 0..5 means nothing to do.
  virtual void GetSendBuff(QString& text, std::vector<std::uint8_t>& frame, std::int16_t& kind,
                           std::vector<std::int32_t>& args, std::vector<std::int32_t>& args2) = 0;
  // 1 when the prop scores of the hand are in the three lists.
  virtual int GetScoreInfo(std::vector<QString>& lines, std::vector<std::int32_t>& numbers,
                           std::vector<QString>& texts) = 0;
  virtual void initshownext(bool next) = 0;
  virtual void InitShowEnd() = 0;
  // False: the plug-in refuses the player.
  virtual bool SetUserinfo(const std::string& nickname, const std::string& loginName, std::uint8_t seatBit,
                           int position, bool member, int sex, const std::string& nameTag,
                           int avatarCode) = 0;
  virtual void ClearUser(int position) = 0;
  virtual void SetKeyDown(int keyCode) = 0;
  virtual void UpdataMyProp(bool flag) = 0;
  virtual void InitExit(int flag) = 0;
  virtual void setbankstate() = 0;
  // The table window is shown in a non-minimised state.
  virtual void FixBuffPos() = 0;

  // The seat video preview: show opens the preview of seat (the screen position; true when the
  // plug-in opened it), false closes it.
  virtual bool ShowMvVideo(int& seat, bool show, int extra) = 0;
};

// The client without a plug-in, and what every call reaches while Prop_State stays at or below 0.
class NoPropsPlugin final : public PropsPlugin {
 public:
  void Rec_MSG(const protocol::CommandFrame&) override {}
  void rec_state(int, bool) override {}
  int CheckSendBuff() override { return 0; }
  void GetSendBuff(QString&, std::vector<std::uint8_t>&, std::int16_t&, std::vector<std::int32_t>&,
                   std::vector<std::int32_t>&) override {}
  int GetScoreInfo(std::vector<QString>&, std::vector<std::int32_t>&, std::vector<QString>&) override {
    return 0;
  }
  void initshownext(bool) override {}
  void InitShowEnd() override {}
  bool SetUserinfo(const std::string&, const std::string&, std::uint8_t, int, bool, int, const std::string&,
                   int) override {
    return false;
  }
  void ClearUser(int) override {}
  void SetKeyDown(int) override {}
  void UpdataMyProp(bool) override {}
  void InitExit(int) override {}
  void setbankstate() override {}
  void FixBuffPos() override {}
  bool ShowMvVideo(int&, bool, int) override { return false; }
};

}  // namespace props
