#pragma once

#include <memory>
#include <span>
#include <vector>

#include "engine/layer.h"

namespace engine {

// One screen: a layer with everything on it, stepped, drawn and touched as a whole.
class Scene {
 public:
  struct Shown {
    Node* node;
    Transform to_window;
    std::size_t tree_order;
  };

  explicit Scene(std::unique_ptr<Layer> layer) : layer_(std::move(layer)) {}

  Layer& layer() const { return *layer_; }

  void advance(float seconds);
  void draw(Canvas& canvas);
  // Every node that is not hidden, back to front. Good until the next call.
  std::span<const Shown> drawingOrder();

  // The front-most listener is asked first. A scene that is being left hears nothing more.
  void touchDown(Vec2 point);
  void touchMove(Vec2 point);
  void touchUp();
  void touchCancel() { claimants_.clear(); }
  void backKey();
  void setLeaving(bool leaving);
  // Called before removed nodes are destroyed, as one of them may hold the touch.
  void forgetRemovedNodes();

 private:
  void gatherWork(Node& node);
  void gatherShown(Node& node, const Transform& parent_to_window);
  std::vector<Node*> frontToBack();
  bool hears(const Node& node) const { return !leaving_ && !node.removed_; }

  std::unique_ptr<Layer> layer_;
  std::vector<Node*> claimants_;
  bool leaving_ = false;

  // Kept between frames only so that a steady frame allocates nothing.
  std::vector<Node*> nodes_;
  std::vector<Chain*> chains_;
  std::vector<Shown> shown_;
};

template <typename Screen>
std::unique_ptr<Scene> makeScene() {
  return std::make_unique<Scene>(std::make_unique<Screen>());
}

}  // namespace engine
