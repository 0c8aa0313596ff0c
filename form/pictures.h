#pragma once

#include <cstdint>
#include <span>
#include <vector>

// The window's two pictures as plain pixels, for every front end. They are
// kept as uncompressed 24-bit bitmaps drawn by tools/draw_pictures and built
// into the program, so no front end reads a file.
namespace vorwiderstand::form {

struct Pixels {
  int width = 0;
  int height = 0;
  int pixelsPerMetre = 0;            // horizontal resolution stored with the bitmap
  std::vector<std::uint32_t> rgb;    // 0x00RRGGBB, rows from the top, left to right
  bool empty() const { return rgb.empty(); }
  std::uint32_t at(int x, int y) const {
    return rgb[static_cast<std::size_t>(y) * static_cast<std::size_t>(width) +
               static_cast<std::size_t>(x)];
  }
};

// An uncompressed 24-bit bitmap file in memory as pixels; empty for any other
// kind of file, a file cut short, or a size beyond 16384 on either axis.
Pixels DecodeBitmap(std::span<const std::uint8_t> file);

// The bitmap files themselves, as built into the program.
std::span<const std::uint8_t> ResistorBitmap();  // 133 x 110
std::span<const std::uint8_t> LedBitmap();       // 123 x 82, also the program icon

Pixels ResistorPixels();
Pixels LedPixels();

}  // namespace vorwiderstand::form
