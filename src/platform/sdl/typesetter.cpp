/*
 * Measures a line of text at once and leaves its drawing to a function given to the picture. Fonts
 * are kept by file and size until the destructor, so the face which that function holds stays open
 * meanwhile.
 */
#include "platform/sdl/typesetter.h"

namespace platform {

Typesetter::Typesetter(std::filesystem::path folder, engine::Log& log)
    : folder_(std::move(folder)), log_(log) {
  TTF_Init();
}

Typesetter::~Typesetter() {
  // Fonts must be closed while SDL_ttf is still running, so they go first.
  fonts_.clear();
  TTF_Quit();
}

std::unique_ptr<Picture> Typesetter::set(const std::string& text, const engine::Font& font) {
  if (text.empty()) return nullptr;
  TTF_Font* face = open(font);
  int width = 0;
  int height = 0;
  if (face == nullptr || TTF_SizeUTF8(face, text.c_str(), &width, &height) != 0) {
    log_.missing(font.file);
    return nullptr;
  }
  return std::make_unique<Picture>(width, height, [this, face, text, file = font.file] {
    SurfaceHandle pixels(TTF_RenderUTF8_Blended(face, text.c_str(), {255, 255, 255, SDL_ALPHA_OPAQUE}));
    // A font cut short still opens and measures, but its glyphs come out blank.
    const bool has_something_to_show = text.find_first_not_of(' ') != std::string::npos;
    if (!pixels || (has_something_to_show && coverageOf(*pixels).ink.size().width == 0)) {
      log_.missing(file);
      return SurfaceHandle();
    }
    return pixels;
  });
}

TTF_Font* Typesetter::open(const engine::Font& font) {
  const auto [place, is_new] = fonts_.try_emplace({font.file, font.size});
  // A font that fails to open stays in the map as null and is not tried again.
  if (is_new) place->second.reset(TTF_OpenFont((folder_ / font.file).c_str(), font.size));
  return place->second.get();
}

}  // namespace platform
