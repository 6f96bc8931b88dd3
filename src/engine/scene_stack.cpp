/*
 * Queues scene changes and carries them out together, in the order asked for.
 */
#include "engine/scene_stack.h"

namespace engine {

void SceneStack::request(Change change) {
  if (Scene* outgoing = running()) outgoing->setLeaving(true);
  changes_.push_back(std::move(change));
}

bool SceneStack::applyChanges() {
  if (changes_.empty()) return false;
  for (Change& change : changes_) {
    if (change.leaves && !scenes_.empty()) scenes_.pop_back();
    if (change.comes) scenes_.push_back(std::move(change.comes));
  }
  changes_.clear();
  // A scene uncovered by a pop was marked as leaving when it was covered.
  if (Scene* incoming = running()) incoming->setLeaving(false);
  return true;
}

}  // namespace engine
