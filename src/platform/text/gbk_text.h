#pragma once

#include <QString>
#include <string_view>

namespace platform::text {

// GBK bytes of a frame or a file as text to show (DecodeGbk, as a QString).
QString GbkText(std::string_view gbk);

}  // namespace platform::text
