#pragma once

#include <cstdint>

// The layout of the uncompressed 24-bit bitmap files the window's pictures are kept in: the
// tool that draws them writes this layout and the window reads it. All numbers are
// little-endian; every offset counts from the start of the file.
namespace vorwiderstand::bitmap {

inline constexpr std::uint32_t kFileHeaderSize = 14;  // "BM", file size, reserved, pixel offset
inline constexpr std::uint32_t kInfoHeaderSize = 40;  // the info header that follows it
inline constexpr std::uint32_t kHeaderSize = kFileHeaderSize + kInfoHeaderSize;

// File header.
inline constexpr std::uint32_t kFileSizeAt = 2;      // 32 bits
inline constexpr std::uint32_t kPixelOffsetAt = 10;  // 32 bits: where the rows start
// Info header.
inline constexpr std::uint32_t kInfoSizeAt = 14;         // 32 bits: kInfoHeaderSize
inline constexpr std::uint32_t kWidthAt = 18;            // 32 bits, signed
inline constexpr std::uint32_t kHeightAt = 22;           // 32 bits, signed; positive: bottom-up
inline constexpr std::uint32_t kPlanesAt = 26;           // 16 bits: 1
inline constexpr std::uint32_t kBitsPerPixelAt = 28;     // 16 bits
inline constexpr std::uint32_t kCompressionAt = 30;      // 32 bits
inline constexpr std::uint32_t kPixelBytesAt = 34;       // 32 bits: size of the rows
inline constexpr std::uint32_t kPixelsPerMetreXAt = 38;  // 32 bits, signed
inline constexpr std::uint32_t kPixelsPerMetreYAt = 42;  // 32 bits, signed
// 46 and 50 hold the colour counts: 0, no palette.

inline constexpr std::uint16_t kPlanes = 1;
inline constexpr std::uint16_t kBitsPerPixel = 24;
inline constexpr std::uint32_t kCompressionRgb = 0;  // none

// Bytes in one row of pixels (blue, green, red each), padded to a multiple of four.
constexpr std::uint64_t RowStride(std::uint64_t width) {
  return (width * 3 + 3) / 4 * 4;
}

}  // namespace vorwiderstand::bitmap
