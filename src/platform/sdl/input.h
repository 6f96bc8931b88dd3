#pragma once

#include <SDL.h>

#include <optional>

#include "engine/application.h"
#include "engine/engine.h"
#include "platform/sdl/window_shape.h"

namespace platform {

// Turns SDL's events into what the game knows: one finger, the back key, background and foreground.
class Input {
 public:
  Input(engine::Engine& engine, engine::Application& application)
      : engine_(engine), application_(application) {}

  // `window` is the window's size in the units of the mouse. The game is heard in the picture's box in it.
  void handle(const SDL_Event& event, engine::Size window);

 private:
  enum class Phase { kDown, kMove, kUp };

  // The mouse, or one finger on one touchscreen.
  struct Pointer {
    SDL_TouchID device;
    SDL_FingerID finger;

    friend bool operator==(Pointer, Pointer) = default;
  };

  void handleMouse(Phase phase, Uint32 mouse, SDL_Point at, engine::Size window);
  void handleFinger(Phase phase, const SDL_TouchFingerEvent& event, engine::Size window);
  void handleKeyUp(SDL_Keycode key);
  void handleWindow(const SDL_WindowEvent& event);
  // `share` is measured across and down the picture, from 0 to 1.
  void touch(Phase phase, Pointer pointer, engine::Vec2 share);
  void cancelTouch();
  // Null when the game is to hear nothing.
  engine::Scene* listeningScene() const;

  engine::Engine& engine_;
  engine::Application& application_;
  std::optional<Pointer> held_by_;
  bool in_background_ = false;
};

}  // namespace platform
