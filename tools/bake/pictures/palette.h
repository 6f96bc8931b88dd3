#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "image.h"

namespace bake::pictures {

// A picture in at most 256 colours: each pixel is an index into `colours`.
struct Indexed {
  std::vector<Pixel> colours;
  std::vector<uint8_t> indices;
};

// How like itself a picture must stay in a palette, measured over the premultiplied red, green, blue and
// alpha, which are what the game draws with (what a pixel adds to whatever lies behind it, and how much of
// that it hides).
struct Likeness {
  // The peak signal against the noise, in decibels. Only pixels that show in one or the other count, so that
  // a small drawing on a wide clear ground passes for no better than it is.
  double mean = 0;
  // The most that any channel of any one pixel may be off, out of 255, so that a few far-off pixels cannot
  // hide in a good mean.
  int worst = 0;
};

// The picture in a palette, if that leaves it at least `least` like itself. Throws if the palette cannot be
// made at all.
std::optional<Indexed> inPalette(std::span<const Pixel> pixels, Likeness least);

}  // namespace bake::pictures
