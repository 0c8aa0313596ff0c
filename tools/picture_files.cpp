/*
 * Reads a source bitmap whole and decodes it to pixels, and writes finished bytes out, reporting
 * failures on standard error.
 */
#include "tools/picture_files.h"

#include <fstream>
#include <iostream>
#include <iterator>
#include <vector>

namespace vorwiderstand::tools {

form::Pixels ReadSourcePicture(const char* path, std::string_view tool) {
  std::ifstream in(path, std::ios::binary);
  // An unopened file gives no bytes, so it ends in the same message as a wrong format.
  const std::vector<std::uint8_t> file{std::istreambuf_iterator<char>(in), {}};
  form::Pixels picture = form::DecodeBitmap(file);
  if (picture.empty()) std::cerr << tool << ": " << path << " is no uncompressed 24-bit bitmap\n";
  return picture;
}

bool WriteFileBytes(const char* path, std::span<const std::uint8_t> bytes, std::string_view tool) {
  // Without binary mode, Windows would expand each 0x0A byte to two, shifting the offsets stored
  // in the file.
  std::ofstream out(path, std::ios::binary);
  out.write(reinterpret_cast<const char*>(bytes.data()),
            static_cast<std::streamsize>(bytes.size()));
  if (!out) std::cerr << tool << ": cannot write " << path << "\n";
  return static_cast<bool>(out);
}

}  // namespace vorwiderstand::tools
