#include "kitchen/instruction_banner.h"

#include <algorithm>

#include "kitchen/depths.h"

namespace kitchen {
namespace {

constexpr Vec2 kOnPanel{360, 37.86f};
constexpr Vec2 kWaiting{-200, 37.86f};
constexpr Vec2 kOutOfSight{-500.8f, 37.86f};

}  // namespace

InstructionBanner::InstructionBanner(Node& kitchen, const std::string& first_picture)
    : instruction_panel(kitchen.addSprite("Text_Panel.png", {.at = {384, 53.18f}})),
      instruction_text(kitchen.addSprite(first_picture, {.at = kWaiting, .scale = 0.8f})) {}

void InstructionBanner::slideInFirst() {
  instruction_text->run(moveTo(1, kOnPanel, backOut));
}

void InstructionBanner::showStep(int step) {
  const auto row = std::ranges::find_if(rows_, [step](const Instruction& instruction) {
    return instruction.step == step && (!instruction.when || instruction.when());
  });
  if (row == rows_.end()) return;
  show(row->picture);
  if (row->once) rows_.erase(row);
}

void InstructionBanner::show(const std::string& picture) {
  instruction_panel->setGlobalZ(kBannerGlobalZ);
  instruction_text->setGlobalZ(kBannerGlobalZ);
  // Two slides at once would add up and leave the text off the panel.
  instruction_text->stopActions();
  instruction_text->run(sequence(moveTo(1, kOutOfSight), become(picture), moveTo(0.5f, kOnPanel)));
}

}  // namespace kitchen
