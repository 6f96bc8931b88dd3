/*
 * Rewrites a copied SVG tree in place until no house elements are left in it, only plain groups
 * and nested svg elements. A picture becomes a group or an apply, an apply becomes a group holding
 * the filled-in body of its template, and a show becomes a group with a window onto a copy of
 * another picture. The walk goes down into children after a node is rewritten, so whatever was
 * just put in is expanded too.
 */
#include "expander.h"

#include <algorithm>
#include <array>
#include <cctype>

#include "frame.h"
#include "xml.h"

namespace bake::pictures {
namespace {

// Counted in levels of elements, plain groups included. Something that contains itself grows
// deeper with each round and so must reach this.
constexpr int kDeepestNesting = 200;

// Any other attribute of an <apply> must be a parameter, which is how a misspelt one is caught.
bool suitsGroup(std::string_view attribute) {
  static constexpr std::array kStems{"id",   "class",  "style", "transform", "color",  "opacity",
                                     "clip", "filter", "mask",  "fill",      "stroke", "display",
                                     "font", "text",   "paint", "visibility"};
  // Only the part before the first hyphen counts, so "stroke-width" passes as "stroke"; a name
  // without a hyphen is compared whole.
  return std::ranges::count(kStems, attribute.substr(0, attribute.find('-'))) > 0;
}

bool inParameterName(char letter) {
  // The cast matters: isalnum is undefined for a negative char, which a byte of UTF-8 text can be.
  return std::isalnum(static_cast<unsigned char>(letter)) || letter == '_' || letter == '#' || letter == '-';
}

// Each {name} replaced by its argument; a brace around anything else is kept as it is.
std::string substitute(const std::string& text, const std::map<std::string, std::string>& arguments,
                       const Source& pattern) {
  std::string result;
  size_t copied = 0;
  for (size_t open = text.find('{'); open != std::string::npos; open = text.find('{', open + 1)) {
    size_t end = open + 1;
    while (end < text.size() && inParameterName(text[end])) ++end;
    if (end == open + 1 || end == text.size() || text[end] != '}') continue;
    const std::string name = text.substr(open + 1, end - open - 1);
    const auto argument = arguments.find(name);
    if (argument == arguments.end()) throw pattern.error("unknown parameter {" + name + "}");
    // With x given as 12, "a{x}b" yields "a" and "12" here, and the "b" after the loop. The search
    // runs over the text and not the result, so braces within an argument are left alone.
    result.append(text, copied, open - copied).append(argument->second);
    copied = end + 1;
    open = end;
  }
  return result.append(text, copied);
}

void fillSlots(pugi::xml_node body, pugi::xml_node content) {
  for (pugi::xml_node slot : subtree(body)) {
    if (!isTag(slot, "slot")) continue;
    // Copied, not moved, so that a template with several slots gets the content in each; with no
    // slot the content is dropped.
    for (pugi::xml_node child : content.children()) slot.parent().insert_copy_before(child, slot);
    slot.parent().remove_child(slot);
  }
}

void unwrapPicture(pugi::xml_node node) {
  // These belong to the picture and not to a template, and takeArguments() would reject them as
  // unknown parameters.
  for (const char* name : {"name", "size", "at", "scale"}) node.remove_attribute(name);
  node.set_name(node.attribute("template") ? "apply" : "g");
}

}  // namespace

void Expander::expand(pugi::xml_node node, const Source& owner, int depth) {
  if (depth > kDeepestNesting) throw owner.error("a template or picture contains itself");
  // The order matters: a picture with a template turns into an apply here and is caught by the
  // next test.
  if (isTag(node, "picture")) unwrapPicture(node);
  if (isTag(node, "apply")) apply(node, owner);
  if (isTag(node, "show")) show(node, owner);
  for (pugi::xml_node child : node.children()) expand(child, owner, depth + 1);
}

void Expander::apply(pugi::xml_node node, const Source& owner) {
  const std::string id = node.attribute("template").value();
  const Source* pattern = sources_.findTemplate(id);
  if (!pattern) throw owner.error("unknown template " + id);
  // Removed once read, or takeArguments() would take it for a misspelt parameter.
  node.remove_attribute("template");
  const Arguments arguments = takeArguments(node, *pattern, owner);

  pugi::xml_document body;
  // Works on a copy, since the template itself must stay as it is for its next use.
  copyChildren(pattern->node, body.append_child("g"));
  for (pugi::xml_node part : subtree(body)) {
    part.set_value(substitute(part.value(), arguments, *pattern).c_str());
    for (pugi::xml_attribute attribute : part.attributes()) {
      attribute.set_value(substitute(attribute.value(), arguments, *pattern).c_str());
    }
  }
  // Comes after the substitution, so that braces in the caller's content are not read as
  // parameters of this template.
  fillSlots(body, node);

  // The attributes still on the node, such as a transform, stay and apply to the whole group.
  node.set_name("g");
  node.remove_children();
  copyChildren(body.first_child(), node);
}

Expander::Arguments Expander::takeArguments(pugi::xml_node node, const Source& pattern, const Source& owner) {
  // {#} stands for a number that differs with each expansion, so a template used twice can give
  // its inner ids different names.
  Arguments arguments{{"#", std::to_string(++expansions_)}};
  for (pugi::xml_attribute parameter : pattern.node.attributes()) {
    if (parameter.name() == std::string_view("id")) continue;
    const pugi::xml_attribute given = node.attribute(parameter.name());
    // The template's own attribute serves as the default: if it says width="10" and the caller
    // gives no width, {width} becomes 10.
    arguments[parameter.name()] = (given ? given : parameter).value();
    node.remove_attribute(parameter.name());
  }
  for (pugi::xml_attribute other : node.attributes()) {
    if (!suitsGroup(other.name())) {
      throw owner.error("template " + pattern.name + " has no parameter " + other.name());
    }
  }
  return arguments;
}

void Expander::show(pugi::xml_node node, const Source& owner) const {
  const std::string name = node.attribute("picture").value();
  const Source* picture = sources_.findPicture(name);
  if (!picture) throw owner.error("unknown picture " + name);
  const Frame frame = frameOf(*picture, sources_);
  // Read before the attributes are removed below. The place is in the coordinates of the
  // surroundings, while the window's view is that of the picture itself.
  const Box place = frame.placed(node.attribute("at"), node.attribute("scale"), owner).view();

  for (const char* attribute : {"picture", "at", "scale"}) node.remove_attribute(attribute);
  node.set_name("g");
  pugi::xml_node window = node.append_child("svg");
  setAttribute(window, "x", numbers({place.x}));
  setAttribute(window, "y", numbers({place.y}));
  setViewport(window, {place.width, place.height}, frame.view());
  // Put in unexpanded; expand() reaches it next as a child of this node.
  window.append_copy(picture->node);
}

}  // namespace bake::pictures
