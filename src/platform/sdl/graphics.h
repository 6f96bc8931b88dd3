#pragma once

#include <filesystem>
#include <span>

#include "engine/outside/graphics.h"
#include "engine/outside/log.h"
#include "platform/sdl/changes.h"
#include "platform/sdl/painter.h"
#include "platform/sdl/trimmer.h"
#include "platform/sdl/typesetter.h"
#include "platform/sizes/picture_sizes.h"

namespace platform {

// What is drawn on: a window, or a picture in memory.
class Screen {
 public:
  virtual ~Screen() = default;

  // In pixels.
  virtual engine::Size size() const = 0;
  virtual Painter& painter() = 0;
  // Whether it ever keeps a frame, to draw over it only what changes. Where it does not, each frame is drawn
  // whole, and nothing needs to be known of the frame before.
  virtual bool keepsFrames() const = 0;
  // Whether it still holds the frame drawn last, for only what has changed since to be drawn over it.
  virtual bool holdsLastFrame() const = 0;
  // Told, once a frame is drawn, which boxes of its pixels (from the top left) changed.
  virtual void changed(std::span<const SDL_Rect> boxes) = 0;
};

// It must outlive its textures, and the screen must outlive it.
class SdlGraphics : public engine::Graphics {
 public:
  SdlGraphics(Screen& screen, const std::filesystem::path& folder, engine::Log& log);

  engine::Size frameSize() const override { return screen_.size(); }
  std::unique_ptr<engine::Texture> loadPicture(const std::string& name) override;
  std::optional<engine::Size> madeSizeOf(const std::string& name) const override { return bakedSizeOf(name); }
  std::unique_ptr<engine::Texture> renderText(const std::string& text, const engine::Font& font) override;
  bool prepare(engine::Texture& texture) override;
  void draw(std::span<const engine::Quad> quads, engine::Size window) override;

 private:
  Screen& screen_;
  std::filesystem::path folder_;
  engine::Log& log_;
  Typesetter typesetter_;
  Trimmer trimmer_;
  Changes changes_;
};

}  // namespace platform
