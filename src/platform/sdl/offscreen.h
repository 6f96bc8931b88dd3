#pragma once

#include <filesystem>
#include <memory>
#include <span>

#include "platform/sdl/graphics.h"
#include "platform/sdl/pixels.h"

namespace platform {

// A screen in memory. It needs no display, and costs nothing until it is first drawn on.
class Offscreen : public Screen {
 public:
  explicit Offscreen(engine::Size size) : size_(size) {}

  engine::Size size() const override { return size_; }
  // It then holds no frame.
  void resize(engine::Size size);
  // The next frame is drawn whole.
  void forgetFrame() {
    if (backing_) backing_->holds_frame = false;
  }
  Painter& painter() override;
  bool keepsFrames() const override { return true; }
  bool holdsLastFrame() const override { return backing_ && backing_->holds_frame; }
  void changed(std::span<const SDL_Rect> /*boxes*/) override { backing().holds_frame = true; }

  // What was last drawn. Pixels are counted from the top left.
  engine::Color pixel(int x, int y);
  std::span<const Pixel> row(int y) { return rowOf(*backing().surface, y); }
  // Throws if the file cannot be written.
  void savePng(const std::filesystem::path& file);
  // Copies those boxes of what was last drawn to the surface, with its top-left corner at `at`.
  void copyTo(SDL_Surface& surface, std::span<const SDL_Rect> boxes, SDL_Point at);

 private:
  struct Backing {
    SurfaceHandle surface;
    std::unique_ptr<Painter> painter;
    bool holds_frame = false;
  };

  Backing& backing();

  engine::Size size_;
  std::unique_ptr<Backing> backing_;
};

}  // namespace platform
