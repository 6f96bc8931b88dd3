#pragma once

#include <SDL.h>

#include <cstddef>
#include <cstdint>
#include <span>

#include "engine/outside/graphics.h"

namespace platform {

// Alpha, red, green and blue, from the highest byte down.
using Pixel = std::uint32_t;

inline std::span<Pixel> rowOf(const SDL_Surface& surface, int y) {
  void* start = static_cast<std::byte*>(surface.pixels) + std::ptrdiff_t{y} * surface.pitch;
  return {static_cast<Pixel*>(start), static_cast<std::size_t>(surface.w)};
}

constexpr unsigned alphaOf(Pixel pixel) {
  return pixel >> 24;
}

constexpr engine::Color colorOf(Pixel pixel) {
  return {static_cast<std::uint8_t>(pixel >> 16), static_cast<std::uint8_t>(pixel >> 8),
          static_cast<std::uint8_t>(pixel), static_cast<std::uint8_t>(pixel >> 24)};
}

// Its red, green and blue multiplied by `numerator / denominator`, which must not take them above 255.
constexpr Pixel withColorScaled(Pixel pixel, unsigned numerator, unsigned denominator) {
  const auto channel = [=](int shift) {
    return ((pixel >> shift & 0xff) * numerator + denominator / 2) / denominator << shift;
  };
  return (pixel & 0xff000000) | channel(16) | channel(8) | channel(0);
}

constexpr Pixel premultiplied(Pixel pixel) {
  return withColorScaled(pixel, alphaOf(pixel), 255);
}

}  // namespace platform
