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

// The picture in a palette, if that leaves it at least `least_likeness` like itself: that is the peak signal
// against the noise, in decibels, over the premultiplied red, green, blue and alpha, which are what the game
// draws with (what a pixel adds to whatever lies behind it, and how much of that it hides). Only pixels that
// show in one or the other count, so that a small drawing on a wide clear ground passes for no better than
// it is.
std::optional<Indexed> inPalette(std::span<const Pixel> pixels, double least_likeness);

}  // namespace bake::pictures
