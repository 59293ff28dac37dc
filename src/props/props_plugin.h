#pragma once

#include <QString>
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "protocol/command_frame.h"

namespace props {

// Screen positions the plug-in's per-seat arrays hold.
inline constexpr int kPluginPositions = 6;
inline constexpr int kBoxCount = 25;
inline constexpr int kBoxesPerGroup = 5;

using Point = std::array<std::int32_t, 2>;
// The result texts of a hand: row 0 the name shown for a position, row 1 its items won ("|"-separated).
using ResultTexts = std::array<std::array<QString, kPluginPositions>, 2>;

// The treasure-box stage's geometry, pictures and timing as the plug-in gives them; coordinates are
// pixels of the table surface.
struct TreasureBoxLayout {
  std::array<Point, kBoxCount> boxPos{};                // left, top of each box
  Point stageCentre{};                                  // where chosen boxes open
  std::array<Point, kPluginPositions> seatTarget{};     // where an opened box flies, per position
  Point labelCentre{};                                  // centre x and top y of the stage label
  std::array<std::int16_t, 2> effectTiming{};           // timer interval in ms, ticks of the effect
  std::vector<std::uint8_t> closedPic;                  // picture file bytes
  Point closedSize{};
  std::vector<std::uint8_t> openedPic;
  Point openedSize{};
};

// What a state report of rec_state is about.
enum class PluginReport { Sound = 1, SeatVideo = 2, Reconnect = 3 };

// The goods window button's state the table reports to the plug-in.
inline constexpr int kBankShown = 2;

// The props plug-in outside the program, called by method name while Prop_State is above 0. The
// names are the plug-in's own. Without a plug-in the client holds NoPropsPlugin and Prop_State -1.
class PropsPlugin {
 public:
  virtual ~PropsPlugin() = default;

  // Starts the plug-in for the player; false: the plug-in refuses to run. mode 1 full scale, 2 reduced.
  virtual bool Initdll(const std::string& loginName, const std::string& password, int mode,
                       std::int16_t initParam) = 0;
  // True: the plug-in has treasure boxes, laid out in layout. Nothing when the call failed.
  virtual std::optional<bool> GetBaoInfo(TreasureBoxLayout& layout) = 0;
  // A server frame the client does not handle itself.
  virtual void Rec_MSG(const protocol::CommandFrame& frame) = 0;
  // position: the screen position of a seat video report only.
  virtual void rec_state(PluginReport report, bool on, std::optional<int> position) = 0;
  // How many requests wait for the client.
  virtual int CheckSendBuff() = 0;
  // The next request; a kind outside 0..5 means nothing to do. The picture is kept, not used.
  virtual void GetSendBuff(std::vector<std::uint8_t>& picture, QString& text, std::vector<std::uint8_t>& frame,
                           std::int16_t& kind, std::vector<std::int32_t>& args,
                           std::vector<std::int32_t>& args2) = 0;
  // 1 when the prop results of the hand are in the three outputs, one entry per position.
  virtual int GetScoreInfo(std::vector<QString>& lines, std::vector<double>& amounts, ResultTexts& texts) = 0;
  virtual void initshownext(bool next) = 0;
  virtual void InitShowEnd() = 0;
  // The opening effect of a treasure box starts (true) or ends.
  virtual void ShowGif(int effect, bool start) = 0;
  // False: the plug-in refuses the player.
  virtual bool SetUserinfo(const std::string& nickname, const std::string& loginName, std::uint8_t seatBit,
                           int position, bool member, int sex, const std::string& nameTag,
                           int avatarCode) = 0;
  virtual void ClearUser(int position) = 0;
  virtual void SetKeyDown(int keyCode) = 0;
  virtual void UpdataMyProp(bool flag) = 0;
  virtual void InitExit(int flag) = 0;
  virtual void setbankstate(int state) = 0;
  // The table window is shown in a non-minimised state.
  virtual void FixBuffPos() = 0;

  // The seat video preview: show opens the preview of seat (the screen position; true when the
  // plug-in opened it), false closes it.
  virtual bool ShowMvVideo(int& seat, bool show, int extra) = 0;

  // A call failed (the plug-in reported an error or answered out of format): the plug-in is to be
  // shut down.
  virtual bool failed() const { return false; }
};

// The client without a plug-in, and what every call reaches while Prop_State stays at or below 0.
class NoPropsPlugin final : public PropsPlugin {
 public:
  bool Initdll(const std::string&, const std::string&, int, std::int16_t) override { return false; }
  std::optional<bool> GetBaoInfo(TreasureBoxLayout&) override { return std::nullopt; }
  void Rec_MSG(const protocol::CommandFrame&) override {}
  void rec_state(PluginReport, bool, std::optional<int>) override {}
  int CheckSendBuff() override { return 0; }
  void GetSendBuff(std::vector<std::uint8_t>&, QString&, std::vector<std::uint8_t>&, std::int16_t&,
                   std::vector<std::int32_t>&, std::vector<std::int32_t>&) override {}
  int GetScoreInfo(std::vector<QString>&, std::vector<double>&, ResultTexts&) override { return 0; }
  void initshownext(bool) override {}
  void InitShowEnd() override {}
  void ShowGif(int, bool) override {}
  bool SetUserinfo(const std::string&, const std::string&, std::uint8_t, int, bool, int, const std::string&,
                   int) override {
    return false;
  }
  void ClearUser(int) override {}
  void SetKeyDown(int) override {}
  void UpdataMyProp(bool) override {}
  void InitExit(int) override {}
  void setbankstate(int) override {}
  void FixBuffPos() override {}
  bool ShowMvVideo(int&, bool, int) override { return false; }
};

}  // namespace props
