#pragma once

#include <vector>

#include "engine/action.h"

namespace engine {

// Names a chain of a node, so that it can be stopped. The default names none.
enum class ChainId : unsigned {};

// An action being played on a node.
class Chain {
 public:
  Chain(Node& node, ChainId id, Action action, bool endless);

  void advance(double seconds);
  // Takes effect at once, even from inside one of the chain's own calls.
  void stop() { over_ = true; }
  // Its moves do nothing from now on; everything else in it keeps its time.
  void dropMoves() { moves_dropped_ = true; }

  ChainId id() const { return id_; }
  bool isOver() const { return over_; }

 private:
  enum class Phase { kWaiting, kRunning, kDone };
  struct LinkState {
    Phase phase = Phase::kWaiting;
    float progress = 0;
  };

  void playLinks();
  void play(Link& link, LinkState& state);
  bool hasReached(double time) const;

  Node& node_;
  ChainId id_;
  Action action_;
  std::vector<LinkState> states_;
  double time_ = 0;
  bool endless_;
  bool over_ = false;
  bool moves_dropped_ = false;
};

}  // namespace engine
