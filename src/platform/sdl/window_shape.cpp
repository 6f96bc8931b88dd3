#include "platform/sdl/window_shape.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <utility>

namespace platform {
namespace {

// Within a pixel of it: a size rounded to whole pixels is seldom exactly 3:4.
bool hasTheShape(SDL_Point size) {
  return std::abs(3 * size.y - 4 * size.x) <= 4;
}

int rounded(double length) {
  return std::max(1, static_cast<int>(std::lround(length)));
}

// The room on the window's display for the inside of a window, inside its borders.
SDL_Point roomFor(SDL_Window* window) {
  SDL_Rect desktop{};
  SDL_GetDisplayUsableBounds(std::max(0, SDL_GetWindowDisplayIndex(window)), &desktop);
  int top = 0;
  int left = 0;
  int bottom = 0;
  int right = 0;
  SDL_GetWindowBordersSize(window, &top, &left, &bottom, &right);
  return {desktop.w - left - right, desktop.h - top - bottom};
}

}  // namespace

SDL_Rect pictureIn(SDL_Point room) {
  const int width = std::min(room.x, rounded(room.y * 3 / 4.0));
  const int height = std::min(room.y, rounded(room.x * 4 / 3.0));
  return {(room.x - width) / 2, (room.y - height) / 2, width, height};
}

SDL_Point reshaped(SDL_Point before, SDL_Point after, SDL_Point room) {
  const auto change = [](int from, int to) { return std::abs(to - from) / static_cast<double>(from); };
  const bool across_leads = change(before.x, after.x) > change(before.y, after.y);
  const SDL_Point size = across_leads ? SDL_Point{after.x, rounded(after.x * 4 / 3.0)}
                                      : SDL_Point{rounded(after.y * 3 / 4.0), after.y};
  if (size.x <= room.x && size.y <= room.y) return size;
  const SDL_Rect largest = pictureIn(room);
  return {largest.w, largest.h};
}

void WindowShape::follow(const SDL_WindowEvent& event) {
  if (event.event != SDL_WINDOWEVENT_SIZE_CHANGED) return;
  SDL_Window* window = SDL_GetWindowFromID(event.windowID);
  const SDL_Point size{event.data1, event.data2};
  const SDL_Point before = std::exchange(size_, size).value_or(size);
  // What the window manager made of a size that was asked for is left as it is, or the two could go on
  // answering each other for ever.
  if (std::exchange(asked_for_, std::nullopt) || window == nullptr || hasTheShape(size)) return;
  if ((SDL_GetWindowFlags(window) & (SDL_WINDOW_MAXIMIZED | SDL_WINDOW_FULLSCREEN)) != 0) return;
  asked_for_ = reshaped(before, size, roomFor(window));
  SDL_SetWindowSize(window, asked_for_->x, asked_for_->y);
}

void fitPicture(SDL_Renderer* renderer) {
  SDL_Point output{};
  SDL_GetRendererOutputSize(renderer, &output.x, &output.y);
  const SDL_Rect box = pictureIn(output);
  SDL_RenderSetViewport(renderer, &box);
  if (box.w == output.x && box.h == output.y) return;
  // Clearing takes the whole window, whatever the viewport.
  SDL_SetRenderDrawColor(renderer, 0, 0, 0, SDL_ALPHA_OPAQUE);
  SDL_RenderClear(renderer);
}

}  // namespace platform
