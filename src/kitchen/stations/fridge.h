#pragma once

#include <vector>

#include "kitchen/kitchen.h"

namespace kitchen {

// The fridge behind the table: a bowl goes in, waits for the timer, and comes out again.
class Fridge {
 public:
  static constexpr int kFirstStep = 40;
  static constexpr int kNextStep = 53;

  // Hidden, until the player taps where it stands.
  Fridge(Kitchen& kitchen, Sprite* bowl);

 private:
  struct Tap {
    int ready = 0;
    std::vector<const Node*> targets;  // Any one of them.
    float clink_delay = 0.4f;
    Callback work;  // Ends in the hand-over.
    Callback then;  // After the praise, if not simply the next hint.
  };

  void addCues();
  void addTap(Tap tap);
  void addGoingIn(Sprite* bowl);
  void addComingOut(Sprite* bowl);
  void swingDoor(bool open);
  void startTimer();
  void endTimer();

  Kitchen& kitchen_;
  Sprite *fridge, *bowl_in_fridge, *fridge_open_door, *fridge_closed_door, *watch;
};

}  // namespace kitchen
