/*
 * Gives the transport control a plain, empty widget on its parent's surface.
 */
#include "platform/video/video_transport.h"

#include <QWidget>

#include "platform/forms/container.h"

namespace forms {

VideoTransport::VideoTransport(Container& parent) : Control(&parent, new QWidget(parent.Surface())) {}

}  // namespace forms
