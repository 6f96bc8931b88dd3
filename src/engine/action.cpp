/*
 * Composes actions by merging their links into one list sorted by start.
 */
#include "engine/action.h"

#include <algorithm>

namespace engine {

Action::Action(Link link) : duration_(link.duration) {
  links_.push_back(std::move(link));
}

void Action::include(Action other, double start) {
  for (Link& link : other.links_) {
    link.start += start;
    // Placed after links with an equal start, so ties keep the order of inclusion.
    const auto place = std::ranges::upper_bound(links_, link.start, {}, &Link::start);
    links_.insert(place, std::move(link));
  }
  duration_ = std::max(duration_, start + other.duration_);
}

}  // namespace engine
