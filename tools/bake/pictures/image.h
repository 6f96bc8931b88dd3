#pragma once

#include <cairo.h>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <vector>

#include "frame.h"

namespace bake::pictures {

struct Likeness;

// A colour with straight (not premultiplied) alpha, laid out as in a PNG file.
struct Pixel {
  uint8_t red = 0;
  uint8_t green = 0;
  uint8_t blue = 0;
  uint8_t alpha = 0;

  bool operator==(const Pixel&) const = default;
};

// Something to draw on with cairo; transparent at first.
class Image {
 public:
  Image(int width, int height);

  int width() const { return cairo_image_surface_get_width(surface()); }
  int height() const { return cairo_image_surface_get_height(surface()); }
  cairo_t* pen() const { return pen_.get(); }
  cairo_surface_t* surface() const { return cairo_get_target(pen()); }

  // Row by row; a clear pixel is clear black, as the game premultiplies what it loads.
  std::vector<Pixel> pixels() const;
  // The smallest box around all that is clearly visible; empty if nothing is.
  Box ink() const;
  // In full colour.
  void writePng(const std::filesystem::path& file) const;
  // In a palette if that leaves it at least `least` like itself (see palette.h), which for flat colour is a
  // fraction of the size; says whether it did.
  bool writeSmallPng(const std::filesystem::path& file, Likeness least) const;

 private:
  std::unique_ptr<cairo_t, decltype(&cairo_destroy)> pen_{nullptr, cairo_destroy};
};

}  // namespace bake::pictures
