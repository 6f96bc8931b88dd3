#pragma once

#include "kitchen/stations/utensils.h"

namespace kitchen {

// Boiled sago is drained: the sieve is put on a bowl, the pot is emptied into it, and the sago is rinsed and
// stirred through. It adds its own hints and instructions.
class Sieve {
 public:
  // Counted from `first_step`.
  static constexpr int kTake = 0, kDrain = 2, kRinse = 5, kFilter = 8, kCleared = 11, kNextStep = 12;

  struct SetUp {
    int first_step = 0;
    bool hints_at_sieve = false;
    Vec2 spoon_exit;
    Callback bring_next;  // When the table is clear.
  };

  Sieve(Kitchen& kitchen, Utensils& utensils, const SetUp& set_up);

  // First the bowl and then the sieve, each with its instruction.
  void bringIn();

 private:
  void build();
  void addTaking();
  void addDraining();
  void addRinsing();
  void addFiltering(Vec2 spoon_exit);
  void addCues(bool hints_at_sieve);
  void filter();

  Kitchen& kitchen_;
  Utensils& utensils_;
  int first_step_;
  Sprite *boiled_bowl_back, *boiled_sago_in_bowl, *bowl_filter_anim, *boiled_bowl_front;
  Sprite *sieve, *sieve_sago, *water_in_sieve;
  Sprite *pot_pour_front, *pot_pour_anim, *boiled_pot;
};

}  // namespace kitchen
