#include "platform/sdl/window.h"

#include <SDL_opengl.h>

#include <algorithm>
#include <array>
#include <string_view>

#include "platform/sdl/triangle_painter.h"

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

// Some OpenGL is a program on the processor, that draws every pixel of every frame there.
bool drawsOnTheProcessor(SDL_Renderer* renderer) {
  SDL_RendererInfo info{};
  if (SDL_GetRendererInfo(renderer, &info) != 0 || (info.flags & SDL_RENDERER_SOFTWARE) != 0) return true;
  if (std::string_view(info.name).substr(0, 6) != "opengl") return false;
  using GetString = const GLubyte*(APIENTRY*)(GLenum);
  const auto get_string = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
  const GLubyte* name = get_string != nullptr ? get_string(GL_RENDERER) : nullptr;
  if (name == nullptr) return false;
  const std::string_view drawn_by = reinterpret_cast<const char*>(name);
  return std::ranges::any_of(
      std::array{"llvmpipe", "softpipe", "Software Rasterizer"},
      [&](std::string_view program) { return drawn_by.find(program) != drawn_by.npos; });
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
  if (drawsOnTheProcessor(renderer_.get()) || !TrianglePainter::suits(renderer_.get())) {
    keepFrameInMemory();
  } else {
    painter_ = std::make_unique<TrianglePainter>(renderer_.get());
  }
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

// The window's surface, kept by the desktop without the help of a graphics card, takes the place of the
// renderer.
void Window::keepFrameInMemory() {
  renderer_.reset();
  SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  kept_.emplace(size());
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

SDL_Point Window::pixels() const {
  SDL_Point size{};
  if (kept_) {
    SDL_GetWindowSizeInPixels(window_.get(), &size.x, &size.y);
  } else {
    SDL_GetRendererOutputSize(renderer_.get(), &size.x, &size.y);
  }
  return size;
}

engine::Size Window::size() const {
  const SDL_Rect picture = pictureIn(pixels());
  return toSize({picture.w, picture.h});
}

Painter& Window::painter() {
  if (!kept_) return *painter_;
  if (const engine::Size now = size(); kept_->size() != now) kept_->resize(now);
  return kept_->painter();
}

void Window::changed(std::span<const SDL_Rect> boxes) {
  if (!kept_) return;
  kept_->changed(boxes);
  unshown_.insert(unshown_.end(), boxes.begin(), boxes.end());
}

void Window::fitPicture() {
  if (!kept_) platform::fitPicture(renderer_.get());
}

void Window::present() {
  if (!kept_) return SDL_RenderPresent(renderer_.get());
  SDL_Surface* surface = SDL_GetWindowSurface(window_.get());
  const SDL_Rect picture = surface != nullptr ? pictureIn({surface->w, surface->h}) : SDL_Rect{};
  // Until a frame of its size is drawn, a window just resized shows what the desktop gives it.
  if (surface == nullptr || toSize({picture.w, picture.h}) != kept_->size() || !kept_->holdsLastFrame()) {
    shows_all_ = true;
    unshown_.clear();
    return;
  }
  const SDL_Point at{picture.x, picture.y};
  if (shows_all_) {
    // Black beside a picture that the window manager keeps from the window's shape.
    SDL_FillRect(surface, nullptr, SDL_MapRGB(surface->format, 0, 0, 0));
    const SDL_Rect all{0, 0, picture.w, picture.h};
    kept_->copyTo(*surface, {&all, 1}, at);
    SDL_UpdateWindowSurface(window_.get());
  } else if (!unshown_.empty()) {
    kept_->copyTo(*surface, unshown_, at);
    for (SDL_Rect& box : unshown_) {
      box.x += at.x;
      box.y += at.y;
    }
    SDL_UpdateWindowSurfaceRects(window_.get(), unshown_.data(), static_cast<int>(unshown_.size()));
  }
  shows_all_ = false;
  unshown_.clear();
}

void Window::notice(const SDL_WindowEvent& event) {
  shape_.follow(event);
  // A new surface comes with a new size, and has nothing on it.
  if (event.event == SDL_WINDOWEVENT_EXPOSED || event.event == SDL_WINDOWEVENT_SIZE_CHANGED)
    shows_all_ = true;
}

engine::Size Window::sizeOnDesktop() const {
  SDL_Point size{};
  SDL_GetWindowSize(window_.get(), &size.x, &size.y);
  return toSize(size);
}

}  // namespace platform
