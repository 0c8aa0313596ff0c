/*
 * Copies the form's pixels into Qt images row by row; both pictures, and the icon made from one of
 * them, go through ToImage.
 */
#include "qt/program/pictures.h"

#include <QPixmap>

namespace vorwiderstand {

QImage ToImage(const form::Pixels& pixels) {
  if (pixels.empty()) return {};
  QImage image(pixels.width, pixels.height, QImage::Format_RGB32);
  if (image.isNull()) return {};
  image.setDotsPerMeterX(pixels.pixelsPerMetre);
  image.setDotsPerMeterY(pixels.pixelsPerMetre);
  for (int y = 0; y < pixels.height; ++y) {
    auto* out = reinterpret_cast<QRgb*>(image.scanLine(y));
    // Format_RGB32 expects 0xFF in the top byte, so a pixel 0x123456 is stored as 0xFF123456.
    for (int x = 0; x < pixels.width; ++x) out[x] = 0xFF000000u | pixels.at(x, y);
  }
  return image;
}

QImage ResistorPicture() {
  return ToImage(form::ResistorPixels());
}

QImage LedPicture() {
  return ToImage(form::LedPixels());
}

QIcon MainIcon() {
  return QIcon(QPixmap::fromImage(LedPicture()));
}

}  // namespace vorwiderstand
