// convert/file_names.h: the parts of a file path as both programs see them. A folder
// ends at the last "\", "/" or ":"; the extension runs from the last "." after it.
// Paths are plain bytes; nothing here touches the file system, whose folder of a path
// ends at its last "/" alone (where an output's temporary file goes, OutputFile).
#pragma once

#include <string>
#include <string_view>

namespace vexil {

/// The folder of `path` as both programs see it in a name: everything up to the last
/// "\", "/" or ":", that one included; empty without one.
std::string_view FolderOf(std::string_view path);

/// Everything after the last "\", "/" or ":" of `path`; the whole path without one.
std::string_view FileNameOf(std::string_view path);

/// The extension of `path` with its dot: from the last "." that stands after the last
/// "\", "/" or ":"; empty when there is none.
std::string_view ExtensionOf(std::string_view path);

/// `path` with its extension replaced by `extension`, or with `extension` appended
/// when it has none.
std::string ReplaceExtension(std::string_view path, std::string_view extension);

/// The text of `name` before its first "."; empty when it holds no dot.
std::string_view BeforeFirstDot(std::string_view name);

}  // namespace vexil
