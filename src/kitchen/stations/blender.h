#pragma once

#include <string>
#include <vector>

#include "kitchen/kitchen.h"
#include "kitchen/stations/pours.h"

namespace kitchen {

// The blender: the recipe fills it layer by layer, and then four taps close it, run it, open it and lift the
// jug off. It brings the hints of those four; the instructions are the recipe's.
class Blender {
 public:
  // The steps of the four taps, and the one after them, counted from the first.
  enum Step { kLidOn = 0, kSwitchOn = 1, kLidOff = 3, kJugOut = 5, kNextStep = 7 };

  static constexpr Vec2 kMouth{439.2f, 716.62f};  // Where a bowl is dropped.
  static constexpr Vec2 kJugHome{188.4f, 408.34f};

  struct SetUp {
    int first_step = 0;
    bool hidden = true;                     // Until appearAfter().
    std::vector<std::string> blend_frames;  // At 0.1 s each.
    engine::Placement blend;                // In the blender's own space.
    std::string jug;

    bool lid_ends_touch = false;  // Otherwise one tap on the motor closes the lid and switches on.
    int hand_global_z = 6;        // From the switch on, to keep the hand over the lid.
    bool credits_blending = false;
    bool credits_lid_off = false;
    float leave_delay = 0.8f;  // Of the motor, once the jug is out.
    Callback on_jug_out;       // Gives that step's credit and leads to the next hint.
  };

  Blender(Kitchen& kitchen, SetUp set_up);

  // An ingredient inside the jar, over those added before it, clear until it is poured.
  Sprite* addLayer(const std::string& picture, Vec2 at);
  // The stage of a bowl of fruit, whose home is where it stands now. See BowlPour::stage() for `then`.
  void addFruit(int ready, Sprite* bowl, const std::string& tilted, const std::string& particles,
                Sprite* layer, Callback then = {});

  // Every recipe adds this after its tools: of two things at one depth, the later is drawn in front.
  void addRaisedFront(Vec2 at = {404.4f, 624.68f}, int z = kDraggedZ);

  // With its front raised.
  void appearAfter(float seconds);
  // A raised front is drawn over the whole table, so that what is poured falls behind the glass.
  void raiseFront();
  void lowerFront();
  // The lid comes to wait beside the jar, and the hand points at it.
  void bringLidAfter(float seconds);

  // The jug is emptied into the vessel of `layer`. `frames` is what the names of the stream's two begin with.
  StreamPour jugPour(Sprite* tilted, Sprite* stream, const std::string& frames, Sprite* layer) const;

 private:
  void addStages();
  void addHints();
  void moveLid(float x, Action then);
  void blend();
  void liftJug();
  void finishTap(bool credited);
  void leaveTable();

  Kitchen& kitchen_;
  SetUp set_up_;
  Sprite* mixer;  // The motor, which carries the rest.
  Sprite *mixer_switch, *blend_anim, *mixer_front, *mixer_back, *mixer_lid;
  std::vector<Sprite*> mixer_layers;
  Sprite* mixer_front_copy = nullptr;
  Sprite* smoothie_jug;
};

}  // namespace kitchen
