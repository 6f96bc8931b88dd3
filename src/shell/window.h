#pragma once

#include "engine/geometry.h"

namespace shell {

// Every screen is laid out for this window, which is stretched over the device's frame.
inline constexpr engine::Size kWindowSize{768, 1024};
inline constexpr engine::Vec2 kWindowCentre = engine::Rect::of(kWindowSize).centre();

}  // namespace shell
