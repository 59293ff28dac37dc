// Test equipment: serves goods pictures on loopback for the demo's catalogue, and small pages in
// place of the site's web pages, which the demo hall's site.ini sends the table to. Prints the
// address prefix the catalogue's pictures go under on the first line, then serves until it is ended.
// Arguments: the picture names (without ".gif") to serve; without any, those of the hall's catalogue.
// SIGTERM ends it.
#include <QBuffer>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QStringList>
#include <QUrl>
#include <iostream>

#include "hall/demo_site.h"
#include "hall/goods_catalog_file.h"
#include "http/loopback_http_server.h"

namespace {

// A small picture showing the name on a colour of its own, encoded as PNG.
QByteArray PictureOf(const QString& name, int index) {
  QImage picture(48, 48, QImage::Format_RGB32);
  picture.fill(QColor::fromHsv((index * 67) % 360, 160, 200));
  QPainter painter(&picture);
  painter.setPen(Qt::white);
  painter.drawRect(0, 0, 47, 47);
  painter.drawText(picture.rect(), Qt::AlignCenter, name);
  painter.end();
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  picture.save(&buffer, "PNG");
  return bytes;
}

}  // namespace

int main(int argc, char** argv) {
  // Drawing the names needs the fonts of a GUI application; it never shows a window.
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  QStringList names = app.arguments().mid(1);
  if (names.isEmpty()) {
    for (const std::string_view name : hall::kGoodsPictureNames) names << QString::fromLatin1(name);
  }
  LoopbackHttpServer server;
  for (int i = 0; i < names.size(); ++i) {
    const QByteArray path = "/res/" + QUrl::toPercentEncoding(names[i]) + ".gif";
    server.Serve(QString::fromLatin1(path), PictureOf(names[i], i));
  }
  for (const hall::DemoPage& page : hall::DemoSitePages()) {
    server.Serve(QString::fromLatin1(page.path), QByteArray::fromStdString(hall::DemoPageHtml(page)));
  }
  std::cout << server.Url("/res/").toStdString() << std::endl;
  return app.exec();
}
