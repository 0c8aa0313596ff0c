#pragma once

#include <cstdint>
#include <span>

#include "form/pixels.h"

// The window's two pictures as plain pixels, for every front end. They are
// kept as uncompressed 24-bit bitmaps drawn by tools/draw_pictures and built
// into the program, so no front end reads a file.
namespace vorwiderstand::form {

// The bitmap files themselves, as built into the program.
std::span<const std::uint8_t> ResistorBitmap();  // 133 x 110
std::span<const std::uint8_t> LedBitmap();       // 123 x 82, also the program icon

Pixels ResistorPixels();
Pixels LedPixels();

}  // namespace vorwiderstand::form
