#pragma once

#include <vector>

#include "kitchen/depths.h"
#include "kitchen/vocabulary.h"

// A recipe is a row of stages, and `step_count` says where in it the player is.
namespace kitchen {

// A tool is picked up at `ready`, follows the finger at `ready` + 1, and does its work at `ready` + 2.
// The hand-over that ends the work leads to `ready` + 3.
struct DragStage {
  int ready = 0;
  Sprite* tool = nullptr;
  const Node* handle = nullptr;  // What is tapped to get the tool, if not the tool itself.
  Vec2 home;                     // Where it goes when it is let go too early.
  Vec2 drop_point;               // The work starts when this lies in the tool's box.
  int z = kDraggedZ;
  bool parks_target = false;  // Sends the drop point out of the way once the tool has reached it.
  float return_seconds = 0.3f;
  Callback on_pick;
  Callback on_drag;
  Callback on_return;  // When it has come home; not if it was taken again on the way.
  Callback on_drop;    // Starts the work, as a rule an animation that ends in Kitchen::handOver().
  Callback hand_over;
};

// A tap at `ready` does the work at `ready` + 1. A hand-over, if it has one, leads to `ready` + 2.
struct TapStage {
  int ready = 0;
  std::vector<const Node*> targets;  // Any one of them, hidden or not.
  Condition when;
  const char* sound = kTouchSound;  // Or null.
  bool ends_touch = false;          // Otherwise one tap can pass this stage and the next.
  Callback on_tap;
  Callback hand_over;
};

}  // namespace kitchen
