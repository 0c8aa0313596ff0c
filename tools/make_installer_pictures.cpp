// Makes the installer's two pictures from the LED picture, as the 24-bit bitmaps the installer
// takes: the tall one beside the welcome and finish pages (164 x 314) and the one at the top
// right of the other pages (150 x 57). The picture keeps its proportions and is set on its own
// background colour (its top-left pixel), so its edge does not show.
//   make_installer_pictures form/pictures/led.bmp WELCOME.bmp HEADER.bmp
#include <algorithm>
#include <cstdint>
#include <iostream>
#include <vector>

#include "form/bitmap_layout.h"
#include "form/pixels.h"
#include "tools/little_endian.h"
#include "tools/picture_files.h"

namespace {

using vorwiderstand::form::Pixels;
using vorwiderstand::tools::Put16;
using vorwiderstand::tools::Put32;

// The picture scaled to fit a box of `boxWidth` x `boxHeight`, its proportions kept, with its
// top-left corner at (left, top) of a canvas of `width` x `height` in the picture's background.
Pixels Placed(const Pixels& picture, int width, int height, int left, int top, int boxWidth,
              int boxHeight) {
  int scaledWidth = boxWidth;
  int scaledHeight = (picture.height * boxWidth + picture.width / 2) / picture.width;
  if (scaledHeight > boxHeight) {
    scaledHeight = boxHeight;
    scaledWidth = (picture.width * boxHeight + picture.height / 2) / picture.height;
  }
  const Pixels scaled = vorwiderstand::form::Resampled(picture, scaledWidth, scaledHeight);
  Pixels canvas;
  canvas.width = width;
  canvas.height = height;
  canvas.rgb.assign(static_cast<std::size_t>(width) * static_cast<std::size_t>(height),
                    picture.at(0, 0));
  left += (boxWidth - scaledWidth) / 2;
  top += (boxHeight - scaledHeight) / 2;
  for (int y = 0; y < scaledHeight; ++y) {
    for (int x = 0; x < scaledWidth; ++x) {
      canvas.rgb[static_cast<std::size_t>(top + y) * static_cast<std::size_t>(width) +
                 static_cast<std::size_t>(left + x)] = scaled.at(x, y);
    }
  }
  return canvas;
}

// A 24-bit bitmap file in the layout the window's pictures are kept in (form/bitmap_layout.h):
// the file header, the info header, the rows bottom-up as blue, green, red, each padded to four
// bytes.
std::vector<std::uint8_t> Bitmap(const Pixels& pixels) {
  namespace bmp = vorwiderstand::bitmap;
  const auto stride =
      static_cast<std::uint32_t>(bmp::RowStride(static_cast<std::uint64_t>(pixels.width)));
  const std::uint32_t size = stride * static_cast<std::uint32_t>(pixels.height);
  std::vector<std::uint8_t> out{'B', 'M'};
  Put32(out, bmp::kHeaderSize + size);
  Put32(out, 0);
  Put32(out, bmp::kHeaderSize);
  Put32(out, bmp::kInfoHeaderSize);
  Put32(out, static_cast<std::uint32_t>(pixels.width));
  Put32(out, static_cast<std::uint32_t>(pixels.height));
  Put16(out, bmp::kPlanes);
  Put16(out, bmp::kBitsPerPixel);
  Put32(out, bmp::kCompressionRgb);
  Put32(out, size);
  Put32(out, 2835);  // 72 dots per inch
  Put32(out, 2835);
  Put32(out, 0);  // no palette
  Put32(out, 0);
  for (int y = pixels.height - 1; y >= 0; --y) {
    const std::size_t start = out.size();
    for (int x = 0; x < pixels.width; ++x) {
      const std::uint32_t rgb = pixels.at(x, y);
      out.push_back(static_cast<std::uint8_t>(rgb));
      out.push_back(static_cast<std::uint8_t>(rgb >> 8));
      out.push_back(static_cast<std::uint8_t>(rgb >> 16));
    }
    out.resize(start + stride, 0);
  }
  return out;
}

bool Write(const char* path, const Pixels& pixels) {
  return vorwiderstand::tools::WriteFileBytes(path, Bitmap(pixels), "make_installer_pictures");
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 4) {
    std::cerr << "usage: make_installer_pictures PICTURE.bmp WELCOME.bmp HEADER.bmp\n";
    return 2;
  }
  const Pixels picture =
      vorwiderstand::tools::ReadSourcePicture(argv[1], "make_installer_pictures");
  if (picture.empty()) return 1;
  const bool written = Write(argv[2], Placed(picture, 164, 314, 8, 40, 148, 148)) &&
                       Write(argv[3], Placed(picture, 150, 57, 60, 4, 86, 49));
  return written ? 0 : 1;
}
