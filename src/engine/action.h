#pragma once

#include <functional>
#include <vector>

#include "engine/easing.h"

namespace engine {

class Node;

using Callback = std::function<void()>;

// How far a link has come, after easing: 0 at its beginning, 1 at its end.
struct Progress {
  bool beginning;
  float before;
  float now;
};

// One change to a node, spread over a stretch of an action's time.
struct Link {
  double start = 0;
  double duration = 0;
  Easing easing = linear;
  bool moves_node = false;
  std::function<void(Node&, Progress)> change;
};

// A value that says what happens to a node over time. However it was composed, it is a flat list of links
// in the order of their starts. The words to build one with are in actions.h.
class Action {
 public:
  // Nothing, for so long.
  explicit Action(double duration = 0) : duration_(duration) {}
  explicit Action(Link link);

  // Plays `other` too, beginning `start` seconds after this action begins.
  void include(Action other, double start);

  double duration() const { return duration_; }
  std::vector<Link>& links() { return links_; }

 private:
  std::vector<Link> links_;
  double duration_;
};

// Not an Action: nothing can follow it, so it does not compose.
struct EndlessAction {
  Action round;
};

}  // namespace engine
