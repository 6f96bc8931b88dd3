#pragma once

#include "dice.h"
#include "line.h"
#include "samples.h"

namespace bake::sounds {

// Sine partials on a gliding pitch: pops, bubbles, knocks, clinks and motors.
Samples tone(const Line& layer);

// Noise through a gliding band: swishes, streams, crunches and grains.
Samples noise(const Line& layer, Dice& dice);

}  // namespace bake::sounds
