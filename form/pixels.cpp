/*
 * Reads a 24-bit bitmap from memory into top-down pixels, and scales such pixels by averaging
 * areas in whole-number arithmetic. Refused input gives an empty Pixels from either function, and
 * an empty picture scales to an empty one, so a caller can decode, scale and test once at the end.
 * Decoding checks the header, then the room for the rows, before it reads a pixel.
 */
#include "form/pixels.h"

#include <algorithm>

#include "form/bitmap_layout.h"

namespace vorwiderstand::form {
namespace {

// Builds the little-endian value byte by byte, so neither alignment nor the host's byte order
// matters; the caller makes sure four bytes are there.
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
  // The size test stands first, so an empty span is refused before data[0] is touched.
  if (size < kHeaderSize || data[0] != 'B' || data[1] != 'M') return {};
  const std::uint32_t offset = Read32(data + kPixelOffsetAt);
  const auto width = static_cast<std::int32_t>(Read32(data + kWidthAt));
  const auto height = static_cast<std::int32_t>(Read32(data + kHeightAt));
  // Read as signed, the negative height of a top-down bitmap fails here. The upper limits keep
  // width times height at 2^28 or less.
  if (Read32(data + kInfoSizeAt) != kInfoHeaderSize || Read16(data + kPlanesAt) != kPlanes ||
      Read16(data + kBitsPerPixelAt) != kBitsPerPixel ||
      Read32(data + kCompressionAt) != kCompressionRgb || width <= 0 || height <= 0 ||
      width > 0x4000 || height > 0x4000) {
    return {};
  }
  const std::uint64_t stride = RowStride(static_cast<std::uint64_t>(width));
  // Testing offset against size first keeps the unsigned subtraction from wrapping. Rows are
  // padded to four bytes: 133 pixels take 399 bytes, stored as 400.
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

Pixels Resampled(const Pixels& pixels, int width, int height) {
  if (pixels.empty() || width < 1 || height < 1) return {};
  const auto sw = static_cast<std::uint64_t>(pixels.width);
  const auto sh = static_cast<std::uint64_t>(pixels.height);
  const auto tw = static_cast<std::uint64_t>(width);
  const auto th = static_cast<std::uint64_t>(height);
  // In units of 1/tw of a source pixel across (1/th down), target pixel t covers
  // [t * sw, (t + 1) * sw) and source pixel s covers [s * tw, (s + 1) * tw): every
  // overlap is a whole number, and the weights of one target pixel add up to sw * sh.
  const auto overlap = [](std::uint64_t t, std::uint64_t source, std::uint64_t target,
                          std::uint64_t s) {
    // Scaling 3 pixels to 2, target 0 covers [0, 3): source 0 gives 2, and source 1, at [2, 4),
    // gives 1.
    const std::uint64_t from = std::max(t * source, s * target);
    const std::uint64_t to = std::min((t + 1) * source, (s + 1) * target);
    return to > from ? to - from : 0;
  };
  Pixels out;
  out.width = width;
  out.height = height;
  out.pixelsPerMetre =
      static_cast<int>((static_cast<std::uint64_t>(pixels.pixelsPerMetre) * tw + sw / 2) / sw);
  out.rgb.reserve(tw * th);
  const std::uint64_t total = sw * sh;
  for (std::uint64_t ty = 0; ty < th; ++ty) {
    const std::uint64_t y0 = ty * sh / th;
    // Rounding the end up takes in a partly covered last row: 3 rows to 2 reads rows 0 and 1, then
    // 1 and 2.
    const std::uint64_t y1 = std::min(sh, ((ty + 1) * sh + th - 1) / th);
    for (std::uint64_t tx = 0; tx < tw; ++tx) {
      const std::uint64_t x0 = tx * sw / tw;
      const std::uint64_t x1 = std::min(sw, ((tx + 1) * sw + tw - 1) / tw);
      std::uint64_t sum[3] = {0, 0, 0};
      for (std::uint64_t sy = y0; sy < y1; ++sy) {
        const std::uint64_t wy = overlap(ty, sh, th, sy);
        for (std::uint64_t sx = x0; sx < x1; ++sx) {
          const std::uint64_t weight = wy * overlap(tx, sw, tw, sx);
          const std::uint32_t rgb = pixels.at(static_cast<int>(sx), static_cast<int>(sy));
          sum[0] += weight * (rgb >> 16 & 0xFF);
          sum[1] += weight * (rgb >> 8 & 0xFF);
          sum[2] += weight * (rgb & 0xFF);
        }
      }
      // Adding half the total rounds to nearest: black and white averaged give (255 + 1) / 2 =
      // 128. The result never exceeds 255, so no channel spills into its neighbour.
      const auto channel = [total](std::uint64_t s) {
        return static_cast<std::uint32_t>((s + total / 2) / total);
      };
      out.rgb.push_back(channel(sum[0]) << 16 | channel(sum[1]) << 8 | channel(sum[2]));
    }
  }
  return out;
}

}  // namespace vorwiderstand::form
