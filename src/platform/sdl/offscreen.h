#pragma once

#include <filesystem>
#include <memory>

#include "platform/sdl/graphics.h"

namespace platform {

// A screen in memory. It needs no display, and costs nothing until it is first drawn on.
class Offscreen : public Screen {
 public:
  explicit Offscreen(engine::Size size) : size_(size) {}

  engine::Size size() const override { return size_; }
  void resize(engine::Size size);
  Painter& painter() override;

  // What was last drawn. Pixels are counted from the top left.
  engine::Color pixel(int x, int y);
  // Throws if the file cannot be written.
  void savePng(const std::filesystem::path& file);

 private:
  struct Backing {
    SurfaceHandle surface;
    RendererHandle renderer;
    std::unique_ptr<Painter> painter;
  };

  Backing& backing();
  SDL_Surface& finishedSurface();

  engine::Size size_;
  std::unique_ptr<Backing> backing_;
};

}  // namespace platform
