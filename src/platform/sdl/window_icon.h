#pragma once

#include <SDL.h>

#include <filesystem>

#include "engine/outside/log.h"

namespace platform {

// Gives the window the book's smiling star, one of the game's own pictures, for its icon. A window whose
// picture cannot be loaded keeps the desktop's, and the picture is named.
void giveIcon(SDL_Window* window, const std::filesystem::path& assets, engine::Log& log);

}  // namespace platform
