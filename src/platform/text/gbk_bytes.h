#pragma once

#include "protocol/gbk_bytes.h"

// The byte walks over GBK text belong to the frame's texts (protocol/); the code page names them too.
namespace platform::text {

using protocol::gbk::DisplayWidth;
using protocol::gbk::FitLength;
using protocol::gbk::IsLeadByte;

}  // namespace platform::text
