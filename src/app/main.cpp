#include <QApplication>
#include <QString>

#include "app/client.h"
#include "platform/real_platform.h"

int main(int argc, char** argv) {
  // The hall passes one "$"-separated line; taken before Qt looks at the arguments.
  const QString commandLine = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QString();
  QApplication app(argc, argv);
  platform::RealPlatform real;
  Client client(real.platform);
  client.Start(commandLine);
  return app.exec();
}
