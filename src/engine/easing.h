#pragma once

namespace engine {

// Bends the share of the time that has passed, 0 to 1, into the share of the way that is done.
using Easing = float (*)(float);

float linear(float t);
// Draws back before it sets off.
float backIn(float t);
// Overshoots and settles.
float backOut(float t);
float backInOut(float t);
// Swings at both ends, with a period of 0.3.
float elasticInOut(float t);

}  // namespace engine
