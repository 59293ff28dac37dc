/*
 * Turns second counts into clock, duration and date texts by integer arithmetic, with no time zone
 * applied. Points in time are split with FloorDiv, so times before 1970 still fall on the right
 * day, while durations use plain division. DateTimeText works out the date itself and appends
 * ClockText for the time of day.
 */
#include "match/time_texts.h"

#include <cstdio>

namespace match {
namespace {

constexpr std::int64_t kDay = 86400;

// Plain division rounds toward zero; this rounds down, so -1 second lies in day -1 and ClockText
// gives 23:59:59.
std::int64_t FloorDiv(std::int64_t a, std::int64_t b) { return a / b - (a % b != 0 && (a < 0) != (b < 0)); }

std::string TwoDigits(std::int64_t h, std::int64_t m, std::int64_t s) {
  char text[80];
  std::snprintf(text, sizeof text, "%02lld:%02lld:%02lld", static_cast<long long>(h), static_cast<long long>(m),
                static_cast<long long>(s));
  return text;
}

}  // namespace

std::string ClockText(std::int64_t timeNum) {
  const std::int64_t ofDay = timeNum - FloorDiv(timeNum, kDay) * kDay;
  return TwoDigits(ofDay / 3600, ofDay % 3600 / 60, ofDay % 60);
}

std::string DurationText(std::int64_t timeNum) {
  const std::int64_t days = timeNum / kDay;
  const std::int64_t rest = timeNum - days * kDay;
  std::string text;
  if (rest <= 0) {
    text = "0秒";
  } else {
    if (rest >= 3600) text += std::to_string(rest / 3600) + "小时";
    if (rest % 3600 >= 60) text += std::to_string(rest % 3600 / 60) + "分";
    if (rest % 60 >= 1) text += std::to_string(rest % 60) + "秒";
  }
  // 90061 seconds give 1天1小时1分1秒, and exactly one day gives 1天0秒.
  if (days > 0) text = std::to_string(days) + "天" + text;
  return text;
}

std::string TimeNumToStr(std::int64_t timeNum, int flg) { return flg != 0 ? ClockText(timeNum) : DurationText(timeNum); }

std::string StrDuration(std::int64_t seconds) {
  if (seconds < 1) return "00:00:00";
  return TwoDigits(seconds / 3600, seconds % 3600 / 60, seconds % 60);
}

std::string DateTimeText(std::int64_t timeNum) {
  // Days since 1970-01-01 to a civil date (proleptic Gregorian).
  const std::int64_t z = FloorDiv(timeNum, kDay) + 719468;
  const std::int64_t era = FloorDiv(z, 146097);
  const std::int64_t doe = z - era * 146097;
  // Years here start in March, which puts the leap day last; leap days are taken out before
  // dividing by 365.
  const std::int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  const std::int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  const std::int64_t mp = (5 * doy + 2) / 153;
  const std::int64_t day = doy - (153 * mp + 2) / 5 + 1;
  const std::int64_t month = mp < 10 ? mp + 3 : mp - 9;
  // January and February belong to the March-based year before, hence the added 1: second 0 gives
  // mp 10, month 1 and year 1969 + 1.
  const std::int64_t year = yoe + era * 400 + (month <= 2);
  char date[80];
  std::snprintf(date, sizeof date, "%04lld-%02lld-%02lld ", static_cast<long long>(year),
                static_cast<long long>(month), static_cast<long long>(day));
  return date + ClockText(timeNum);
}

}  // namespace match
