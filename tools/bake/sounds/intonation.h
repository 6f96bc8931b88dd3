#pragma once

#include "samples.h"
#include "values.h"

namespace bake::sounds {

// The same speech with its pitch following `melody`, in Hz. The synthesiser reads everything in a level
// tone; this is what makes it sound delighted.
Samples intone(const Samples& speech, const Curve& melody);

}  // namespace bake::sounds
