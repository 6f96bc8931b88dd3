#include "engine/sprite.h"

#include "engine/engine.h"

namespace engine {
namespace {

// A sprite whose picture is missing can still be touched, so that play goes on: at the size that the picture
// was made at where that is known, as its box and its children's places depend on it.
constexpr Size kMissingPictureSize{96, 96};

}  // namespace

void Sprite::setPicture(const std::string& picture) {
  setTexture(picture);
  setSize(texture_ ? texture_->size()
                   : Engine::current().graphics().madeSizeOf(picture).value_or(kMissingPictureSize));
}

void Sprite::setTexture(const std::string& picture) {
  picture_ = picture;
  texture_ = Engine::current().textures().get(picture);
}

void Sprite::draw(Canvas& canvas, const Transform& to_window) const {
  canvas.add({.texture = texture_.get(), .corners = to_window.apply(Rect::of(size())), .color = tint()});
}

Button::Button(const std::string& picture, Callback on_press) : Sprite(picture) {
  auto press = [this, on_press = std::move(on_press)](Vec2 point) {
    if (!Rect::of(size()).contains(point)) return false;
    on_press();
    return true;
  };
  listenForTouches({.down = std::move(press), .swallows = true});
}

}  // namespace engine
