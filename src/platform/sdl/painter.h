#pragma once

#include <SDL.h>

#include <memory>
#include <span>

#include "engine/outside/graphics.h"

namespace platform {

class Picture;

// Puts quads on a renderer, smoothly filtered and placed to a fraction of a pixel.
class Painter {
 public:
  // The kind that suits the renderer.
  static std::unique_ptr<Painter> make(SDL_Renderer* renderer);

  virtual ~Painter() = default;

  void clear();
  // Their corners are in the renderer's pixels.
  virtual void paint(std::span<const engine::Quad> quads) = 0;
  // Gets the picture into the form that it is painted from, as its first painting would. Says whether that
  // took any work.
  virtual bool prepare(Picture& picture) = 0;

 protected:
  explicit Painter(SDL_Renderer* renderer) : renderer_(renderer) {}

  SDL_Renderer* renderer() const { return renderer_; }

 private:
  SDL_Renderer* renderer_;
};

}  // namespace platform
