#pragma once

#include <memory>

#include "engine/application.h"
#include "platform/sdl/graphics.h"
#include "platform/sdl/handles.h"
#include "platform/sdl/subsystem.h"
#include "platform/sdl/window_shape.h"

namespace platform {

// The largest 3:4 size, up to 768 x 1024, that fits the room.
SDL_Point largestWindowIn(SDL_Point room);

class Window : public Screen {
 public:
  // Settles for another format if this one is not to be had. Throws if there is no display.
  Window(const char* title, const engine::SurfaceFormat& format);

  // Of the picture's box in the window: see window_shape.h.
  engine::Size size() const override;
  Painter& painter() override { return *painter_; }
  void fitPicture() { platform::fitPicture(renderer_.get()); }

  // In the units of the mouse, which on a dense display are larger than pixels.
  engine::Size sizeOnDesktop() const;
  void present() { SDL_RenderPresent(renderer_.get()); }
  SDL_Window* sdlWindow() const { return window_.get(); }

 private:
  bool open(const char* title, SDL_Point size, Uint32 flags);
  void makeRoomForBorders(const SDL_Rect& desktop);

  Subsystem video_{SDL_INIT_VIDEO};
  Handle<SDL_Window, SDL_DestroyWindow> window_;
  RendererHandle renderer_;
  std::unique_ptr<Painter> painter_;
};

}  // namespace platform
