#include "form/pictures.h"

#include "form/bitmap_layout.h"

namespace vorwiderstand::form {
namespace {

std::uint32_t Read32(const std::uint8_t* at) {
  return static_cast<std::uint32_t>(at[0]) | static_cast<std::uint32_t>(at[1]) << 8 |
         static_cast<std::uint32_t>(at[2]) << 16 | static_cast<std::uint32_t>(at[3]) << 24;
}

std::uint16_t Read16(const std::uint8_t* at) {
  return static_cast<std::uint16_t>(at[0] | at[1] << 8);
}

}  // namespace

Pixels DecodeBitmap(std::span<const std::uint8_t> file) {
  using namespace bitmap;
  const std::uint8_t* data = file.data();
  const std::uint64_t size = file.size();
  if (size < kHeaderSize || data[0] != 'B' || data[1] != 'M') return {};
  const std::uint32_t offset = Read32(data + kPixelOffsetAt);
  const auto width = static_cast<std::int32_t>(Read32(data + kWidthAt));
  const auto height = static_cast<std::int32_t>(Read32(data + kHeightAt));
  if (Read32(data + kInfoSizeAt) != kInfoHeaderSize || Read16(data + kPlanesAt) != kPlanes ||
      Read16(data + kBitsPerPixelAt) != kBitsPerPixel ||
      Read32(data + kCompressionAt) != kCompressionRgb || width <= 0 || height <= 0 ||
      width > 0x4000 || height > 0x4000) {
    return {};
  }
  const std::uint64_t stride = RowStride(static_cast<std::uint64_t>(width));
  if (offset < kHeaderSize || offset > size ||
      (size - offset) / stride < static_cast<std::uint64_t>(height)) {
    return {};
  }
  Pixels pixels;
  pixels.width = width;
  pixels.height = height;
  pixels.pixelsPerMetre = static_cast<std::int32_t>(Read32(data + kPixelsPerMetreXAt));
  pixels.rgb.reserve(static_cast<std::size_t>(width) * static_cast<std::size_t>(height));
  for (std::int32_t y = 0; y < height; ++y) {
    // Rows are stored bottom-up, each pixel as blue, green, red.
    const std::uint8_t* in = data + offset + static_cast<std::uint64_t>(height - 1 - y) * stride;
    for (std::int32_t x = 0; x < width; ++x, in += 3) {
      pixels.rgb.push_back(static_cast<std::uint32_t>(in[2]) << 16 |
                           static_cast<std::uint32_t>(in[1]) << 8 | in[0]);
    }
  }
  return pixels;
}

Pixels ResistorPixels() {
  return DecodeBitmap(ResistorBitmap());
}

Pixels LedPixels() {
  return DecodeBitmap(LedBitmap());
}

}  // namespace vorwiderstand::form
