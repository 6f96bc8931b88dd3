#include "platform/sdl/graphics.h"

#include <algorithm>

#include "platform/sdl/picture_file.h"

namespace platform {
namespace {

// Whether the quad hides everything behind it. It has only to reach the centres of the outermost pixels.
bool hidesFrame(const engine::Quad& quad, const engine::Transform& to_frame, engine::Size frame) {
  const engine::Rect box = engine::Rect::enclosing(to_frame.apply(engine::Rect::enclosing(quad.corners)));
  constexpr float kInset = 0.4f;
  return box.contains({kInset, kInset}) && box.contains({frame.width - kInset, frame.height - kInset}) &&
         isUpright(quad) && isOpaque(quad);
}

}  // namespace

std::unique_ptr<engine::Texture> SdlGraphics::loadPicture(const std::string& name) {
  return openPicture(folder_ / name, log_);
}

std::unique_ptr<engine::Texture> SdlGraphics::renderText(const std::string& text, const engine::Font& font) {
  return typesetter_.set(text, font);
}

void SdlGraphics::draw(std::span<const engine::Quad> quads, engine::Size window) {
  const engine::Size frame = screen_.size();
  const engine::Transform to_frame{.x_axis = {frame.width / window.width, 0},
                                   .y_axis = {0, -frame.height / window.height},
                                   .origin = {0, frame.height}};
  Painter& painter = screen_.painter();
  const auto backdrop = std::find_if(quads.rbegin(), quads.rend(), [&](const engine::Quad& quad) {
    return hidesFrame(quad, to_frame, frame);
  });
  if (backdrop == quads.rend()) {
    painter.clear();
  } else {
    quads = quads.last(backdrop - quads.rbegin() + 1);
  }
  painter.paint(quads, to_frame);
}

}  // namespace platform
