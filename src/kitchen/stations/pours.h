#pragma once

#include <optional>
#include <string>
#include <vector>

#include "kitchen/kitchen.h"

// The ways of getting an ingredient into a vessel. In each, the sprite that was dragged gives way to a tilted
// picture of itself while a layer fades into the vessel, and the work ends in the hand-over.
namespace kitchen {

inline constexpr const char* kTumbleSound = "maker_pouring_powder.mp3";
inline constexpr const char* kWaterSound = "Effect_water.mp3";

// Pieces tumble out of a bowl.
struct TumblePour {
  Sprite* bowl = nullptr;
  Vec2 set_down;        // Where the bowl shows again afterwards,
  std::string emptied;  // and as which picture.
  Sprite* tilted = nullptr;
  std::string particles;
  engine::Placement particles_at;
  float seconds = 0;
  std::string sound = kTumbleSound;
  std::vector<Sprite*> layers;

  void start(Kitchen& kitchen) const;
  // Praises, and shows the empty bowl in place of its tilted picture.
  void finish(Kitchen& kitchen) const;
};

// The tumble of cut fruit into a glass or the blender: three seconds, and the bowl goes back to its place.
struct BowlPour {
  Sprite* bowl = nullptr;
  Vec2 home;
  Sprite* tilted = nullptr;
  std::string particles;
  Vec2 particles_at;
  std::vector<Sprite*> layers;

  void start(Kitchen& kitchen) const;
  // Praises, and sends the empty bowl home.
  void finish(Kitchen& kitchen) const;
  // The whole stage, with its credit. The next hint follows, unless there is a `then` to lead to it.
  DragStage stage(Kitchen& kitchen, int ready, Vec2 drop_point, Callback then = {}) const;
};

// A stream runs out of a bottle, for as long as its frames last.
struct StreamPour {
  Sprite* bottle = nullptr;
  Vec2 set_down;  // Where the bottle shows again afterwards.
  Sprite* tilted = nullptr;
  Sprite* stream = nullptr;
  std::vector<std::string> frames;
  int rounds = 1;
  std::string sound;
  std::vector<Sprite*> layers;
  float linger = 0;  // How long the bottle stays tilted after the stream has run out.
  float frame_seconds = 0.3f;

  void start(Kitchen& kitchen) const;
  // Shows the bottle in place of its tilted picture.
  void standUp() const;
  // The same, with praise.
  void finish(Kitchen& kitchen) const;
  // The whole stage, with its credit. The bottle goes back to where it stands now, and the next hint follows.
  DragStage stage(Kitchen& kitchen, int ready, Vec2 drop_point) const;
};

// A spoon empties itself, for as long as its frames last at 0.3 s each.
struct SpoonPour {
  Sprite* spoon = nullptr;
  Vec2 over_vessel;
  std::vector<std::string> frames;
  Sprite* layer = nullptr;
  std::optional<float> fade_seconds;  // Of the layer, if not as long as the frames.

  void start(Kitchen& kitchen) const;
  // For addTwoSpoons(). The spoon shows `filled` once it is picked up, and its home is where it lies now.
  DragStage stage(Kitchen& kitchen, int ready, Vec2 drop_point, const std::string& filled) const;
};

// The frames of the stream from the milk carton.
std::vector<std::string> milkFrames();
// The frames of a spoon of sugar or milk powder, ending on the empty spoon.
std::vector<std::string> sugarFrames();
// The frames of a spoon of crushed ice, ending on the empty spoon.
std::vector<std::string> crushedIceFrames();
inline constexpr const char* kFullIceSpoon = "Crush_Ice_Spoon_Animation_01.png";

}  // namespace kitchen
