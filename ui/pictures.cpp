/*
 * Serves the program's built-in pictures as images and an icon. LoadPicture registers the
 * resources, hands the stored bytes to DecodeBitmap and falls back to Qt's image reader when they
 * are compressed or refused. DecodeBitmap checks the header and the length before it reads a
 * pixel, and answers whatever it does not accept with a null image.
 */
#include "ui/pictures.h"

#include <QPixmap>
#include <QResource>
#include <cstdint>

#include "ui/bitmap_layout.h"

// The resource lives in a static library, so it is registered by hand before first use.
static void RegisterPictures() {
  // The macro declares a function where it is used, so it must stand outside any namespace to
  // link.
  Q_INIT_RESOURCE(pictures);
}

namespace vorwiderstand {
namespace {

std::uint32_t Read32(const uchar* at) {
  // Widened before the shift: a byte of 0x80 or more moved up by 24 would overflow int.
  return static_cast<std::uint32_t>(at[0]) | static_cast<std::uint32_t>(at[1]) << 8 |
         static_cast<std::uint32_t>(at[2]) << 16 | static_cast<std::uint32_t>(at[3]) << 24;
}

std::uint16_t Read16(const uchar* at) {
  return static_cast<std::uint16_t>(at[0] | at[1] << 8);
}

QImage LoadPicture(const char* path) {
  static const bool registered = (RegisterPictures(), true);
  (void)registered;
  const QString name = QString::fromLatin1(path);
  // Read in place; the general image reader would load every image format plugin first.
  const QResource resource(name);
  if (resource.compressionAlgorithm() == QResource::NoCompression) {
    const QImage picture = DecodeBitmap(resource.data(), resource.size());
    if (!picture.isNull()) return picture;
  }
  return QImage(name);
}

}  // namespace

QImage DecodeBitmap(const uchar* data, qint64 size) {
  using namespace bitmap;
  if (!data || size < qint64{kHeaderSize} || data[0] != 'B' || data[1] != 'M') return {};
  const std::uint32_t offset = Read32(data + kPixelOffsetAt);
  const auto width = static_cast<std::int32_t>(Read32(data + kWidthAt));
  const auto height = static_cast<std::int32_t>(Read32(data + kHeightAt));
  // Read as signed, the negative height of a top-down bitmap is refused here too.
  if (Read32(data + kInfoSizeAt) != kInfoHeaderSize || Read16(data + kPlanesAt) != kPlanes ||
      Read16(data + kBitsPerPixelAt) != kBitsPerPixel ||
      Read32(data + kCompressionAt) != kCompressionRgb || width <= 0 || height <= 0 ||
      width > 0x4000 || height > 0x4000) {
    return {};
  }
  const auto stride = static_cast<qint64>(RowStride(static_cast<std::uint64_t>(width)));
  // With the offset known to lie within the file, the difference cannot be negative. A row of 133
  // pixels is 399 bytes, padded to 400, so 110 rows need 44000 bytes after the offset.
  if (offset < kHeaderSize || offset > size || (size - offset) / stride < height) return {};

  QImage picture(width, height, QImage::Format_RGB32);
  if (picture.isNull()) return {};
  picture.setDotsPerMeterX(static_cast<std::int32_t>(Read32(data + kPixelsPerMetreXAt)));
  picture.setDotsPerMeterY(static_cast<std::int32_t>(Read32(data + kPixelsPerMetreYAt)));
  for (std::int32_t y = 0; y < height; ++y) {
    // Rows are stored bottom-up, each pixel as blue, green, red.
    const uchar* in = data + offset + qint64{height - 1 - y} * stride;
    auto* out = reinterpret_cast<QRgb*>(picture.scanLine(y));
    for (std::int32_t x = 0; x < width; ++x, in += 3) out[x] = qRgb(in[2], in[1], in[0]);
  }
  return picture;
}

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
