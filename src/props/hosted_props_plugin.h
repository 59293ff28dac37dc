#pragma once

#include <filesystem>
#include <memory>

#include "platform/plugin/plugin_host.h"
#include "props/props_plugin.h"

namespace props {

// The props plug-in in a shared object on the plug-in host: every call goes by the method's name
// with its arguments, and every answer is checked for its kind and size before it is used. A call
// that fails marks the plug-in failed; from then on no call reaches it.
class HostedPropsPlugin final : public PropsPlugin {
 public:
  explicit HostedPropsPlugin(std::unique_ptr<platform::Plugin> plugin) : plugin_(std::move(plugin)) {}

  bool Initdll(const std::string& loginName, const std::string& password, int mode,
               std::int16_t initParam) override;
  std::optional<bool> GetBaoInfo(TreasureBoxLayout& layout) override;
  void Rec_MSG(const protocol::CommandFrame& frame) override;
  void rec_state(PluginReport report, bool on, std::optional<int> position) override;
  int CheckSendBuff() override;
  void GetSendBuff(std::vector<std::uint8_t>& picture, QString& text, std::vector<std::uint8_t>& frame,
                   std::int16_t& kind, std::vector<std::int32_t>& args, std::vector<std::int32_t>& args2) override;
  int GetScoreInfo(std::vector<QString>& lines, std::vector<double>& amounts, ResultTexts& texts) override;
  void initshownext(bool next) override;
  void InitShowEnd() override;
  void ShowGif(int effect, bool start) override;
  bool SetUserinfo(const std::string& nickname, const std::string& loginName, std::uint8_t seatBit, int position,
                   bool member, int sex, const std::string& nameTag, int avatarCode) override;
  void ClearUser(int position) override;
  void SetKeyDown(int keyCode) override;
  void UpdataMyProp(bool flag) override;
  void InitExit(int flag) override;
  void setbankstate(int state) override;
  void FixBuffPos() override;
  bool ShowMvVideo(int& seat, bool show, int extra) override;
  bool failed() const override { return failed_; }

 private:
  // The result of the call, its by-reference arguments given back; nothing, and the plug-in marked
  // failed, when the call failed.
  std::optional<platform::plugin::Variant> Call(std::string_view method,
                                                std::span<platform::plugin::Argument> arguments);
  // The same for a call whose arguments are not read back.
  std::optional<platform::plugin::Variant> Invoke(std::string_view method,
                                                  std::vector<platform::plugin::Argument> arguments);

  std::unique_ptr<platform::Plugin> plugin_;
  bool failed_ = false;
};

// The plug-in in the shared object at path, or nothing when the host refuses the file or cannot load it.
std::unique_ptr<PropsPlugin> OpenHostedPropsPlugin(platform::PluginHost& host, const std::filesystem::path& path);

}  // namespace props
