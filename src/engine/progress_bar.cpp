/*
 * Draws the left share of a picture, as wide as the percentage says.
 */
#include "engine/progress_bar.h"

#include <algorithm>

#include "engine/engine.h"

namespace engine {

ProgressBar::ProgressBar(const std::string& picture) : texture_(Engine::current().textures().get(picture)) {
  if (texture_) setSize(texture_->size());
}

void ProgressBar::setPercentage(int percentage) {
  percentage_ = std::clamp(percentage, 0, 100);
}

void ProgressBar::draw(Canvas& canvas, const Transform& to_window) const {
  // Corners and texture part shrink together, so the picture is cut, not squeezed: at 40, a 200
  // wide bar draws 80 of it.
  const float share = static_cast<float>(percentage_) / 100;
  canvas.add({.texture = texture_.get(),
              .corners = to_window.apply(Rect::of({size().width * share, size().height})),
              .color = tint(),
              .part = Rect::of({share, 1})});
}

}  // namespace engine
