#pragma once

#include "engine/geometry.h"

// The few values through which screens, kitchens and step books talk to each other. None is ever saved.
namespace shell {

// The recipe that the loading screen opens.
inline int level_count = 0;
// 1 while the quit-level prompt is open.
inline int open_check = 0;
// 1 while a step book is open.
inline int popup_close = 0;
// The page that a step book opens at: 1, plus the steps credited in this kitchen.
inline int popup_step_count = 0;

// The centre of the current screen's icon ad.
inline float StoreiconadX = 0;
inline float StoreiconadY = 0;

// The device's frame, in pixels.
inline engine::Size ResolutionSize;
inline float Device_Resosultion_Height = 0;

// A process can outlive a launch, and the next launch must not inherit an open prompt or book.
inline void resetGlobals() {
  level_count = open_check = popup_close = popup_step_count = 0;
  StoreiconadX = StoreiconadY = Device_Resosultion_Height = 0;
  ResolutionSize = {};
}

}  // namespace shell
