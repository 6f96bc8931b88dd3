#pragma once

#include "sources.h"

namespace bake::pictures {

struct Pair {
  double x = 0;
  double y = 0;
};

struct Box {
  double x = 0;
  double y = 0;
  double width = 0;
  double height = 0;
};

// A picture's size in pixels, and the part of its drawing that those pixels show.
struct Frame {
  Pair size;
  Pair centre;
  double scale = 1;

  // This frame, moved and scaled by an `at` (game coordinates) and a `scale` attribute where they exist.
  Frame placed(pugi::xml_attribute at, pugi::xml_attribute new_scale, const Source& owner) const;
  Box view() const;
};

// Reads `size`, `at` and `scale` from a <picture>, or else from its template.
Frame frameOf(const Source& picture, const Sources& sources);

// Makes an <svg> element show `view` at `size`.
void setViewport(pugi::xml_node svg, Pair size, const Box& view);

// An attribute that holds two numbers; anything else is blamed on `owner`.
Pair readPair(pugi::xml_attribute attribute, const Source& owner);

}  // namespace bake::pictures
