#include "engine/chain.h"

#include <algorithm>
#include <cassert>

namespace engine {

Chain::Chain(Node& node, ChainId id, Action action, bool endless)
    : node_(node), id_(id), action_(std::move(action)), states_(action_.links().size()), endless_(endless) {
  assert(!endless || action_.duration() > 0);
}

void Chain::advance(double seconds) {
  time_ += seconds;
  playLinks();
  // What is left of the frame goes to the next round, so a repeated action does not drift.
  while (endless_ && !over_ && hasReached(action_.duration())) {
    time_ -= action_.duration();
    std::ranges::fill(states_, LinkState{});
    playLinks();
  }
  if (hasReached(action_.duration())) over_ = true;
}

void Chain::playLinks() {
  std::vector<Link>& links = action_.links();
  for (std::size_t i = 0; i < links.size() && !over_ && hasReached(links[i].start); ++i) {
    if (states_[i].phase != Phase::kDone) play(links[i], states_[i]);
  }
}

void Chain::play(Link& link, LinkState& state) {
  const bool ended = hasReached(link.start + link.duration);
  const float now =
      ended ? 1 : link.easing(static_cast<float>(std::max(time_ - link.start, 0.0) / link.duration));
  const Progress progress{.beginning = state.phase == Phase::kWaiting, .before = state.progress, .now = now};
  state = {ended ? Phase::kDone : Phase::kRunning, now};
  if (!link.moves_node || !moves_dropped_) link.change(node_, progress);
}

bool Chain::hasReached(double time) const {
  // Six sixtieths of a second have to count as the tenth that a float holds.
  constexpr double kRoundingError = 1e-5;
  return time_ + kRoundingError >= time;
}

}  // namespace engine
