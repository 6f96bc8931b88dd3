/*
 * Renders its text to a texture whenever the text is set, and draws that texture tinted with its
 * colour and opacity.
 */
#include "engine/label.h"

#include "engine/engine.h"

namespace engine {

Label::Label(const std::string& text, Font font, Color color) : font_(std::move(font)), color_(color) {
  setText(text);
}

void Label::setText(const std::string& text) {
  text_ = text;
  texture_ = Engine::current().graphics().renderText(text, font_);
  // Without a texture the label has no size, and the canvas leaves it out.
  setSize(texture_ ? texture_->size() : Size{});
}

void Label::draw(Canvas& canvas, const Transform& to_window) const {
  canvas.add(
      {.texture = texture_.get(), .corners = to_window.apply(Rect::of(size())), .color = tint(color_)});
}

}  // namespace engine
