#include "image.h"

#include <png.h>

#include <algorithm>

namespace bake::pictures {
namespace {

constexpr uint32_t kFaintestInk = 24;

// Cairo's pixels: premultiplied ARGB, whose rows need no padding.
class Raster {
 public:
  explicit Raster(const Image& image) : width_(image.width()), height_(image.height()) {
    cairo_surface_flush(image.surface());
    data_ = reinterpret_cast<const uint32_t*>(cairo_image_surface_get_data(image.surface()));
  }

  uint32_t alpha(int x, int y) const { return at(x, y) >> 24; }

  Pixel straight(int x, int y) const {
    uint32_t colour = at(x, y);
    // Alpha is the top byte, so the greatest neighbour is the most opaque one.
    if (colour == 0) {
      for (int dy : {-1, 0, 1}) {
        colour = std::max({colour, at(x - 1, y + dy), at(x, y + dy), at(x + 1, y + dy)});
      }
    }
    const uint32_t cover = colour >> 24;
    if (cover == 0) return {};
    const auto channel = [&](int shift) {
      return static_cast<uint8_t>(std::min(255U, (((colour >> shift) & 255) * 255 + cover / 2) / cover));
    };
    return {channel(16), channel(8), channel(0), static_cast<uint8_t>(alpha(x, y))};
  }

 private:
  uint32_t at(int x, int y) const {
    return x < 0 || y < 0 || x >= width_ || y >= height_ ? 0 : data_[y * width_ + x];
  }

  int width_;
  int height_;
  const uint32_t* data_;
};

}  // namespace

Image::Image(int width, int height) {
  cairo_surface_t* target = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
  pen_.reset(cairo_create(target));
  cairo_surface_destroy(target);
  if (const cairo_status_t status = cairo_status(pen())) {
    throw std::runtime_error(cairo_status_to_string(status));
  }
}

std::vector<Pixel> Image::pixels() const {
  const Raster raster(*this);
  std::vector<Pixel> result;
  for (int y = 0, rows = height(), columns = width(); y < rows; ++y) {
    for (int x = 0; x < columns; ++x) result.push_back(raster.straight(x, y));
  }
  return result;
}

Box Image::ink() const {
  const Raster raster(*this);
  int left = width(), top = height(), right = 0, bottom = 0;
  for (int y = 0, rows = height(), columns = width(); y < rows; ++y) {
    for (int x = 0; x < columns; ++x) {
      if (raster.alpha(x, y) < kFaintestInk) continue;
      left = std::min(left, x);
      top = std::min(top, y);
      right = std::max(right, x + 1);
      bottom = y + 1;
    }
  }
  if (right == 0) return {};
  return {double(left), double(top), double(right - left), double(bottom - top)};
}

void Image::writePng(const std::filesystem::path& file) const {
  // The fast flag leaves rows unfiltered, which suits flat colour and is the quickest to decode.
  png_image png{.version = PNG_IMAGE_VERSION,
                .width = static_cast<png_uint_32>(width()),
                .height = static_cast<png_uint_32>(height()),
                .format = PNG_FORMAT_RGBA,
                .flags = PNG_IMAGE_FLAG_FAST};
  if (!png_image_write_to_file(&png, file.c_str(), 0, pixels().data(), 0, nullptr)) {
    throw std::runtime_error("cannot write " + file.string() + ": " + png.message);
  }
}

}  // namespace bake::pictures
