#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include <pugixml.hpp>

namespace bake::pictures {

// A fault in a source file; the message starts with the file's name.
class SourceError : public std::runtime_error {
 public:
  SourceError(const std::filesystem::path& file, const std::string& problem)
      : std::runtime_error(file.string() + ": " + problem) {}
};

// An element of a sheet, with where it was written.
struct Source {
  std::string name;
  pugi::xml_node node;
  std::filesystem::path file;

  SourceError error(const std::string& problem) const { return {file, name + ": " + problem}; }
};

// Everything under one folder of sheets, parsed and indexed by name.
class Sources {
 public:
  explicit Sources(const std::filesystem::path& folder);

  const std::string& style() const { return style_; }
  const std::vector<Source>& pictures() const { return pictures_.in_order; }
  // The direct children of every <defs>.
  const std::vector<Source>& drawings() const { return drawings_.in_order; }

  // Each of these gives null for an unknown name.
  const Source* findPicture(const std::string& name) const { return pictures_.find(name); }
  const Source* findTemplate(const std::string& id) const { return templates_.find(id); }
  // The drawing that has this id, or has a part with it.
  const Source* findDrawing(const std::string& id) const { return drawings_.find(id); }

 private:
  struct Index {
    void add(const Source& source, const std::vector<std::string>& names);
    const Source* find(const std::string& name) const;

    std::vector<Source> in_order;
    std::map<std::string, size_t> positions;
  };

  void addSheet(const std::filesystem::path& file);

  std::string style_;
  std::vector<std::unique_ptr<pugi::xml_document>> sheets_;
  Index pictures_;
  Index templates_;
  Index drawings_;
};

std::string readFile(const std::filesystem::path& file);
std::unique_ptr<pugi::xml_document> readSvg(const std::filesystem::path& file);

}  // namespace bake::pictures
