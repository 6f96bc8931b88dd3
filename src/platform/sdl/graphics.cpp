#include "platform/sdl/graphics.h"

#include "platform/sdl/picture_file.h"

namespace platform {

std::unique_ptr<engine::Texture> SdlGraphics::loadPicture(const std::string& name) {
  return openPicture(folder_ / name, log_);
}

std::unique_ptr<engine::Texture> SdlGraphics::renderText(const std::string& text, const engine::Font& font) {
  return typesetter_.set(text, font);
}

void SdlGraphics::draw(std::span<const engine::Quad> quads, engine::Size window) {
  const std::span<const engine::Quad> pieces = trimmer_.trim(quads, window, screen_.size());
  Painter& painter = screen_.painter();
  if (!trimmer_.fillsFrame()) painter.clear();
  painter.paint(pieces);
}

}  // namespace platform
