/*
 * Hands the text to ReadLeadingNumber as UTF-8, where the parsing happens.
 */
#include "platform/text/leading_number.h"

#include "platform/text/number_text.h"

namespace platform::text {

double LeadingNumber(const QString& text) { return ReadLeadingNumber(text.toStdString()); }

}  // namespace platform::text
