/*
 * Builds one self-contained SVG text from a piece of content. The constructor of Composition does
 * the work: it copies the content in, expands its templates, then pulls each drawing that the
 * result refers to into the defs, and the drawings that those refer to in turn. Calling framed()
 * afterwards only sets the size and view and turns the tree into text.
 */
#include "compose.h"

#include <set>

#include "expander.h"
#include "xml.h"

namespace bake::pictures {
namespace {

// The ids that something under `root` refers to and nothing under it has.
std::set<std::string> outsideReferences(pugi::xml_node root) {
  constexpr std::string_view kUrl = "url(#";
  std::set<std::string> ids;
  for (pugi::xml_node node : subtree(root)) {
    for (pugi::xml_attribute attribute : node.attributes()) {
      const std::string_view value = attribute.value();
      if (std::string_view(attribute.name()).ends_with("href") && value.starts_with('#')) {
        ids.emplace(value.substr(1));
      }
      // A value may hold several references. For "url(#glow)" the search stops at "url(#", skips
      // those five characters and takes "glow" up to the bracket.
      for (size_t at = value.find(kUrl); at != value.npos; at = value.find(kUrl, at)) {
        at += kUrl.size();
        ids.emplace(value.substr(at, value.find(')', at) - at));
      }
    }
  }
  for (const std::string& id : idsUnder(root)) ids.erase(id);
  return ids;
}

class Composition {
 public:
  Composition(const Sources& sources, const Source& content) : sources_(sources), expander_(sources) {
    svg_ = document_.append_child("svg");
    setAttribute(svg_, "xmlns", "http://www.w3.org/2000/svg");
    svg_.append_child("style").text() = sources.style().c_str();
    defs_ = svg_.append_child("defs");
    add(content, svg_);

    std::set<std::string> seen;
    // Checked only once all drawings are in, so that a clash between a drawing and the content is
    // caught as well.
    for (const std::string& id : idsUnder(svg_)) {
      if (!seen.insert(id).second) throw content.error("id " + id + " is given twice");
    }
  }

  std::string framed(Pair size, const Box& view) {
    setViewport(svg_, size, view);
    return toText(svg_);
  }

 private:
  void add(const Source& source, pugi::xml_node parent) {
    const pugi::xml_node copy = parent.append_copy(source.node);
    // Expansion comes first, because a template's body can bring in references of its own.
    expander_.expand(copy, source);
    for (const std::string& id : outsideReferences(copy)) {
      const Source* drawing = sources_.findDrawing(id);
      if (!drawing) throw source.error("unknown id #" + id);
      // Marked as included before its own references are followed, so two drawings that refer to
      // each other do not recurse for ever.
      if (included_.insert(drawing).second) add(*drawing, defs_);
    }
  }

  const Sources& sources_;
  Expander expander_;
  pugi::xml_document document_;
  pugi::xml_node svg_;
  pugi::xml_node defs_;
  std::set<const Source*> included_;
};

}  // namespace

std::string composePicture(const Source& picture, const Sources& sources) {
  Composition composition(sources, picture);
  const Frame frame = frameOf(picture, sources);
  return composition.framed(frame.size, frame.view());
}

std::string composeDrawing(const Source& drawing, const Frame& frame, const Sources& sources) {
  pugi::xml_document content;
  // The content is a lone reference to the drawing, so add() finds it as an outside reference and
  // fetches the drawing into the defs.
  const pugi::xml_node use = content.append_child("use");
  setAttribute(use, "href", "#" + drawing.name);
  // Any colour will do for a drawing that leaves its colour to whoever uses it.
  setAttribute(use, "color", "#ff8f70");
  return Composition(sources, {drawing.name, use, drawing.file}).framed(frame.size, frame.view());
}

std::string composeFile(const std::filesystem::path& file, const Sources& sources) {
  const auto document = readSvg(file);
  const pugi::xml_node svg = document->document_element();
  // A file that states no width or height is taken to be 768 by 1024.
  const Pair size{svg.attribute("width").as_double(768), svg.attribute("height").as_double(1024)};
  return Composition(sources, {"preview", svg, file}).framed(size, {0, 0, size.x, size.y});
}

}  // namespace bake::pictures
