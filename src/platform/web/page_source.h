#pragma once

#include <QByteArray>
#include <QString>

namespace platform {

// The HTML of a downloaded page as the web frame shows it: decoded by the character set it declares
// (the system code page when it declares none and is not UTF-8), without scripts, embedded objects
// and frames, so nothing of it can run or pull in content of its own, and within the bounds of
// BoundedHtml, so laying it out takes little work whatever the page holds.
QString PageHtml(const QByteArray& body);

}  // namespace platform
