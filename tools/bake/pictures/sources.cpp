/*
 * Loads the style sheet and every SVG sheet under a folder, and indexes their pictures, templates
 * and drawings by name. The constructor collects the files and passes each to addSheet, which
 * parses it, keeps the document and sorts its top elements into three indexes. Any fault throws,
 * so a Sources that exists is complete.
 */
#include "sources.h"

#include <algorithm>
#include <fstream>
#include <set>
#include <sstream>

#include "xml.h"

namespace bake::pictures {
namespace fs = std::filesystem;
namespace {

Source namedBy(const char* attribute, pugi::xml_node node, const fs::path& file) {
  const std::string name = node.attribute(attribute).value();
  if (name.empty()) throw SourceError(file, std::string("a <") + node.name() + "> has no " + attribute);
  return {name, node, file};
}

// An empty name would pass, but namedBy has already refused it.
bool isPlainFileName(const std::string& name) {
  return name.find_first_of("/\n") == std::string::npos && name != "." && name != "..";
}

}  // namespace

std::string readFile(const fs::path& file) {
  std::ifstream stream(file, std::ios::binary);
  if (!stream) throw SourceError(file, "cannot be read");
  std::ostringstream text;
  text << stream.rdbuf();
  return text.str();
}

std::unique_ptr<pugi::xml_document> readSvg(const fs::path& file) {
  const std::string text = readFile(file);
  auto document = std::make_unique<pugi::xml_document>();
  // White space is kept, because between two <tspan>s it is part of the text.
  const auto result = document->load_string(text.c_str(), pugi::parse_default | pugi::parse_ws_pcdata);
  if (!result) {
    const auto line = 1 + std::ranges::count(text.substr(0, result.offset), '\n');
    throw SourceError(file, "line " + std::to_string(line) + ": " + result.description());
  }
  if (!isTag(document->document_element(), "svg")) throw SourceError(file, "is not an <svg>");
  return document;
}

Sources::Sources(const fs::path& folder) : style_(readFile(folder / "style.css")) {
  // Directory order is unspecified; the sorted set makes the order of pictures, and which
  // duplicate counts as first, the same on each run.
  std::set<fs::path> files;
  for (const fs::path& file : fs::recursive_directory_iterator(folder)) {
    if (file.extension() == ".svg") files.insert(file);
  }
  for (const fs::path& file : files) addSheet(file);
}

void Sources::addSheet(const fs::path& file) {
  // Nodes are mere handles into their document, so it must be stored for as long as the indexes
  // are used.
  for (pugi::xml_node node : sheets_.emplace_back(readSvg(file))->document_element().children()) {
    if (isTag(node, "defs")) {
      for (pugi::xml_node child : node.children()) {
        // The ids include the child's own, so a drawing is found by that or by the id of any part.
        if (child.type() == pugi::node_element) drawings_.add(namedBy("id", child, file), idsUnder(child));
      }
    } else if (isTag(node, "template")) {
      const Source source = namedBy("id", node, file);
      templates_.add(source, {source.name});
    } else if (isTag(node, "picture")) {
      const Source source = namedBy("name", node, file);
      if (!isPlainFileName(source.name)) throw source.error("is not a plain file name");
      pictures_.add(source, {source.name});
    } else if (node.type() == pugi::node_element) {
      // Comments and loose text are not elements and are passed over.
      throw SourceError(file, std::string("<") + node.name() + "> is not <defs>, <template> or <picture>");
    }
  }
}

void Sources::Index::add(const Source& source, const std::vector<std::string>& names) {
  // Added before its names are looked up, so that an id used twice within one drawing is caught
  // too.
  in_order.push_back(source);
  for (const std::string& name : names) {
    if (const Source* first = find(name)) {
      throw SourceError(source.file, name + " is given twice, also in " + first->file.string());
    }
    // A position stays valid when the vector grows, where a pointer would not.
    positions[name] = in_order.size() - 1;
  }
}

const Source* Sources::Index::find(const std::string& name) const {
  const auto found = positions.find(name);
  return found == positions.end() ? nullptr : &in_order[found->second];
}

}  // namespace bake::pictures
