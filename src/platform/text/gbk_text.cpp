/*
 * Goes through UTF-8: DecodeGbk yields it and QString reads it.
 */
#include "platform/text/gbk_text.h"

#include "platform/text/gbk_codec.h"

namespace platform::text {

QString GbkText(std::string_view gbk) {
  return QString::fromStdString(DecodeGbk(gbk));
}

}  // namespace platform::text
