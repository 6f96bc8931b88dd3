#include "render.h"

#include <fontconfig/fontconfig.h>
#include <librsvg/rsvg.h>

#include <algorithm>

#include "frame.h"
#include "xml.h"

namespace bake::pictures {
namespace {

class Svg {
 public:
  explicit Svg(pugi::xml_node root) {
    const std::string text = toText(root);
    handle_.reset(
        rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(text.data()), text.size(), &error_));
    check(handle_ != nullptr);
  }

  void draw(const Image& image) {
    const RsvgRectangle viewport{0, 0, double(image.width()), double(image.height())};
    check(rsvg_handle_render_document(handle_.get(), image.pen(), &viewport, &error_));
  }

  RsvgRectangle extent() {
    const RsvgRectangle viewport{0, 0, 1000, 1000};
    RsvgRectangle ink, logical;
    check(rsvg_handle_get_geometry_for_layer(handle_.get(), nullptr, &viewport, &ink, &logical, &error_));
    return logical;
  }

 private:
  void check(bool succeeded) {
    if (succeeded) return;
    const std::string message = error_ ? error_->message : "cannot be drawn";
    g_clear_error(&error_);
    throw std::runtime_error(message);
  }

  GError* error_ = nullptr;
  std::unique_ptr<RsvgHandle, decltype(&g_object_unref)> handle_{nullptr, g_object_unref};
};

// Makes `document` an SVG with the style of the one that `node` is in, and nothing to draw yet.
pugi::xml_node startLike(pugi::xml_node node, pugi::xml_document& document) {
  const pugi::xml_node root = node.root().first_child();
  pugi::xml_node svg = document.append_child("svg");
  svg.append_copy(root.attribute("xmlns"));
  svg.append_copy(root.child("style"));
  return svg;
}

// Measures a text alone and untransformed, but inside groups that hand down the font it inherits.
RsvgRectangle measure(pugi::xml_node text) {
  const pugi::xml_node root = text.root().first_child();
  pugi::xml_document document;
  pugi::xml_node svg = startLike(text, document);
  pugi::xml_node inner = svg.append_copy(text);
  inner.remove_attribute("transform");
  for (pugi::xml_node ancestor = text.parent(); ancestor != root; ancestor = ancestor.parent()) {
    pugi::xml_node group = svg.append_child("g");
    for (const char* name : {"class", "style", "font-family", "font-size", "font-weight", "letter-spacing"}) {
      if (ancestor.attribute(name)) group.append_copy(ancestor.attribute(name));
    }
    group.append_move(inner);
    inner = group;
  }
  return Svg(svg).extent();
}

// Applied before any transform that the node has of its own.
void scaleAndShift(pugi::xml_node node, double scale, Pair shift) {
  setAttribute(node, "transform",
               std::string(node.attribute("transform").value()) + " matrix(" +
                   numbers({scale, 0, 0, scale, shift.x, shift.y}) + ")");
}

// Shrinks about the anchor and the middle of the line, so that the text keeps its alignment.
void shrinkToFit(pugi::xml_node text, double max_width) {
  const RsvgRectangle extent = measure(text);
  if (extent.width <= max_width) return;
  const double scale = max_width / extent.width;
  const Pair pivot{text.attribute("x").as_double(), extent.y + extent.height / 2};
  scaleAndShift(text, scale, {pivot.x * (1 - scale), pivot.y * (1 - scale)});
}

// Found by drawing the group alone and untransformed: its geometry would count what is clipped away.
Box inkOf(pugi::xml_node group) {
  constexpr int kReach = 512;
  constexpr int kSide = 2 * kReach;
  pugi::xml_document document;
  pugi::xml_node svg = startLike(group, document);
  setViewport(svg, {kSide, kSide}, {-kReach, -kReach, kSide, kSide});
  svg.append_copy(group.root().first_child().child("defs"));
  svg.append_copy(group).remove_attribute("transform");
  const Image image(kSide, kSide);
  Svg(svg).draw(image);
  const Box ink = image.ink();
  return {ink.x - kReach, ink.y - kReach, ink.width, ink.height};
}

void fitInto(pugi::xml_node group, Pair room) {
  const Box ink = inkOf(group);
  if (ink.width == 0) throw std::runtime_error("there is nothing near the origin to fit");
  const double scale = std::min(room.x / ink.width, room.y / ink.height);
  scaleAndShift(group, scale, {-scale * (ink.x + ink.width / 2), -scale * (ink.y + ink.height / 2)});
}

}  // namespace

Image render(const std::string& svg, const Source& origin) try {
  pugi::xml_document document;
  document.load_string(svg.c_str(), pugi::parse_default | pugi::parse_ws_pcdata);
  const pugi::xml_node root = document.document_element();
  for (pugi::xml_node node : subtree(root)) {
    if (pugi::xml_attribute limit = node.attribute("max-width")) shrinkToFit(node, limit.as_double());
    if (pugi::xml_attribute room = node.attribute("fit")) fitInto(node, readPair(room, origin));
  }
  Image image(root.attribute("width").as_int(), root.attribute("height").as_int());
  Svg(root).draw(image);
  return image;
} catch (const std::runtime_error& error) {
  throw origin.error(error.what());
}

void requireFont(const std::string& family) {
  FcPattern* pattern = FcNameParse(reinterpret_cast<const FcChar8*>(family.c_str()));
  FcFontSet* fonts = FcFontList(nullptr, pattern, nullptr);
  const bool installed = fonts && fonts->nfont > 0;
  if (fonts) FcFontSetDestroy(fonts);
  FcPatternDestroy(pattern);
  if (!installed) throw SourceError("style.css", "the font " + family + " is not installed");
}

}  // namespace bake::pictures

#ifdef __SANITIZE_ADDRESS__
// Fontconfig loses a little of what it reads from the system's configuration, once, which the leak checker
// would report at exit and fail the bake for. Only allocations made inside fontconfig are passed over.
extern "C" const char* __lsan_default_suppressions() {  // NOLINT(bugprone-reserved-identifier)
  return "leak:libfontconfig.so\n";
}
#endif
