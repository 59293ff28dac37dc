#pragma once

#include <QImage>
#include <QSize>

namespace forms {

// A picture whose memory is mapped in one step instead of a page at a time as drawing first writes
// it: for a large picture drawn whole, a fault for each page cost more than the drawing (a fault
// costs microseconds on a virtual machine). A small picture, or one the system will not map, is a
// plain picture.
QImage ImageMappedAtOnce(QSize size, QImage::Format format);

}  // namespace forms
