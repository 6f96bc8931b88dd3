#pragma once

#include <memory>
#include <string>

#include "engine/node.h"

namespace engine {

// One line of text, centred on its position.
class Label : public Node {
 public:
  Label(const std::string& text, Font font, Color color);

  const std::string& text() const { return text_; }
  void setText(const std::string& text);

 private:
  void draw(Canvas& canvas, const Transform& to_window) const override;

  Font font_;
  Color color_;
  std::string text_;
  std::unique_ptr<Texture> texture_;
};

}  // namespace engine
