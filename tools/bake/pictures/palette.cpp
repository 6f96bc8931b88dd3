#include "palette.h"

#include <libimagequant.h>

#include <array>
#include <bit>
#include <cmath>
#include <limits>
#include <memory>
#include <unordered_map>

namespace bake::pictures {
namespace {

constexpr int kSpeed = 7;

template <typename T, void (*destroy)(T*)>
using Owned = std::unique_ptr<T, decltype([](T* object) { destroy(object); })>;

using Premultiplied = std::array<int, 4>;

Premultiplied premultiplied(Pixel pixel) {
  const auto times_alpha = [&](int channel) { return (channel * pixel.alpha + 127) / 255; };
  return {times_alpha(pixel.red), times_alpha(pixel.green), times_alpha(pixel.blue), pixel.alpha};
}

int distance(const Premultiplied& one, const Premultiplied& other) {
  int squares = 0;
  for (size_t channel = 0; channel < one.size(); ++channel) {
    squares += (one[channel] - other[channel]) * (one[channel] - other[channel]);
  }
  return squares;
}

// Each colour of the picture, with how many pixels have it and, once there is a palette, where it went.
struct Colour {
  unsigned count = 0;
  uint8_t index = 0;
};
using Histogram = std::unordered_map<uint32_t, Colour>;

// Both are red, green, blue and alpha, a byte each.
uint32_t key(Pixel pixel) {
  return std::bit_cast<uint32_t>(pixel);
}

std::vector<Pixel> paletteFor(const Histogram& histogram) {
  std::vector<liq_histogram_entry> entries;
  entries.reserve(histogram.size());
  for (const auto& [colour, counted] : histogram) {
    entries.push_back({std::bit_cast<liq_color>(colour), counted.count});
  }
  const Owned<liq_attr, liq_attr_destroy> settings(liq_attr_create());
  // Its default speed takes three times as long, for palettes hardly any better.
  liq_set_speed(settings.get(), kSpeed);
  const Owned<liq_histogram, liq_histogram_destroy> counts(liq_histogram_create(settings.get()));
  liq_result* quantized = nullptr;
  if (!counts ||
      liq_histogram_add_colors(counts.get(), settings.get(), entries.data(), int(entries.size()), 0) ||
      liq_histogram_quantize(counts.get(), settings.get(), &quantized)) {
    return {};
  }
  const Owned<liq_result, liq_result_destroy> result(quantized);
  const liq_palette& palette = *liq_get_palette(result.get());
  std::vector<Pixel> colours;
  for (const liq_color& colour : std::span(palette.entries, palette.count)) {
    colours.push_back(std::bit_cast<Pixel>(colour));
  }
  return colours;
}

}  // namespace

std::optional<Indexed> inPalette(std::span<const Pixel> pixels, double least_likeness) {
  Histogram histogram;
  for (const Pixel pixel : pixels) ++histogram[key(pixel)].count;
  Indexed indexed{.colours = paletteFor(histogram)};
  if (indexed.colours.empty()) return std::nullopt;

  // Each colour goes to the nearest in the palette, by the same measure as the likeness.
  std::vector<Premultiplied> palette;
  for (const Pixel colour : indexed.colours) palette.push_back(premultiplied(colour));
  double squares = 0;
  size_t shown = 0;
  for (auto& [colour, counted] : histogram) {
    const Premultiplied wanted = premultiplied(std::bit_cast<Pixel>(colour));
    int nearest = std::numeric_limits<int>::max();
    for (size_t index = 0; index < palette.size(); ++index) {
      if (const int far = distance(wanted, palette[index]); far < nearest) {
        nearest = far;
        counted.index = uint8_t(index);
      }
    }
    if (colour != 0 || palette[counted.index][3] != 0) shown += counted.count;
    squares += double(nearest) * counted.count;
  }
  if (squares > 0 && 10 * std::log10(255.0 * 255.0 * 4 * double(shown) / squares) < least_likeness) {
    return std::nullopt;
  }

  indexed.indices.reserve(pixels.size());
  for (const Pixel pixel : pixels) indexed.indices.push_back(histogram[key(pixel)].index);
  return indexed;
}

}  // namespace bake::pictures
