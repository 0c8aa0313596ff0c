#pragma once

#include <cstdint>
#include <vector>

// The numbers of the icon and bitmap files the tools write: little-endian, the low byte first.
namespace vorwiderstand::tools {

inline void Put16(std::vector<std::uint8_t>& out, std::uint32_t value) {
  out.push_back(static_cast<std::uint8_t>(value));
  out.push_back(static_cast<std::uint8_t>(value >> 8));
}

inline void Put32(std::vector<std::uint8_t>& out, std::uint32_t value) {
  Put16(out, value & 0xFFFF);
  Put16(out, value >> 16);
}

}  // namespace vorwiderstand::tools
