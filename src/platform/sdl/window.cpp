#include "platform/sdl/window.h"

#include <algorithm>
#include <string_view>

namespace platform {
namespace {

constexpr SDL_Point kLargest{768, 1024};

// With no display SDL falls back on a driver that shows nothing. That counts only if it was asked for.
bool showsNothing() {
  const std::string_view driver = SDL_GetCurrentVideoDriver();
  return (driver == "offscreen" || driver == "dummy") && SDL_GetHint(SDL_HINT_VIDEODRIVER) == nullptr;
}

void askFor(const engine::SurfaceFormat& format) {
  SDL_GL_SetAttribute(SDL_GL_RED_SIZE, format.red);
  SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, format.green);
  SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, format.blue);
  SDL_GL_SetAttribute(SDL_GL_ALPHA_SIZE, format.alpha);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, format.depth);
  SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, format.stencil);
  SDL_GL_SetAttribute(SDL_GL_MULTISAMPLEBUFFERS, format.samples > 0 ? 1 : 0);
  SDL_GL_SetAttribute(SDL_GL_MULTISAMPLESAMPLES, format.samples);
}

engine::Size toSize(SDL_Point size) {
  return {static_cast<float>(size.x), static_cast<float>(size.y)};
}

}  // namespace

SDL_Point largestWindowIn(SDL_Point room) {
  const int unit = std::clamp(std::min(room.x / 3, room.y / 4), 1, kLargest.y / 4);
  return {3 * unit, 4 * unit};
}

Window::Window(const char* title, const engine::SurfaceFormat& format) {
  if (!video_.isRunning() || showsNothing()) throw std::runtime_error("there is no display to play on");
  // A child does not click once to wake the window and again to play.
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
  // Nothing is typed, so an input method must not take Escape for itself.
  SDL_StopTextInput();

  SDL_Rect desktop{0, 0, kLargest.x, kLargest.y};
  SDL_GetDisplayUsableBounds(0, &desktop);
  const SDL_Point size = largestWindowIn({desktop.w, desktop.h});
  askFor(format);
  if (!open(title, size, SDL_WINDOW_OPENGL)) {
    SDL_GL_ResetAttributes();
    if (!open(title, size, 0)) throw SdlError("cannot open a window");
  }
  painter_ = Painter::make(renderer_.get());
  SDL_ShowWindow(window_.get());
  makeRoomForBorders(desktop);
}

bool Window::open(const char* title, SDL_Point size, Uint32 flags) {
  flags |= SDL_WINDOW_HIDDEN | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
  window_.reset(
      SDL_CreateWindow(title, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y, flags));
  if (window_) renderer_.reset(SDL_CreateRenderer(window_.get(), -1, SDL_RENDERER_PRESENTVSYNC));
  return renderer_ != nullptr;
}

// How thick the title bar is becomes known only once the window is shown.
void Window::makeRoomForBorders(const SDL_Rect& desktop) {
  int top = 0;
  int left = 0;
  int bottom = 0;
  int right = 0;
  SDL_GetWindowBordersSize(window_.get(), &top, &left, &bottom, &right);
  const SDL_Point room{desktop.w - left - right, desktop.h - top - bottom};
  const SDL_Point size = largestWindowIn(room);
  if (toSize(size) == sizeOnDesktop()) return;
  SDL_SetWindowSize(window_.get(), size.x, size.y);
  SDL_SetWindowPosition(window_.get(), desktop.x + left + (room.x - size.x) / 2,
                        desktop.y + top + (room.y - size.y) / 2);
}

engine::Size Window::size() const {
  SDL_Point size{};
  SDL_GetRendererOutputSize(renderer_.get(), &size.x, &size.y);
  const SDL_Rect picture = pictureIn(size);
  return toSize({picture.w, picture.h});
}

engine::Size Window::sizeOnDesktop() const {
  SDL_Point size{};
  SDL_GetWindowSize(window_.get(), &size.x, &size.y);
  return toSize(size);
}

}  // namespace platform
