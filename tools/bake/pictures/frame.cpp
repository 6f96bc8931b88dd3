/*
 * Works out which part of a drawing a picture shows and writes it onto an SVG root. frameOf
 * gathers the attributes and checks the size, then has placed move and scale a frame that starts
 * centred on the origin. From the result, view derives the box that setViewport takes.
 */
#include "frame.h"

#include <cmath>
#include <sstream>

#include "xml.h"

namespace bake::pictures {
namespace {

constexpr double kWindowHeight = 1024;

bool isPixelCount(double value) {
  return value >= 1 && value == std::floor(value);
}

}  // namespace

Pair readPair(pugi::xml_attribute attribute, const Source& owner) {
  std::istringstream text(attribute.value());
  Pair pair;
  // Catches anything after the second number, so "1 2 3" and "1 2px" both fail.
  std::string rest;
  if (!(text >> pair.x >> pair.y) || text >> rest) {
    throw owner.error(std::string(attribute.name()) + " must be two numbers");
  }
  return pair;
}

Frame Frame::placed(pugi::xml_attribute at, pugi::xml_attribute new_scale, const Source& owner) const {
  // An absent scale keeps the current one; text that is no number reads as 0 and fails the check
  // below.
  Frame frame{size, centre, new_scale.as_double(scale)};
  if (frame.scale <= 0) throw owner.error("scale must be a number above 0");
  if (at) {
    const Pair position = readPair(at, owner);
    // Game y grows upwards and SVG y downwards: 1000 becomes 24.
    frame.centre = {position.x, kWindowHeight - position.y};
  }
  return frame;
}

Box Frame::view() const {
  // A larger scale shows more of the drawing: 200 by 100 pixels at scale 2 cover 400 by 200 units.
  const Pair extent{size.x * scale, size.y * scale};
  return {centre.x - extent.x / 2, centre.y - extent.y / 2, extent.x, extent.y};
}

Frame frameOf(const Source& picture, const Sources& sources) {
  const Source* pattern = sources.findTemplate(picture.node.attribute("template").value());
  const auto attribute = [&](const char* name) {
    const pugi::xml_attribute own = picture.node.attribute(name);
    // The fallback is made for each attribute on its own.
    return own || !pattern ? own : pattern->node.attribute(name);
  };
  if (!attribute("size")) throw picture.error("has no size");
  const Pair size = readPair(attribute("size"), picture);
  if (!isPixelCount(size.x) || !isPixelCount(size.y)) throw picture.error("size must be in whole pixels");
  return Frame{size}.placed(attribute("at"), attribute("scale"), picture);
}

void setViewport(pugi::xml_node svg, Pair size, const Box& view) {
  setAttribute(svg, "width", numbers({size.x}));
  setAttribute(svg, "height", numbers({size.y}));
  setAttribute(svg, "viewBox", numbers({view.x, view.y, view.width, view.height}));
}

}  // namespace bake::pictures
