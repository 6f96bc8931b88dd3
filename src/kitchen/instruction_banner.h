#pragma once

#include <string>
#include <vector>

#include "kitchen/vocabulary.h"

namespace kitchen {

// The picture that says what to do at a step. Of several rows for one step, the first that applies is shown.
struct Instruction {
  int step = 0;
  std::string picture;
  bool once = false;  // Not again when the stage is repeated.
  Condition when;
};

class InstructionBanner {
 public:
  // The first picture waits to the left of the window.
  InstructionBanner(Node& kitchen, const std::string& first_picture);

  void add(const std::vector<Instruction>& rows) { rows_.insert(rows_.end(), rows.begin(), rows.end()); }
  void slideInFirst();
  // A step without an instruction leaves the banner as it is.
  void showStep(int step);
  // The old picture slides out, and this one in.
  void show(const std::string& picture);

 private:
  Sprite* instruction_panel;
  Sprite* instruction_text;
  std::vector<Instruction> rows_;
};

}  // namespace kitchen
