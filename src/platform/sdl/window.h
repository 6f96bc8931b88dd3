#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/application.h"
#include "platform/sdl/graphics.h"
#include "platform/sdl/handles.h"
#include "platform/sdl/offscreen.h"
#include "platform/sdl/subsystem.h"
#include "platform/sdl/window_shape.h"

namespace platform {

// The largest 3:4 size, up to 768 x 1024, that fits the room.
SDL_Point largestWindowIn(SDL_Point room);

// Where a graphics card draws, each frame is drawn afresh and presented whole. Where there is none, or where
// the one there is a program on the processor, a frame that the window keeps in memory is drawn over only
// where it changed, and only that is sent to the desktop: an unchanged frame sends nothing at all.
class Window : public Screen {
 public:
  // Settles for another format if this one is not to be had. Throws if there is no display.
  Window(const char* title, const engine::SurfaceFormat& format);

  // Of the picture's box in the window: see window_shape.h.
  engine::Size size() const override;
  Painter& painter() override;
  bool keepsFrames() const override { return kept_.has_value(); }
  bool holdsLastFrame() const override { return kept_ && kept_->holdsLastFrame(); }
  void changed(std::span<const SDL_Rect> boxes) override;
  void fitPicture();

  // In the units of the mouse, which on a dense display are larger than pixels.
  engine::Size sizeOnDesktop() const;
  // Shows what has been drawn since the last time.
  void present();
  // The next frame is drawn whole, however little has changed since the last.
  void forgetFrame() {
    if (kept_) kept_->forgetFrame();
  }
  // Of the window's events, it needs to know when the desktop has drawn over it, and when a person has
  // resized it, to give it back its shape.
  void notice(const SDL_WindowEvent& event);
  SDL_Window* sdlWindow() const { return window_.get(); }

 private:
  bool open(const char* title, SDL_Point size, Uint32 flags);
  void keepFrameInMemory();
  // The whole window, in pixels.
  SDL_Point pixels() const;
  void makeRoomForBorders(const SDL_Rect& desktop);

  Subsystem video_{SDL_INIT_VIDEO};
  Handle<SDL_Window, SDL_DestroyWindow> window_;
  // With a graphics card.
  RendererHandle renderer_;
  std::unique_ptr<Painter> painter_;
  // Without one.
  std::optional<Offscreen> kept_;
  std::vector<SDL_Rect> unshown_;
  bool shows_all_ = true;
  WindowShape shape_;
};

}  // namespace platform
