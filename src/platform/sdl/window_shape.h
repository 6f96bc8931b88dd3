#pragma once

#include <SDL.h>

#include <optional>

namespace platform {

// The game is drawn at 3:4, the shape of the tablets that it was made for, and on the desktop it keeps that
// shape: a picture squeezed to another would turn its circles into ovals.

// The largest box of that shape in the room, in the middle of it.
SDL_Rect pictureIn(SDL_Point room);

// The size at that shape of a window that a person has resized from `before` to `after`: the side that they
// changed more leads, as far as `room` allows.
SDL_Point reshaped(SDL_Point before, SDL_Point after, SDL_Point room);

// Keeps a window at 3:4 as a person resizes it. Where the window manager will not have it so, as when the
// window is maximised, fitPicture() puts the picture inside the window at its own shape.
class WindowShape {
 public:
  void follow(const SDL_WindowEvent& event);

 private:
  std::optional<SDL_Point> size_;
  std::optional<SDL_Point> asked_for_;
};

// Before each frame: keeps the drawing to the picture's box in the window, and the rest black.
void fitPicture(SDL_Renderer* renderer);

}  // namespace platform
