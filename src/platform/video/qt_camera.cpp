/*
 * Runs a Qt capture session and hands each converted picture to the callbacks given to Start.
 * Everything belonging to one run sits in a Capture, which Start creates and Stop detaches at once
 * but deletes later from the event loop.
 */
#include "platform/video/qt_camera.h"

#include <QBuffer>
#include <QCamera>
#include <QCoreApplication>
#include <QMediaCaptureSession>
#include <QMediaDevices>
#include <QVideoFrame>
#include <QVideoSink>

namespace platform {

namespace {

// The size the frames travel in: the own seat's preview and the zoom windows draw them stretched.
constexpr int kFrameWidth = 160;
constexpr int kFrameHeight = 120;

// Returns no bytes when the frame cannot be turned into an image; the frame handler then skips it.
QByteArray ToBmp(const QVideoFrame& frame) {
  const QImage picture = frame.toImage();
  if (picture.isNull()) return {};
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  picture.scaled(kFrameWidth, kFrameHeight, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
      .convertToFormat(QImage::Format_RGB888)
      .save(&buffer, "BMP");
  return bytes;
}

}  // namespace

// One heap object holds the whole session, so Stop can let go of it while it lives on until its
// deferred deletion.
struct QtCamera::Capture {
  QCamera camera;
  QMediaCaptureSession session;
  QVideoSink sink;
  QMetaObject::Connection frames;
  QMetaObject::Connection errors;

  explicit Capture(const QCameraDevice& device) : camera(device) {
    session.setCamera(&camera);
    session.setVideoSink(&sink);
  }
};

QtCamera::QtCamera() = default;
// Defined here because destroying the unique_ptr needs the complete Capture type.
QtCamera::~QtCamera() = default;

bool QtCamera::Start(Events events) {
  // Starting again ends the earlier run first, so two captures never deliver at once.
  Stop();
  const QList<QCameraDevice> devices = QMediaDevices::videoInputs();
  if (devices.isEmpty()) return false;
  capture_ = std::make_unique<Capture>(devices.front());
  // The lambda holds its own copy of the callback and does not touch this QtCamera.
  capture_->frames = QObject::connect(&capture_->sink, &QVideoSink::videoFrameChanged, &capture_->sink,
                   [frameCaptured = events.frameCaptured](const QVideoFrame& frame) {
                     const QByteArray bytes = ToBmp(frame);
                     if (!bytes.isEmpty()) frameCaptured(bytes);
                   });
  capture_->errors = QObject::connect(&capture_->camera, &QCamera::errorOccurred, &capture_->camera,
                   [failed = events.failed](QCamera::Error error) {
                     if (error != QCamera::NoError) failed();
                   });
  capture_->camera.start();
  if (capture_->camera.error() != QCamera::NoError) {
    Stop();
    return false;
  }
  return true;
}

void QtCamera::Stop() {
  if (!capture_) return;
  capture_->camera.stop();
  // Stop may come from inside one of the capture's own signals: it goes once they have returned.
  Capture* ended = capture_.release();
  // Disconnecting now keeps further frames and errors from the callbacks while the deletion is
  // still waiting.
  QObject::disconnect(ended->frames);
  QObject::disconnect(ended->errors);
  QMetaObject::invokeMethod(QCoreApplication::instance(), [ended] { delete ended; }, Qt::QueuedConnection);
}

}  // namespace platform
