#include "palette.h"

#include <libimagequant.h>

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <limits>
#include <memory>
#include <stdexcept>
#include <string>
#include <unordered_map>

namespace bake::pictures {
namespace {

// Faster speeds leave more pictures with a pixel far off; slower ones take longer for hardly fewer.
constexpr int kSpeed = 3;
// Each colour weighs by a power of how many pixels have it. Its plain count gives gradients the most colours,
// and so the smoothest steps; but then the few pixels that soften an outline between two colours may find
// nothing near them, and a root of the count, which gives them more say, brings most such pictures within the
// bound. Weights are whole numbers, so they are scaled up to tell one, two and three pixels apart.
constexpr std::array kWeightPowers{1.0, 0.35};
constexpr double kWeightScale = 8;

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

int mostOff(const Premultiplied& one, const Premultiplied& other) {
  int most = 0;
  for (size_t channel = 0; channel < one.size(); ++channel) {
    most = std::max(most, std::abs(one[channel] - other[channel]));
  }
  return most;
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

// A clear pixel gets an entry of its own, wholly clear: left to the quantizer it may share one with the faint
// edge of a shadow, and then the whole of a picture's box tints whatever lies behind it.
std::vector<Pixel> paletteFor(const Histogram& histogram, double weight_power) {
  const bool has_clear = histogram.contains(key(Pixel{}));
  std::vector<liq_histogram_entry> entries;
  entries.reserve(histogram.size());
  for (const auto& [colour, counted] : histogram) {
    if (colour == key(Pixel{})) continue;
    const auto weight = static_cast<unsigned>(kWeightScale * std::pow(counted.count, weight_power));
    entries.push_back({std::bit_cast<liq_color>(colour), weight});
  }
  if (entries.empty()) return {Pixel{}};
  const Owned<liq_attr, liq_attr_destroy> settings(liq_attr_create());
  liq_set_speed(settings.get(), kSpeed);
  if (has_clear) liq_set_max_colors(settings.get(), 255);
  const Owned<liq_histogram, liq_histogram_destroy> counts(liq_histogram_create(settings.get()));
  liq_result* quantized = nullptr;
  if (!counts) throw std::runtime_error("no memory for a palette");
  if (const liq_error error =
          liq_histogram_add_colors(counts.get(), settings.get(), entries.data(), int(entries.size()), 0);
      error != LIQ_OK) {
    throw std::runtime_error("cannot count the colours for a palette (error " + std::to_string(error) + ")");
  }
  if (const liq_error error = liq_histogram_quantize(counts.get(), settings.get(), &quantized);
      error != LIQ_OK) {
    throw std::runtime_error("cannot make a palette (error " + std::to_string(error) + ")");
  }
  const Owned<liq_result, liq_result_destroy> result(quantized);
  const liq_palette& palette = *liq_get_palette(result.get());
  std::vector<Pixel> colours;
  for (const liq_color& colour : std::span(palette.entries, palette.count)) {
    colours.push_back(std::bit_cast<Pixel>(colour));
  }
  if (has_clear) colours.push_back(Pixel{});
  return colours;
}

// Sends each colour to the nearest in the palette, by the same measure as the mean likeness, and says whether
// that leaves the picture at least `least` like itself.
bool mapInto(std::span<const Pixel> colours, Histogram& histogram, Likeness least) {
  std::vector<Premultiplied> palette;
  for (const Pixel colour : colours) palette.push_back(premultiplied(colour));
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
    if (mostOff(wanted, palette[counted.index]) > least.worst) return false;
    if (colour != 0 || palette[counted.index][3] != 0) shown += counted.count;
    squares += double(nearest) * counted.count;
  }
  return squares == 0 || 10 * std::log10(255.0 * 255.0 * 4 * double(shown) / squares) >= least.mean;
}

}  // namespace

std::optional<Indexed> inPalette(std::span<const Pixel> pixels, Likeness least) {
  Histogram histogram;
  for (const Pixel pixel : pixels) ++histogram[key(pixel)].count;
  for (const double weight_power : kWeightPowers) {
    Indexed indexed{.colours = paletteFor(histogram, weight_power)};
    if (!mapInto(indexed.colours, histogram, least)) continue;
    indexed.indices.reserve(pixels.size());
    for (const Pixel pixel : pixels) indexed.indices.push_back(histogram[key(pixel)].index);
    return indexed;
  }
  return std::nullopt;
}

}  // namespace bake::pictures
