#pragma once

#include <cstdint>
#include <span>
#include <vector>

// Pictures as plain pixels, and the two things done with them: reading an uncompressed
// 24-bit bitmap file, and scaling to another size. Standard C++ only, so the tools that
// build the program's icon use it too.
namespace vorwiderstand::form {

struct Pixels {
  int width = 0;
  int height = 0;
  int pixelsPerMetre = 0;          // horizontal resolution stored with the bitmap
  std::vector<std::uint32_t> rgb;  // 0x00RRGGBB, rows from the top, left to right
  bool empty() const { return rgb.empty(); }
  std::uint32_t at(int x, int y) const {
    return rgb[static_cast<std::size_t>(y) * static_cast<std::size_t>(width) +
               static_cast<std::size_t>(x)];
  }
};

// An uncompressed 24-bit bitmap file in memory as pixels; empty for any other
// kind of file, a file cut short, or a size beyond 16384 on either axis.
Pixels DecodeBitmap(std::span<const std::uint8_t> file);

// The picture scaled to width x height, each axis by its own factor, every target pixel the
// average of the source area it covers (weighted by how much of each source pixel it covers),
// so a strong reduction keeps the picture's look instead of dropping rows and columns.
// Empty for an empty picture or a size below 1.
//   2 x 1 {0x000000, 0xFFFFFF} to 1 x 1 -> {0x808080}
Pixels Resampled(const Pixels& pixels, int width, int height);

}  // namespace vorwiderstand::form
