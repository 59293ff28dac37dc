#include "match/time_texts.h"

#include <gtest/gtest.h>

#include <utility>

namespace match {
namespace {

TEST(TimeTexts, ClockDurationAndFixedFieldForms) {
  const std::pair<std::int64_t, const char*> kClock[] = {
      {0, "00:00:00"}, {12 * 3600 + 34 * 60 + 56, "12:34:56"}, {86399, "23:59:59"}, {86400, "00:00:00"},
      {-1, "23:59:59"}};
  for (const auto& [t, text] : kClock) EXPECT_EQ(TimeNumToStr(t, -1), text) << t;
  const std::pair<std::int64_t, const char*> kDuration[] = {
      {0, "0秒"},           {-5, "0秒"},       {59, "59秒"},          {60, "1分"},
      {61, "1分1秒"},       {3600, "1小时"},   {3605, "1小时5秒"},    {3661, "1小时1分1秒"},
      {86399, "23小时59分59秒"}, {86400, "1天0秒"}, {86460, "1天1分"}, {90000, "1天1小时"},
      {2 * 86400 + 61, "2天1分1秒"}};
  for (const auto& [t, text] : kDuration) EXPECT_EQ(TimeNumToStr(t, 0), text) << t;
  const std::pair<std::int64_t, const char*> kFixed[] = {
      {0, "00:00:00"},    {-3, "00:00:00"},   {5, "00:00:05"},          {60, "00:01:00"},
      {3599, "00:59:59"}, {3600, "01:00:00"}, {25 * 3600 + 61, "25:01:01"}, {100 * 3600, "100:00:00"}};
  for (const auto& [t, text] : kFixed) EXPECT_EQ(StrDuration(t), text) << t;
}

TEST(TimeTexts, DateAndTime) {
  EXPECT_EQ(DateTimeText(0), "1970-01-01 00:00:00");
  EXPECT_EQ(DateTimeText(951782400 + 3661), "2000-02-29 01:01:01");
  EXPECT_EQ(DateTimeText(2147483647), "2038-01-19 03:14:07");
}

}  // namespace
}  // namespace match
