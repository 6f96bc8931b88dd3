#pragma once

#include <memory>
#include <string>

#include "engine/node.h"

namespace engine {

// A picture that is uncovered from left to right.
class ProgressBar : public Node {
 public:
  explicit ProgressBar(const std::string& picture);

  int percentage() const { return percentage_; }
  void setPercentage(int percentage);

 private:
  void draw(Canvas& canvas, const Transform& to_window) const override;

  std::shared_ptr<Texture> texture_;
  int percentage_ = 0;
};

}  // namespace engine
