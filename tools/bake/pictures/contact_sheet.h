#pragma once

#include <filesystem>
#include <vector>

#include "sources.h"

namespace bake::pictures {

// Draws and labels the drawings and pictures of the given sheets or folders. A picture's box is outlined,
// in red if its ink reaches the edge. Returns the files written: OUT.png, OUT-2.png and so on.
std::vector<std::filesystem::path> writeContactSheets(const Sources& sources,
                                                      const std::vector<std::filesystem::path>& paths,
                                                      const std::filesystem::path& out);

}  // namespace bake::pictures
