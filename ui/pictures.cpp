#include "ui/pictures.h"

#include <QPixmap>

// The resource lives in a static library, so it is registered by hand before first use.
static void RegisterPictures() {
  Q_INIT_RESOURCE(pictures);
}

namespace vorwiderstand {
namespace {

QImage LoadPicture(const char* path) {
  static const bool registered = (RegisterPictures(), true);
  (void)registered;
  return QImage(QString::fromLatin1(path));
}

}  // namespace

QImage ResistorPicture() {
  return LoadPicture(":/pictures/resistor.bmp");
}

QImage LedPicture() {
  return LoadPicture(":/pictures/led.bmp");
}

QIcon MainIcon() {
  return QIcon(QPixmap::fromImage(LedPicture()));
}

}  // namespace vorwiderstand
