#include "form/pixels.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

namespace vorwiderstand::form {
namespace {

Pixels Make(int width, int height, std::vector<std::uint32_t> rgb) {
  return Pixels{width, height, 2835, std::move(rgb)};
}

// Each target pixel is the average of the source area it covers, weighted by how much of each
// source pixel lies in it; values worked out by hand.
TEST(Resampled, AveragesTheAreaEachPixelCovers) {
  const struct {
    const char* name;
    Pixels source;
    int width, height;
    std::vector<std::uint32_t> expected;
  } kCases[] = {
      {"two into one", Make(2, 1, {0x000000, 0xFFFFFF}), 1, 1, {0x808080}},
      {"channels apart", Make(2, 1, {0xFF0000, 0x0000FF}), 1, 1, {0x800080}},
      // Three into two: the middle pixel is split half and half.
      {"three into two", Make(3, 1, {0x000000, 0x606060, 0xC0C0C0}), 2, 1, {0x202020, 0xA0A0A0}},
      {"four into one, both axes",
       Make(2, 2, {0x000000, 0x000040, 0x000080, 0x0000C0}),
       1,
       1,
       {0x000060}},
      // Enlarging: each source pixel covers whole target pixels, so it is copied.
      {"one into two by two",
       Make(1, 1, {0x123456}),
       2,
       2,
       {0x123456, 0x123456, 0x123456, 0x123456}},
      {"the same size", Make(2, 1, {0x010203, 0x040506}), 2, 1, {0x010203, 0x040506}},
  };
  for (const auto& c : kCases) {
    const Pixels out = Resampled(c.source, c.width, c.height);
    EXPECT_EQ(out.width, c.width) << c.name;
    EXPECT_EQ(out.height, c.height) << c.name;
    EXPECT_EQ(out.rgb, c.expected) << c.name;
  }
}

TEST(Resampled, EmptyForNoPictureOrNoSize) {
  EXPECT_TRUE(Resampled(Pixels{}, 4, 4).empty());
  EXPECT_TRUE(Resampled(Make(1, 1, {0}), 0, 4).empty());
  EXPECT_TRUE(Resampled(Make(1, 1, {0}), 4, -1).empty());
}

}  // namespace
}  // namespace vorwiderstand::form
