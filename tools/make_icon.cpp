// Makes the Windows program icon from the LED picture: one .ico file holding the picture at
// 16, 24, 32, 48 and 256 pixels square, each a 32-bit image. The picture is wider than high;
// it is scaled to the icon's width, keeping its proportions, and centred between two
// transparent bands, so it is neither squeezed nor cut.
//   make_icon form/pictures/led.bmp vorwiderstand.ico
#include <algorithm>
#include <cstdint>
#include <iostream>
#include <vector>

#include "form/pixels.h"
#include "tools/little_endian.h"
#include "tools/picture_files.h"

namespace {

using vorwiderstand::form::Pixels;
using vorwiderstand::tools::Put16;
using vorwiderstand::tools::Put32;

constexpr int kSizes[] = {16, 24, 32, 48, 256};
constexpr std::uint32_t kDirectorySize = 6;
constexpr std::uint32_t kEntrySize = 16;
constexpr std::uint32_t kInfoHeaderSize = 40;

// One image of the icon: a bitmap info header (of twice the height: the colour rows and the
// mask rows), the colour rows bottom-up as blue, green, red, alpha, then the mask, all clear
// (the alpha decides).
std::vector<std::uint8_t> IconImage(const Pixels& picture, int size) {
  const int height = std::max(1, (picture.height * size + picture.width / 2) / picture.width);
  const Pixels scaled = vorwiderstand::form::Resampled(picture, size, height);
  const int top = (size - height) / 2;
  const auto side = static_cast<std::uint32_t>(size);
  const std::uint32_t maskStride = (side + 31) / 32 * 4;
  std::vector<std::uint8_t> out;
  Put32(out, kInfoHeaderSize);
  Put32(out, side);
  Put32(out, side * 2);
  Put16(out, 1);   // planes
  Put16(out, 32);  // bits per pixel
  Put32(out, 0);   // no compression
  Put32(out, side * side * 4 + maskStride * side);
  for (int i = 0; i < 4; ++i) Put32(out, 0);  // resolution and colour counts
  for (int y = size - 1; y >= 0; --y) {
    for (int x = 0; x < size; ++x) {
      const bool inside = y >= top && y < top + height;
      const std::uint32_t rgb = inside ? scaled.at(x, y - top) : 0;
      Put32(out, rgb | (inside ? 0xFF000000u : 0));
    }
  }
  out.insert(out.end(), maskStride * side, 0);
  return out;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::cerr << "usage: make_icon PICTURE.bmp ICON.ico\n";
    return 2;
  }
  const Pixels picture = vorwiderstand::tools::ReadSourcePicture(argv[1], "make_icon");
  if (picture.empty()) return 1;
  std::vector<std::vector<std::uint8_t>> images;
  for (const int size : kSizes) images.push_back(IconImage(picture, size));

  std::vector<std::uint8_t> icon;
  Put16(icon, 0);  // reserved
  Put16(icon, 1);  // an icon
  Put16(icon, static_cast<std::uint32_t>(images.size()));
  std::uint32_t offset = kDirectorySize + kEntrySize * static_cast<std::uint32_t>(images.size());
  for (std::size_t i = 0; i < images.size(); ++i) {
    const int size = kSizes[i];
    icon.push_back(static_cast<std::uint8_t>(size == 256 ? 0 : size));  // 0 stands for 256
    icon.push_back(static_cast<std::uint8_t>(size == 256 ? 0 : size));
    icon.push_back(0);  // no palette
    icon.push_back(0);
    Put16(icon, 1);   // planes
    Put16(icon, 32);  // bits per pixel
    Put32(icon, static_cast<std::uint32_t>(images[i].size()));
    Put32(icon, offset);
    offset += static_cast<std::uint32_t>(images[i].size());
  }
  for (const auto& image : images) icon.insert(icon.end(), image.begin(), image.end());
  return vorwiderstand::tools::WriteFileBytes(argv[2], icon, "make_icon") ? 0 : 1;
}
