#pragma once

#include <cstdint>
#include <string>

// Texts of server times and durations. Server times count seconds from 1970-01-01 00:00:00 of the
// server's local clock; no time zone is applied.
namespace match {

// The time of day of a server time, "hh:mm:ss".
std::string ClockText(std::int64_t timeNum);
// A duration in Chinese units, "1天2小时5分3秒", parts that are zero left out; "0秒" for no rest.
std::string DurationText(std::int64_t timeNum);
// TimeNumToStr: the clock text when flg is not 0, else the duration text.
std::string TimeNumToStr(std::int64_t timeNum, int flg);
// A duration as "HH:MM:SS", hours not wrapped.
std::string StrDuration(std::int64_t seconds);
// The date and time of a server time, "yyyy-mm-dd HH:mm:ss".
std::string DateTimeText(std::int64_t timeNum);

}  // namespace match
