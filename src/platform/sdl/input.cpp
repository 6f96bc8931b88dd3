#include "platform/sdl/input.h"

#include <algorithm>
#include <utility>

namespace platform {
namespace {

// A touchpad reports fingers too, but they point at nothing in the window.
bool isTouchpad(SDL_TouchID device) {
  for (int index = 0; index < SDL_GetNumTouchDevices(); ++index) {
    if (SDL_GetTouchDevice(index) == device) return SDL_GetTouchDeviceType(device) != SDL_TOUCH_DEVICE_DIRECT;
  }
  return false;
}

// Across and down the picture's box, from a point in the window.
engine::Vec2 shareOfPicture(engine::Vec2 point, engine::Size window) {
  const SDL_Rect box = pictureIn({static_cast<int>(window.width), static_cast<int>(window.height)});
  return {(point.x - static_cast<float>(box.x)) / static_cast<float>(box.w),
          (point.y - static_cast<float>(box.y)) / static_cast<float>(box.h)};
}

}  // namespace

void Input::handle(const SDL_Event& event, engine::Size window) {
  switch (event.type) {
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      if (event.button.button != SDL_BUTTON_LEFT) return;
      return handleMouse(event.type == SDL_MOUSEBUTTONDOWN ? Phase::kDown : Phase::kUp, event.button.which,
                         {event.button.x, event.button.y}, window);
    case SDL_MOUSEMOTION:
      return handleMouse(Phase::kMove, event.motion.which, {event.motion.x, event.motion.y}, window);
    case SDL_FINGERDOWN:
      return handleFinger(Phase::kDown, event.tfinger, window);
    case SDL_FINGERMOTION:
      return handleFinger(Phase::kMove, event.tfinger, window);
    case SDL_FINGERUP:
      return handleFinger(Phase::kUp, event.tfinger, window);
    case SDL_KEYUP:
      return handleKeyUp(event.key.keysym.sym);
    case SDL_WINDOWEVENT:
      return handleWindow(event.window);
    case SDL_QUIT:
      return engine_.end();
    default:
      return;
  }
}

// SDL can echo a finger as the mouse, and the mouse as a finger. Neither echo is heard.
void Input::handleMouse(Phase phase, Uint32 mouse, SDL_Point at, engine::Size window) {
  if (mouse == SDL_TOUCH_MOUSEID) return;
  touch(phase, {SDL_MOUSE_TOUCHID, 0},
        shareOfPicture({static_cast<float>(at.x), static_cast<float>(at.y)}, window));
}

// A finger's place comes as a share of the window.
void Input::handleFinger(Phase phase, const SDL_TouchFingerEvent& event, engine::Size window) {
  if (event.touchId == SDL_MOUSE_TOUCHID || isTouchpad(event.touchId)) return;
  touch(phase, {event.touchId, event.fingerId},
        shareOfPicture({event.x * window.width, event.y * window.height}, window));
}

void Input::handleKeyUp(SDL_Keycode key) {
  if (key != SDLK_ESCAPE && key != SDLK_AC_BACK) return;
  if (engine::Scene* scene = listeningScene()) scene->backKey();
}

void Input::handleWindow(const SDL_WindowEvent& event) {
  switch (event.event) {
    case SDL_WINDOWEVENT_FOCUS_LOST:
      return cancelTouch();
    case SDL_WINDOWEVENT_MINIMIZED:
      cancelTouch();
      if (!std::exchange(in_background_, true)) application_.enterBackground();
      return;
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_MAXIMIZED:
    case SDL_WINDOWEVENT_SHOWN:
      if (std::exchange(in_background_, false)) application_.enterForeground();
      return;
    default:
      return;
  }
}

void Input::touch(Phase phase, Pointer pointer, engine::Vec2 share) {
  engine::Scene* scene = listeningScene();
  const bool has_the_touch = held_by_ ? held_by_ == pointer : phase == Phase::kDown;
  if (scene == nullptr || !has_the_touch) return;

  // The mouse can be dragged out of the window, which a finger cannot; either can touch the bars beside the
  // picture, if it has them.
  const engine::Size window = engine_.windowSize();
  const engine::Vec2 point{std::clamp(share.x, 0.f, 1.f) * window.width,
                           std::clamp(1 - share.y, 0.f, 1.f) * window.height};
  switch (phase) {
    case Phase::kDown:
      held_by_ = pointer;
      return scene->touchDown(point);
    case Phase::kMove:
      return scene->touchMove(point);
    case Phase::kUp:
      held_by_.reset();
      return scene->touchUp();
  }
}

void Input::cancelTouch() {
  held_by_.reset();
  if (engine::Scene* scene = listeningScene()) scene->touchCancel();
}

engine::Scene* Input::listeningScene() const {
  return in_background_ || engine_.hasEnded() ? nullptr : engine_.scenes().running();
}

}  // namespace platform
