/*
 * Reads a PNG from the assets and hands it to SDL as the window's icon while the surface is still
 * held.
 */
#include "platform/sdl/window_icon.h"

#include "platform/sdl/picture_file.h"

namespace platform {

void giveIcon(SDL_Window* window, const std::filesystem::path& assets, engine::Log& log) {
  if (const SurfaceHandle star = readPicture(assets / "notes_NStarImages.png", log)) {
    SDL_SetWindowIcon(window, star.get());
  }
}

}  // namespace platform
