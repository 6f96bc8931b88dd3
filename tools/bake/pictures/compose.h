#pragma once

#include <string>

#include "frame.h"
#include "sources.h"

namespace bake::pictures {

// Each of these gives a standalone SVG document: the house style, the content with its templates
// expanded, and only those drawings that it uses.
std::string composePicture(const Source& picture, const Sources& sources);
std::string composeDrawing(const Source& drawing, const Frame& frame, const Sources& sources);
std::string composeFile(const std::filesystem::path& file, const Sources& sources);

}  // namespace bake::pictures
