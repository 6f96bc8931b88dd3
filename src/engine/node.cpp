/*
 * Keeps the tree of nodes, their placement and the chains played on them. `adopt` and
 * `sortChildren` keep the children in order of z and then of adding. Removal first silences a
 * whole subtree and then hands it to the engine, which destroys it after the frame. Boxes and
 * points go through `toAncestor`, which joins the transforms up the tree.
 */
#include "engine/node.h"

#include <algorithm>

#include "engine/actions.h"
#include "engine/engine.h"
#include "engine/particle_system.h"
#include "engine/sprite.h"

namespace engine {

Sprite* Node::addSprite(const std::string& picture, const Placement& placement) {
  return add(std::make_unique<Sprite>(picture), placement);
}

Sprite* Node::addHidden(const std::string& picture, Vec2 at, float scale) {
  return addSprite(picture, {.at = at, .scale = scale, .hidden = true});
}

Sprite* Node::addClear(const std::string& picture, Vec2 at, float scale) {
  return addSprite(picture, {.at = at, .scale = scale, .opacity = 0});
}

ParticleSystem* Node::addParticles(const std::string& file, const Placement& placement) {
  return add(std::make_unique<ParticleSystem>(file), placement);
}

ParticleSystem* Node::addParticles(const std::string& file, const Placement& placement, float duration) {
  ParticleSystem* system = addParticles(file, placement);
  system->setDuration(duration);
  return system;
}

void Node::adopt(std::unique_ptr<Node> child, const Placement& placement) {
  child->parent_ = this;
  child->order_of_adding_ = children_added_++;
  child->position_ = placement.at;
  child->setScale(placement.scale);
  child->rotation_ = placement.rotation;
  child->z_ = placement.z;
  child->global_z_ = placement.global_z;
  child->opacity_ = placement.opacity;
  child->visible_ = !placement.hidden;
  // Finds the place after siblings of equal z, so the newest draws over them. This relies on the
  // children being sorted already.
  const auto place =
      std::ranges::upper_bound(children_, placement.z, {}, [](const auto& node) { return node->z_; });
  children_.insert(place, std::move(child));
}

void Node::removeChildren() {
  for (auto& child : children_) {
    // The whole subtree is shut down while the child is still owned here; after the move below the
    // pointer is empty.
    child->shutDown();
    child->parent_ = nullptr;
    Engine::current().releaseAfterFrame(std::move(child));
  }
  children_.clear();
}

void Node::shutDown() {
  removed_ = true;
  stopActions();
  for (const auto& child : children_) child->shutDown();
}

void Node::setZ(int z) {
  // Only a changed z costs a sort, and a node without a parent has no siblings to be sorted among.
  if (std::exchange(z_, z) != z && parent_ != nullptr) parent_->sortChildren();
}

void Node::sortChildren() {
  // The sort is not stable, so the order of adding has to be part of the key.
  std::ranges::sort(children_, {},
                    [](const auto& child) { return std::pair(child->z_, child->order_of_adding_); });
}

Transform Node::toParent() const {
  // For a plain node `origin` equals `pivot`, and the pivot lies on the position. A Layer's origin
  // is zero: at 800 by 600 and position (0, 0) its pivot lies on (400, 300), so unscaled its
  // corner stays at the position.
  return Transform::placing(pivot(), position_ + (pivot() - origin()), scale_, rotation_);
}

Transform Node::toAncestor(const Node* ancestor) const {
  // The node's own transform is on the right because it applies first. Null, or a node that is not
  // above this one, leads all the way to the root.
  return parent_ == ancestor || parent_ == nullptr ? toParent() : parent_->toAncestor(ancestor) * toParent();
}

Rect Node::boxIn(const Node* ancestor) const {
  return Rect::enclosing(toAncestor(ancestor).apply(Rect::of(size_)));
}

Color Node::tint(Color color) const {
  // `setOpacity` takes any integer; without the clamp 300 would wrap round to 44.
  color.alpha = static_cast<std::uint8_t>(std::clamp(opacity_, 0, kOpaque));
  return color;
}

ChainId Node::run(Action action) {
  return start(std::move(action), false);
}

ChainId Node::run(EndlessAction action) {
  return start(std::move(action.round), true);
}

ChainId Node::after(float seconds, Callback callback) {
  return run(actions::sequence(actions::wait(seconds), actions::call(std::move(callback))));
}

ChainId Node::every(float seconds, Callback callback) {
  // The wait comes first, so the first call is `seconds` away. `seconds` must be above zero, as an
  // endless chain asserts a duration.
  return run(actions::forever(actions::wait(seconds), actions::call(std::move(callback))));
}

ChainId Node::start(Action action, bool endless) {
  // Counting starts at 1, which leaves the default id, 0, matching no chain.
  const ChainId id{++chains_started_};
  // Each chain has its own allocation, so a callback that starts another can make the vector grow
  // without moving the chain being played.
  chains_.push_back(std::make_unique<Chain>(*this, id, std::move(action), endless));
  return id;
}

void Node::stop(ChainId chain) {
  for (const auto& running : chains_) {
    // Marks the chain instead of erasing it, so a chain can stop itself from its own callback. An
    // unknown id does nothing.
    if (running->id() == chain) running->stop();
  }
}

void Node::stopActions() {
  for (const auto& chain : chains_) chain->stop();
}

void Node::dropMoves() {
  for (const auto& chain : chains_) chain->dropMoves();
}

}  // namespace engine
