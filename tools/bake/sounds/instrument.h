#pragma once

#include <string>
#include <vector>

#include "samples.h"
#include "score.h"

namespace bake::sounds {

// The notes played on the soundfont's instrument of that name.
Samples play(const std::string& instrument, const std::vector<Note>& notes);

}  // namespace bake::sounds
