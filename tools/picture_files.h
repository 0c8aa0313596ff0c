#pragma once

#include <cstdint>
#include <span>
#include <string_view>

#include "form/pixels.h"

// The files of the tools that make pictures from the LED picture: the picture they read and the
// files they write. Each says what went wrong on standard error under the tool's name.
namespace vorwiderstand::tools {

// The picture read from the bitmap file at `path`; empty when the file cannot be read or is no
// uncompressed 24-bit bitmap:
//   make_icon: led.txt is no uncompressed 24-bit bitmap
form::Pixels ReadSourcePicture(const char* path, std::string_view tool);

// Writes `bytes` to the file at `path`; false when it cannot:
//   make_icon: cannot write /nowhere/vorwiderstand.ico
bool WriteFileBytes(const char* path, std::span<const std::uint8_t> bytes, std::string_view tool);

}  // namespace vorwiderstand::tools
