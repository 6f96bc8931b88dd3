#pragma once

#include "samples.h"
#include "values.h"

namespace bake::sounds {

// The same speech with its pitch following `melody`, in Hz, and its vowels drawn out by `stretch`. The
// synthesiser reads everything in a level tone; this is what makes it sound delighted.
Samples intone(const Samples& speech, const Curve& melody, const Curve& stretch);

}  // namespace bake::sounds
