#pragma once

#include <map>
#include <string>

#include "sources.h"

namespace bake::pictures {

// Turns the elements that are ours (<picture>, <apply>, <slot>, <show>) into plain SVG.
// One expander serves one document, so that a picture's text never depends on the other pictures.
class Expander {
 public:
  explicit Expander(const Sources& sources) : sources_(sources) {}

  // Expands `node`, a copy, in place. Faults are blamed on `owner`.
  void expand(pugi::xml_node node, const Source& owner, int depth = 0);

 private:
  using Arguments = std::map<std::string, std::string>;

  void apply(pugi::xml_node node, const Source& owner);
  void show(pugi::xml_node node, const Source& owner) const;
  Arguments takeArguments(pugi::xml_node node, const Source& pattern, const Source& owner);

  const Sources& sources_;
  int expansions_ = 0;
};

}  // namespace bake::pictures
