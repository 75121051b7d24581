// convert/file_names.cpp: folder, file name and extension of a path.
#include "convert/file_names.h"

namespace vexil {
namespace {

constexpr std::string_view kSeparators = "\\/:";
constexpr std::string_view kSeparatorsAndDot = ".\\/:";

// The length of `path` without its extension.
std::size_t StemEnd(std::string_view path) {
  // Only a dot found after every separator starts an extension: "dir/x.txt" ends its stem at 5,
  // "a.b/c" has none.
  const std::size_t last = path.find_last_of(kSeparatorsAndDot);
  return last != std::string_view::npos && path[last] == '.' ? last : path.size();
}

}  // namespace

std::string_view FolderOf(std::string_view path) {
  const std::size_t last = path.find_last_of(kSeparators);
  // The separator stays in the folder: "C:name" gives "C:", and FileNameOf then gives "name".
  return last == std::string_view::npos ? std::string_view{} : path.substr(0, last + 1);
}

std::string_view FileNameOf(std::string_view path) { return path.substr(FolderOf(path).size()); }

std::string_view ExtensionOf(std::string_view path) { return path.substr(StemEnd(path)); }

// "pts.txt" with "_nav.wpt" gives "pts_nav.wpt"; "pts" with no extension gives the same.
std::string ReplaceExtension(std::string_view path, std::string_view extension) {
  std::string name(path.substr(0, StemEnd(path)));
  name += extension;
  return name;
}

std::string_view BeforeFirstDot(std::string_view name) {
  const std::size_t dot = name.find('.');
  // The first dot counts: "a.b.c" gives "a"; a name without a dot gives empty, not the name.
  return dot == std::string_view::npos ? std::string_view{} : name.substr(0, dot);
}

}  // namespace vexil
