/*
 * Walks the layer's tree to step it, draw it and hand it input. Stepping runs the chains first and
 * then the nodes, from lists gathered beforehand. Drawing and input share one sorted order, input
 * taking it in reverse. Nodes that accept a touch going down become claimants, and only they hear
 * its moves and its end.
 */
#include "engine/scene.h"

#include <algorithm>
#include <utility>

namespace engine {

void Scene::advance(float seconds) {
  // The work is listed first, so whatever a callback starts or adds waits for the next frame.
  nodes_.clear();
  chains_.clear();
  gatherWork(*layer_);
  for (Chain* chain : chains_) chain->advance(seconds);
  for (Node* node : nodes_) {
    // A chain or an earlier node may have removed this one since the list was made.
    if (!node->removed_) node->advance(seconds);
  }
}

void Scene::gatherWork(Node& node) {
  // A retired node without chains takes its whole subtree out of the step.
  if (node.retired_ && node.chains_.empty()) return;
  nodes_.push_back(&node);
  std::erase_if(node.chains_, [](const auto& chain) { return chain->isOver(); });
  for (const auto& chain : node.chains_) chains_.push_back(chain.get());
  for (const auto& child : node.children_) gatherWork(*child);
}

void Scene::draw(Canvas& canvas) {
  for (const Shown& shown : drawingOrder()) shown.node->draw(canvas, shown.to_window);
}

std::span<const Scene::Shown> Scene::drawingOrder() {
  shown_.clear();
  gatherShown(*layer_, {});
  // The sort is not stable, so tree_order settles equal global depths.
  std::ranges::sort(shown_, {},
                    [](const Shown& shown) { return std::pair(shown.node->globalZ(), shown.tree_order); });
  return shown_;
}

void Scene::gatherShown(Node& node, const Transform& parent_to_window) {
  if (!node.isVisible() || node.retired_) return;
  const Transform to_window = parent_to_window * node.toParent();
  auto child = node.children_.begin();
  // Relies on children_ being ordered by z: those at -2 and -1 come before the node itself, those
  // at 0 and above after it.
  for (; child != node.children_.end() && (*child)->z() < 0; ++child) gatherShown(**child, to_window);
  shown_.push_back({&node, to_window, shown_.size()});
  for (; child != node.children_.end(); ++child) gatherShown(**child, to_window);
}

std::vector<Node*> Scene::frontToBack() {
  std::vector<Node*> nodes;
  for (const Shown& shown : drawingOrder()) nodes.push_back(shown.node);
  std::ranges::reverse(nodes);
  return nodes;
}

void Scene::touchDown(Vec2 point) {
  claimants_.clear();
  for (Node* node : frontToBack()) {
    const TouchListener& listener = node->touch_listener_;
    if (!hears(*node) || !listener.down || !listener.down(node->fromWindow(point))) continue;
    // Asked again, because the callback may have removed the node or begun to leave the scene.
    if (hears(*node)) claimants_.push_back(node);
    if (listener.swallows) break;
  }
}

void Scene::touchMove(Vec2 point) {
  // Walks a copy, as a callback that changes scenes clears claimants_.
  for (Node* node : std::vector(claimants_)) {
    if (hears(*node) && node->touch_listener_.move) node->touch_listener_.move(node->fromWindow(point));
  }
}

void Scene::touchUp() {
  for (Node* node : std::exchange(claimants_, {})) {
    if (hears(*node) && node->touch_listener_.up) node->touch_listener_.up();
  }
}

void Scene::backKey() {
  for (Node* node : frontToBack()) {
    if (hears(*node) && node->back_key_listener_) node->back_key_listener_();
  }
}

void Scene::setLeaving(bool leaving) {
  leaving_ = leaving;
  touchCancel();
}

void Scene::forgetRemovedNodes() {
  std::erase_if(claimants_, [](const Node* node) { return node->removed_; });
}

}  // namespace engine
