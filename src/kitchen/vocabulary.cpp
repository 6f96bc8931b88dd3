/*
 * Small builders that put engine actions together, and helpers that run them on a list of nodes.
 * leave() and whisk() turn a distance into a fixed place as they are called, so build them when
 * the node stands where it should start.
 */
#include "kitchen/vocabulary.h"

namespace kitchen {

Action sound(const std::string& name) {
  return call([name] { playSound(name); });
}

Action path(float seconds_each, const std::vector<Vec2>& points) {
  // Without points this stays an empty Action; three points at 0.5 s each take 1.5 s.
  Action whole;
  for (const Vec2 point : points) whole = sequence(std::move(whole), moveTo(seconds_each, point));
  return whole;
}

std::vector<std::string> inOrder(const std::string& prefix, std::initializer_list<int> numbers) {
  std::vector<std::string> pictures;
  for (const int number : numbers) pictures.push_back(numbered(prefix, number));
  return pictures;
}

void showAll(Nodes nodes) {
  for (Node* node : nodes) node->show();
}

void hideAll(Nodes nodes) {
  for (Node* node : nodes) node->hide();
}

void showAllAfter(float seconds, Nodes nodes) {
  for (Node* node : nodes) node->run(sequence(wait(seconds), appear()));
}

Action leave(const Node* node, float delay, float distance, engine::Easing easing) {
  return arrive(delay, node->position() + Vec2{distance, 0}, easing);
}

Action whisk(const Node* node, float seconds, float distance) {
  return moveTo(seconds, node->position() + Vec2{distance, 0});
}

Action arrive(float delay, Vec2 place, engine::Easing easing) {
  return sequence(wait(delay), moveTo(0.5f, place, easing));
}

void clearOut(std::initializer_list<Exit> exits) {
  // A node at x 300 with delay 0.2 and distance -900 reaches x -600 after 0.7 s.
  for (const Exit& exit : exits) exit.node->run(leave(exit.node, exit.delay, exit.distance, backIn));
}

}  // namespace kitchen
