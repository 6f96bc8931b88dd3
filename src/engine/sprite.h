#pragma once

#include <memory>
#include <string>

#include "engine/node.h"

namespace engine {

class Sprite : public Node {
 public:
  explicit Sprite(const std::string& picture) { setPicture(picture); }

  const std::string& picture() const { return picture_; }
  // Shows the picture at its own size.
  void setPicture(const std::string& picture);
  // Shows the picture at the size that the sprite already has.
  void setTexture(const std::string& picture);

 private:
  void draw(Canvas& canvas, const Transform& to_window) const override;

  std::string picture_;
  std::shared_ptr<Texture> texture_;
};

// A sprite that acts as soon as it is touched, at any opacity, and keeps the touch to itself.
class Button : public Sprite {
 public:
  Button(const std::string& picture, Callback on_press);
};

}  // namespace engine
