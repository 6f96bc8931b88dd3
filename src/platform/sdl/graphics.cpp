#include "platform/sdl/graphics.h"

#include <malloc.h>

#include "platform/sdl/picture.h"
#include "platform/sdl/picture_file.h"

namespace platform {

SdlGraphics::SdlGraphics(Screen& screen, const std::filesystem::path& folder, engine::Log& log)
    : screen_(screen), folder_(folder), log_(log), typesetter_(folder, log) {
  // Pictures get pages of their own, which go back to the system with them. In the heap they would leave
  // some 20 MB of holes.
  mallopt(M_MMAP_THRESHOLD, 64 * 1024);
}

std::unique_ptr<engine::Texture> SdlGraphics::loadPicture(const std::string& name) {
  return openPicture(folder_ / name, log_);
}

std::unique_ptr<engine::Texture> SdlGraphics::renderText(const std::string& text, const engine::Font& font) {
  return typesetter_.set(text, font);
}

bool SdlGraphics::prepare(engine::Texture& texture) {
  return screen_.painter().prepare(static_cast<Picture&>(texture));
}

void SdlGraphics::draw(std::span<const engine::Quad> quads, engine::Size window) {
  const engine::Size frame = screen_.size();
  const std::span<const Piece> pieces = trimmer_.trim(quads, window, frame);
  Painter& painter = screen_.painter();
  const bool holds = screen_.holdsLastFrame();
  // A frame drawn whole each time, as a graphics card draws, is compared with nothing.
  const SDL_Rect whole{0, 0, static_cast<int>(frame.width), static_cast<int>(frame.height)};
  const std::span<const SDL_Rect> changed =
      screen_.keepsFrames() ? changes_.find(quads, trimmer_.reaches(), window, frame, holds)
                            : std::span<const SDL_Rect>(&whole, 1);
  for (const SDL_Rect& box : changed) {
    // What was there before is cleared even under an opaque backdrop, so that a box comes out as it would
    // on a frame drawn afresh.
    if (holds || !trimmer_.fillsFrame()) painter.clear(box);
    painter.paint(pieces, box);
  }
  screen_.changed(changed);
}

}  // namespace platform
