/*
 * Holds a cairo drawing and turns it into plain pixels, an ink box or a PNG file. Raster reads
 * cairo's memory directly and undoes its premultiplied alpha; pixels and ink both go through it.
 * Both PNG writers start from pixels and end in write, the small one trying a palette first and
 * falling back to full colour.
 */
#include "image.h"

#include <png.h>

#include <algorithm>
#include <optional>
#include <span>

#include "palette.h"

namespace bake::pictures {
namespace {

constexpr uint32_t kFaintestInk = 24;

// Cairo's pixels: premultiplied ARGB, whose rows need no padding.
class Raster {
 public:
  // Cairo may still hold back drawing, so it is flushed before its memory is read. Only a pointer
  // is kept: the image must outlive the raster.
  explicit Raster(const Image& image) : width_(image.width()) {
    cairo_surface_flush(image.surface());
    data_ = reinterpret_cast<const uint32_t*>(cairo_image_surface_get_data(image.surface()));
  }

  uint32_t alpha(int x, int y) const { return at(x, y) >> 24; }

  // Divides each channel by the alpha, rounding to nearest: 64 under alpha 128 gives (64 * 255 +
  // 64) / 128 = 128. The cap keeps a channel that exceeds its alpha from wrapping round in a byte.
  Pixel straight(int x, int y) const {
    const uint32_t colour = at(x, y);
    const uint32_t cover = colour >> 24;
    if (cover == 0) return {};
    const auto channel = [&](int shift) {
      return static_cast<uint8_t>(std::min(255U, (((colour >> shift) & 255) * 255 + cover / 2) / cover));
    };
    return {channel(16), channel(8), channel(0), static_cast<uint8_t>(cover)};
  }

 private:
  uint32_t at(int x, int y) const { return data_[y * width_ + x]; }

  int width_;
  const uint32_t* data_;
};

// Without a palette, the pixels are RGBA.
void write(const std::filesystem::path& file, int width, int height, const void* pixels,
           std::span<const Pixel> palette = {}) {
  // The fast flag leaves rows unfiltered, which suits flat colour and is the quickest to decode.
  png_image png{.version = PNG_IMAGE_VERSION,
                .width = static_cast<png_uint_32>(width),
                .height = static_cast<png_uint_32>(height),
                .format = palette.empty() ? PNG_FORMAT_RGBA : PNG_FORMAT_RGBA_COLORMAP,
                .flags = PNG_IMAGE_FLAG_FAST,
                .colormap_entries = static_cast<png_uint_32>(palette.size())};
  if (!png_image_write_to_file(&png, file.c_str(), 0, pixels, 0,
                               palette.empty() ? nullptr : palette.data())) {
    throw std::runtime_error("cannot write " + file.string() + ": " + png.message);
  }
}

}  // namespace

Image::Image(int width, int height) {
  cairo_surface_t* target = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
  pen_.reset(cairo_create(target));
  // The pen holds its own reference to the surface, so dropping this one leaves the pen as sole
  // owner.
  cairo_surface_destroy(target);
  // A surface that could not be made also shows up here, as cairo passes its error on to the pen.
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
  // Starts inside out, so that the first inked pixel sets every edge; right stays 0 only if there
  // is none.
  int left = width(), top = height(), right = 0, bottom = 0;
  for (int y = 0, rows = height(), columns = width(); y < rows; ++y) {
    for (int x = 0; x < columns; ++x) {
      if (raster.alpha(x, y) < kFaintestInk) continue;
      left = std::min(left, x);
      top = std::min(top, y);
      // Right and bottom lie one past the ink, so a single pixel at 3, 5 gives a box of width and
      // height 1.
      right = std::max(right, x + 1);
      bottom = y + 1;
    }
  }
  if (right == 0) return {};
  return {double(left), double(top), double(right - left), double(bottom - top)};
}

void Image::writePng(const std::filesystem::path& file) const {
  write(file, width(), height(), pixels().data());
}

bool Image::writeSmallPng(const std::filesystem::path& file, Likeness least) const {
  const std::vector<Pixel> straight = pixels();
  const std::optional<Indexed> indexed = inPalette(straight, least);
  if (indexed) {
    write(file, width(), height(), indexed->indices.data(), indexed->colours);
  } else {
    write(file, width(), height(), straight.data());
  }
  return indexed.has_value();
}

}  // namespace bake::pictures
