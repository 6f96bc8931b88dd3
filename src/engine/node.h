#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/canvas.h"
#include "engine/chain.h"
#include "engine/geometry.h"

namespace engine {

class ParticleSystem;
class Sprite;

inline constexpr int kOpaque = 255;

// Where and how a node starts out.
struct Placement {
  Vec2 at;
  float scale = 1;
  float rotation = 0;
  int z = 0;
  int global_z = 0;
  int opacity = kOpaque;
  bool hidden = false;
};

// Points arrive in the node's own space. Only a node that claims a touch in `down` hears the rest of it,
// and nobody hears of one that is cancelled.
struct TouchListener {
  std::function<bool(Vec2)> down;
  std::function<void(Vec2)> move;
  Callback up;
  bool swallows = false;  // Keeps a claimed touch from the nodes behind.
};

// A thing in a scene. It is placed from its parent's bottom-left corner, and owns its children.
class Node {
 public:
  Node() = default;
  Node(const Node&) = delete;
  Node& operator=(const Node&) = delete;
  virtual ~Node() = default;

  template <typename Child>
  Child* add(std::unique_ptr<Child> child, const Placement& placement = {}) {
    Child* added = child.get();
    adopt(std::move(child), placement);
    return added;
  }
  Sprite* addSprite(const std::string& picture, const Placement& placement);
  // A sprite that is shown later, and one that is faded in later.
  Sprite* addHidden(const std::string& picture, Vec2 at, float scale = 1);
  Sprite* addClear(const std::string& picture, Vec2 at, float scale = 1);
  // Emits for `duration` seconds (ParticleSystem::kEndless: for good), or for as long as its file says.
  ParticleSystem* addParticles(const std::string& file, const Placement& placement);
  ParticleSystem* addParticles(const std::string& file, const Placement& placement, float duration);
  // They fall still and deaf at once but live to the end of the frame, so a child's callback may do this.
  void removeChildren();
  Node* parent() const { return parent_; }

  Vec2 position() const { return position_; }
  void setPosition(Vec2 position) { position_ = position; }
  Vec2 scale() const { return scale_; }
  void setScale(Vec2 scale) { scale_ = scale; }
  void setScale(float scale) { scale_ = {scale, scale}; }
  float rotation() const { return rotation_; }
  void setRotation(float degrees) { rotation_ = degrees; }
  // The point that it scales and turns about, as a share of its size.
  void setAnchor(Vec2 anchor) { anchor_ = anchor; }
  Size size() const { return size_; }

  // Hiding a node hides its children; opacity and global z are its own.
  bool isVisible() const { return visible_; }
  void setVisible(bool visible) { visible_ = visible; }
  void show() { visible_ = true; }
  void hide() { visible_ = false; }
  int opacity() const { return opacity_; }
  void setOpacity(int opacity) { opacity_ = opacity; }

  // Nodes draw by global z, then by z among their siblings (negative: behind the parent), then as added.
  int z() const { return z_; }
  void setZ(int z);
  int globalZ() const { return global_z_; }
  void setGlobalZ(int z) { global_z_ = z; }

  // Boxes take in scale and rotation. box() is in the parent's space.
  Rect box() const { return boxIn(parent_); }
  Rect boxIn(const Node* ancestor) const;
  Rect windowBox() const { return boxIn(nullptr); }
  Transform toParent() const;
  Transform toAncestor(const Node* ancestor) const;
  Vec2 fromWindow(Vec2 point) const { return toAncestor(nullptr).undo(point); }

  // An action takes its first step on a later frame. A node's chains step in the order of starting.
  ChainId run(Action action);
  ChainId run(EndlessAction action);
  ChainId after(float seconds, Callback callback);
  ChainId every(float seconds, Callback callback);
  void stop(ChainId chain);
  void stopActions();
  // The moves and jumps of the chains now running, begun or not, do nothing more. Their calls still come.
  void dropMoves();

  // A listener must not be replaced from inside its own callback.
  void listenForTouches(TouchListener listener) { touch_listener_ = std::move(listener); }
  void listenForBackKey(Callback listener) { back_key_listener_ = std::move(listener); }

 protected:
  void setSize(Size size) { size_ = size; }
  Vec2 pivot() const { return {anchor_.x * size_.width, anchor_.y * size_.height}; }
  // Its opacity as a colour to draw with.
  Color tint(Color color = {}) const;
  // It has nothing more to show: the scene passes over it, except to play the actions that are run on it.
  void retire() { retired_ = true; }

 private:
  friend class Scene;

  // The point of its own space that lies on its position.
  virtual Vec2 origin() const { return pivot(); }
  virtual void advance(float /*seconds*/) {}
  virtual void draw(Canvas& /*canvas*/, const Transform& /*to_window*/) const {}

  void adopt(std::unique_ptr<Node> child, const Placement& placement);
  void sortChildren();
  ChainId start(Action action, bool endless);
  void shutDown();

  Node* parent_ = nullptr;
  std::vector<std::unique_ptr<Node>> children_;  // In drawing order.
  std::vector<std::unique_ptr<Chain>> chains_;
  unsigned chains_started_ = 0;
  unsigned children_added_ = 0;
  unsigned order_of_adding_ = 0;

  Vec2 position_;
  Vec2 scale_{1, 1};
  Vec2 anchor_{0.5f, 0.5f};
  Size size_;
  float rotation_ = 0;
  int opacity_ = kOpaque;
  int z_ = 0;
  int global_z_ = 0;
  bool visible_ = true;
  bool removed_ = false;
  bool retired_ = false;

  TouchListener touch_listener_;
  Callback back_key_listener_;
};

}  // namespace engine
