#include "bake/pictures/palette.h"

#include <gtest/gtest.h>

namespace bake::pictures {
namespace {

TEST(Palette, KeepsAPictureOnlyIfBothItsMeanAndItsWorstPixelAreNearEnough) {
  // Twice as many shades as a palette holds, each of them next to another one step away.
  std::vector<Pixel> shades;
  for (int red = 0; red < 256; ++red) {
    for (const int blue : {0, 1}) shades.push_back({uint8_t(red), 0, uint8_t(blue), 255});
  }
  EXPECT_TRUE(inPalette(shades, {.mean = 40, .worst = 1}));
  EXPECT_FALSE(inPalette(shades, {.mean = 40, .worst = 0})) << "some shade went to its neighbour";
  EXPECT_FALSE(inPalette(shades, {.mean = 80, .worst = 1}));
}

}  // namespace
}  // namespace bake::pictures
