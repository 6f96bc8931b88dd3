#pragma once

#include <string>
#include <vector>

#include "kitchen/stations/utensils.h"

namespace kitchen {

inline constexpr const char* kEmptyCreamBowl = "11Heavy_Cream_Bowl_On_Table_Empty.png";

// The bowl in which the two sago recipes are mixed, and the ingredients that go into both.
class MixingBowl {
 public:
  // The layers melt into the frames of `mixture`, which together last as long as the spoon goes round.
  struct Mix {
    int ready = 0;
    std::vector<Sprite*> layers;
    Sprite* mixture = nullptr;
    std::vector<std::string> frames;
    Callback hand_over;  // After the praise, as the spoon starts to leave.
  };

  // Where most ingredients wait, and the way that the hint takes from there.
  static constexpr Vec2 kRightPlace{633, 303};
  static constexpr Vec2 kParkedRight{1200, 303};
  static Hint hintFromRight(int step) { return {step, {659, 228}, {441, 384}}; }
  // An ingredient's stage, for addWork().
  static DragStage stage(int ready, Sprite* tool, Vec2 home, Vec2 drop_point, Callback hand_over);

  MixingBowl(Kitchen& kitchen, Utensils& utensils);

  // With the clinks of the four ingredients that follow it.
  void bringIn();
  void add(const Mix& mix);

  // Each of these adds its tool, parked, and its tilted picture and stream.
  StreamPour makeCream(Vec2 parked, Sprite* layer);
  StreamPour makeCondensedMilk(Sprite* layer);
  TumblePour makeSago(Vec2 particles_at, Sprite* layer);
  // The same for a bowl of pieces, given by its pictures.
  struct PieceBowl {
    std::string full;
    std::string tilted;
    std::string emptied;
    Vec2 parked;
    std::string particles;
    Vec2 particles_at;
  };
  TumblePour makePieces(const PieceBowl& bowl, Sprite* layer);

  // The layers are the back part's children.
  Sprite* const mix_bowl_back;
  Sprite* const mix_bowl_front;

 private:
  Kitchen& kitchen_;
  Utensils& utensils_;
};

}  // namespace kitchen
