/*
 * Small helpers over pugixml for walking, copying and printing nodes, and for writing number lists
 * as attribute values.
 */
#include "xml.h"

#include <sstream>

namespace bake::pictures {
namespace {

// A parent comes before its children, and siblings keep document order.
void collect(pugi::xml_node node, std::vector<pugi::xml_node>& nodes) {
  nodes.push_back(node);
  for (pugi::xml_node child : node.children()) collect(child, nodes);
}

}  // namespace

// The list is complete before the caller sees it, so nodes added during a walk over it are not
// visited.
std::vector<pugi::xml_node> subtree(pugi::xml_node root) {
  std::vector<pugi::xml_node> nodes;
  collect(root, nodes);
  return nodes;
}

std::vector<std::string> idsUnder(pugi::xml_node root) {
  std::vector<std::string> ids;
  for (pugi::xml_node node : subtree(root)) {
    if (pugi::xml_attribute id = node.attribute("id")) ids.emplace_back(id.value());
  }
  return ids;
}

void copyChildren(pugi::xml_node from, pugi::xml_node to) {
  for (pugi::xml_node child : from.children()) to.append_copy(child);
}

void setAttribute(pugi::xml_node node, const char* name, const std::string& value) {
  pugi::xml_attribute attribute = node.attribute(name);
  if (!attribute) attribute = node.append_attribute(name);
  attribute.set_value(value.c_str());
}

// Raw format adds no indents or line breaks, which would become part of the text.
std::string toText(pugi::xml_node node) {
  std::ostringstream text;
  node.print(text, "", pugi::format_raw);
  return text.str();
}

// Gives "0.5 2" for 0.5 and 2; the stream's default keeps six significant digits.
std::string numbers(std::initializer_list<double> values) {
  std::ostringstream text;
  for (double value : values) text << (text.view().empty() ? "" : " ") << value;
  return text.str();
}

}  // namespace bake::pictures
