/*
 * Checks that Props passes a call on to its plug-in only at Prop_State 1 or 2, and that at 0 or -1
 * the call is harmlessly swallowed.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>

#include "props/props.h"
#include "support/mock_props_plugin.h"

namespace props {
namespace {

TEST(PropsPlugin, OnlyARunningPlugInIsReached) {
  struct Case {
    const char* name;
    int Prop_State;
    bool reached;
  };
  const Case kCases[] = {
      {"unavailable", -1, false}, {"not loaded", 0, false}, {"loaded", 1, true}, {"loaded with boxes", 2, true}};
  for (const Case& k : kCases) {
    SCOPED_TRACE(k.name);
    Props p;
    // A strict mock fails on a call nobody expected, so the cases without an expectation prove
    // that nothing gets through.
    auto plugin = std::make_unique<::testing::StrictMock<MockPropsPlugin>>();
    if (k.reached) EXPECT_CALL(*plugin, ClearUser(3));
    p.setPlugin(std::move(plugin));
    p.state.Prop_State = k.Prop_State;
    p.plugin().ClearUser(3);
  }
}

}  // namespace
}  // namespace props
