#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>

#include "engine/geometry.h"

namespace engine {

struct Color {
  std::uint8_t red = 255;
  std::uint8_t green = 255;
  std::uint8_t blue = 255;
  std::uint8_t alpha = 255;

  friend constexpr bool operator==(Color, Color) = default;
};

struct Font {
  std::string file;
  int size = 0;
};

// A picture in whatever form the backend draws it from.
class Texture {
 public:
  virtual ~Texture() = default;
  virtual Size size() const = 0;
};

// One request to draw: a texture, multiplied by a colour, stretched over four points of the window.
struct Quad {
  Texture* texture = nullptr;
  Corners corners;
  Color color;
  // What of the texture covers the corners, in shares of its size from its bottom-left corner.
  Rect part{{0, 0}, {1, 1}};
};

class Graphics {
 public:
  virtual ~Graphics() = default;

  // The device's frame, in pixels.
  virtual Size frameSize() const = 0;
  // Null, and reported to the log, if the file is missing or is no picture.
  virtual std::unique_ptr<Texture> loadPicture(const std::string& name) = 0;
  // The size that the picture was made at, if that is known even without it.
  virtual std::optional<Size> madeSizeOf(const std::string& /*name*/) const { return std::nullopt; }
  // White text. Null if it is empty or, reported to the log, if the font cannot be read.
  virtual std::unique_ptr<Texture> renderText(const std::string& text, const Font& font) = 0;
  // Does now the work that the texture's first drawing would do, as decoding it. Says whether there was
  // any: there is none once it has been drawn or prepared.
  virtual bool prepare(Texture& texture) = 0;
  // Draws one frame, back to front, with `window` stretched over the whole of the device's frame.
  virtual void draw(std::span<const Quad> quads, Size window) = 0;
};

}  // namespace engine
