/*
 * Finds the assets folder from the program's own location, and reads a property list's top
 * dictionary into text values.
 */
#include "platform/sdl/assets.h"

#include <pugixml.hpp>
#include <string_view>

#include "platform/sdl/handles.h"

namespace platform {

std::filesystem::path findAssets() {
  const Handle<char, SDL_free> program_folder(SDL_GetBasePath());
  if (!program_folder) throw SdlError("cannot tell where the program is");
  auto folder = std::filesystem::path(program_folder.get()) / "assets";
  if (!is_directory(folder)) throw std::runtime_error("there is no assets folder at " + folder.string());
  return folder;
}

std::optional<engine::Properties> PlistFiles::readProperties(const std::string& name) {
  pugi::xml_document document;
  if (!document.load_file((folder_ / name).c_str())) return std::nullopt;
  const pugi::xml_node dictionary = document.child("plist").child("dict");
  if (!dictionary) return std::nullopt;

  engine::Properties properties;
  for (const pugi::xml_node key : dictionary.children("key")) {
    const pugi::xml_node value = key.next_sibling();
    // Keys and values are siblings that take turns, so a key followed by another key, or by
    // nothing, rejects the whole file.
    if (!value || std::string_view(value.name()) == "key") return std::nullopt;
    // Only the element's own text is kept: <true/> gives an empty string.
    properties[key.child_value()] = value.child_value();
  }
  return properties;
}

}  // namespace platform
