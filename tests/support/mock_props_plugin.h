#pragma once

#include <gmock/gmock.h>

#include <memory>

#include "app/program.h"
#include "props/props.h"
#include "props/props_plugin.h"

// The props plug-in as a test sees it: every call can be expected and answered. Its constructor and
// destructor are compiled once in their own file, so a test that includes this compiles neither its
// table of methods nor the mocks it does not call.
class MockPropsPlugin : public props::PropsPlugin {
 public:
  MockPropsPlugin();
  ~MockPropsPlugin() override;

  MOCK_METHOD(bool, Initdll,
              (const std::string& loginName, const std::string& password, int mode, std::int16_t initParam),
              (override));
  MOCK_METHOD(std::optional<bool>, GetBaoInfo, (props::TreasureBoxLayout & layout), (override));
  MOCK_METHOD(void, Rec_MSG, (const protocol::CommandFrame& frame), (override));
  MOCK_METHOD(void, rec_state, (props::PluginReport report, bool on, std::optional<int> position), (override));
  MOCK_METHOD(int, CheckSendBuff, (), (override));
  MOCK_METHOD(void, GetSendBuff,
              (std::vector<std::uint8_t> & picture, QString& text, std::vector<std::uint8_t>& frame,
               std::int16_t& kind, std::vector<std::int32_t>& args, std::vector<std::int32_t>& args2),
              (override));
  MOCK_METHOD(int, GetScoreInfo,
              (std::vector<QString> & lines, std::vector<double>& amounts, props::ResultTexts& texts),
              (override));
  MOCK_METHOD(void, initshownext, (bool next), (override));
  MOCK_METHOD(void, InitShowEnd, (), (override));
  MOCK_METHOD(void, ShowGif, (int effect, bool start), (override));
  MOCK_METHOD(bool, SetUserinfo,
              (const std::string& nickname, const std::string& loginName, std::uint8_t seatBit, int position,
               bool member, int sex, const std::string& nameTag, int avatarCode),
              (override));
  MOCK_METHOD(void, ClearUser, (int position), (override));
  MOCK_METHOD(void, SetKeyDown, (int keyCode), (override));
  MOCK_METHOD(void, UpdataMyProp, (bool flag), (override));
  MOCK_METHOD(void, InitExit, (int flag), (override));
  MOCK_METHOD(void, setbankstate, (int state), (override));
  MOCK_METHOD(void, FixBuffPos, (), (override));
  MOCK_METHOD(bool, ShowMvVideo, (int& seat, bool show, int extra), (override));
};

// Gives the client a mock plug-in, loaded (Prop_State 1) and started (Prop_Ready).
inline MockPropsPlugin& LoadMockPropsPlugin(app::Program& c) {
  auto plugin = std::make_unique<MockPropsPlugin>();
  MockPropsPlugin& mock = *plugin;
  c.setPropsPlugin(std::move(plugin));
  c.props().state.Prop_State = 1;
  c.props().state.Prop_Ready = true;
  return mock;
}
