#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/scene.h"
#include "shell/screen.h"

namespace kitchen {

// What differs from one kitchen to the next, apart from its own scene and stages.
struct KitchenSetUp {
  struct Bob {
    engine::Vec2 first;
    engine::Vec2 second;
  };

  int recipe = 0;
  std::unique_ptr<engine::Scene> (*step_book)() = nullptr;
  bool hides_icon_ad = false;

  std::string card;
  engine::Vec2 card_at = shell::kWindowCentre;
  engine::Vec2 skip_at{607.2f, 210.77f};
  bool skip_gate = true;  // The first stage waits until the card has been closed.

  std::string first_instruction;
  bool first_instruction_slides_in = true;

  engine::Vec2 hand_at;
  std::optional<Bob> hand_bob;  // Without it the hand is hidden until the first hint.

  engine::Vec2 next_button_to{65, 563};
  engine::Vec2 finale_at;
};

}  // namespace kitchen
