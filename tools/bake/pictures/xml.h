#pragma once

#include <string>
#include <string_view>
#include <vector>

#include <pugixml.hpp>

namespace bake::pictures {

// `root` and everything under it, in document order. Being a list, it lets the caller edit the tree.
std::vector<pugi::xml_node> subtree(pugi::xml_node root);
std::vector<std::string> idsUnder(pugi::xml_node root);
inline bool isTag(pugi::xml_node node, std::string_view tag) {
  return node.name() == tag;
}

void copyChildren(pugi::xml_node from, pugi::xml_node to);
void setAttribute(pugi::xml_node node, const char* name, const std::string& value);
std::string toText(pugi::xml_node node);

// The numbers separated by spaces, as SVG attributes take them.
std::string numbers(std::initializer_list<double> values);

}  // namespace bake::pictures
