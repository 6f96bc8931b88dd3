#pragma once

#include <cairo.h>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <vector>

#include "frame.h"

namespace bake::pictures {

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

  // Row by row. A transparent pixel next to ink takes the ink's colour: the game filters colour and
  // alpha separately, and would otherwise mix black into every edge that it scales or turns.
  std::vector<Pixel> pixels() const;
  // The smallest box around all that is clearly visible; empty if nothing is.
  Box ink() const;
  void writePng(const std::filesystem::path& file) const;

 private:
  std::unique_ptr<cairo_t, decltype(&cairo_destroy)> pen_{nullptr, cairo_destroy};
};

}  // namespace bake::pictures
