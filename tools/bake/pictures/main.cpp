/*
 * Runs the command line in one of three modes: baking all pictures into a folder, drawing chosen
 * ones on contact sheets, or previewing a single SVG file. Each mode loads the sources first, and
 * a failure anywhere below surfaces as an exception that main reports.
 */
#include <iostream>
#include <string>
#include <vector>

#include "bake.h"
#include "compose.h"
#include "contact_sheet.h"
#include "render.h"

namespace bake::pictures {
namespace {

constexpr const char* kUsage =
    "usage: bake-pictures SOURCES OUT_FOLDER\n"
    "       bake-pictures SOURCES --contact-sheet OUT.png PATH...\n"
    "       bake-pictures SOURCES --preview OUT.png FILE.svg\n";

int run(const std::vector<std::string>& arguments) {
  // A second argument with a leading dash is never taken for a folder, so an option without its
  // operands gets the usage text.
  const bool baking = arguments.size() == 2 && !arguments[1].starts_with('-');
  const bool contact_sheet = arguments.size() >= 4 && arguments[1] == "--contact-sheet";
  const bool preview = arguments.size() == 4 && arguments[1] == "--preview";
  if (!baking && !contact_sheet && !preview) {
    std::cerr << kUsage;
    return 2;
  }

  requireFont("Andika");
  const Sources sources(arguments[0]);
  if (baking) {
    const Baked baked = bakeAll(sources, arguments[1]);
    std::cout << "Baked " << baked.drawn << " of " << sources.pictures().size() << " pictures";
    if (!baked.in_full_colour.empty()) {
      std::cout << ", in full colour " << baked.in_full_colour.size() << ':';
      for (const std::string& name : baked.in_full_colour) std::cout << ' ' << name;
    }
    std::cout << '\n';
  } else if (contact_sheet) {
    for (const auto& file :
         writeContactSheets(sources, {arguments.begin() + 3, arguments.end()}, arguments[2])) {
      std::cout << file.string() << '\n';
    }
  } else {
    // This source has no node; render uses it only to say where a fault lies.
    render(composeFile(arguments[3], sources), {.name = "preview", .file = arguments[3]})
        .writePng(arguments[2]);
  }
  return 0;
}

}  // namespace
}  // namespace bake::pictures

// Exits with 0 on success, 1 on an exception and 2, from run, on wrong usage.
int main(int argc, char** argv) try {
  return bake::pictures::run({argv + 1, argv + argc});
} catch (const std::exception& error) {
  std::cerr << "bake-pictures: " << error.what() << '\n';
  return 1;
}
