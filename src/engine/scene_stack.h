#pragma once

#include <memory>
#include <vector>

#include "engine/scene.h"

namespace engine {

// The running scene and those that it covers. A change is only noted when it is asked for, so that the
// callback that asked can finish; from then on the outgoing scene gets no input.
class SceneStack {
 public:
  // Null before the first scene.
  Scene* running() const { return scenes_.empty() ? nullptr : scenes_.back().get(); }

  // Also runs the first scene.
  void replace(std::unique_ptr<Scene> scene) { request({.leaves = true, .comes = std::move(scene)}); }
  void push(std::unique_ptr<Scene> scene) { request({.leaves = false, .comes = std::move(scene)}); }
  void pop() { request({.leaves = true, .comes = nullptr}); }

  // Carries out what was asked for, and says whether there was anything. Only between frames.
  bool applyChanges();

 private:
  struct Change {
    bool leaves;
    std::unique_ptr<Scene> comes;
  };

  void request(Change change);

  std::vector<std::unique_ptr<Scene>> scenes_;
  std::vector<Change> changes_;
};

}  // namespace engine
