// convert/profile_file.h: a profile file in the Windows manner, the window's settings file.
// Lines "[section]" open a section, lines "key=value" hold a value; names match
// without regard to case and are trimmed, as are values. A value read loses one pair
// of enclosing single or double quotes and is cut to 2047 bytes (a 2048-byte buffer).
// A write rewrites the file with only its own key's line changed (a missing key goes
// after the last line of its section, a missing section at the end of the file).
// Lines end at CR LF, CR or LF, and 0x1A is a byte like any other, so that a write
// keeps every byte of the lines it does not change. A UTF-8 byte-order mark at the start
// of the file is read past and kept by a write. The text is Windows-1251 and every
// written line ends with CR LF.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace vexil {

/// The longest value a read gives back: the 2048-byte buffer less its final zero.
inline constexpr std::size_t kProfileValueLimit = 2047;

/// The one section of the window's settings file.
inline constexpr std::string_view kSettingsSection = "save_parametr_all";

/// The value of `key` in `section` of the profile file `path`; `default_value` when the
/// file, the section or the key is missing or the file cannot be read.
std::string ReadProfileString(const std::string& path, std::string_view section,
                              std::string_view key, std::string_view default_value);

/// Sets `key` in `section` of the profile file `path` to `value`, creating the file
/// when it is missing; throws IoError naming the file when it cannot be written.
void WriteProfileString(const std::string& path, std::string_view section, std::string_view key,
                        std::string_view value);

/// The settings file of the program at `program_path`: the extension (after the last
/// "/", "\" or ":") replaced by ".ini", or ".ini" appended when there is none.
std::string SettingsPath(std::string_view program_path);

/// One profile file read and written a key at a time, with typed values.
class SettingsIni {
 public:
  /// Works on `path`; neither opens nor creates the file.
  explicit SettingsIni(std::string path) : path_(std::move(path)) {}

  /// A whole number as a tick: zero unticked, any other ticked; a missing key or a
  /// value that is no whole number gives `default_value`.
  bool ReadBool(std::string_view section, std::string_view key, bool default_value) const;
  /// The value text (Windows-1251), or `default_value` when the key is missing.
  std::string ReadString(std::string_view section, std::string_view key,
                         std::string_view default_value) const;
  /// Writes "1" or "0"; throws IoError when the file cannot be written.
  void WriteBool(std::string_view section, std::string_view key, bool value) const;
  /// Writes `value` (Windows-1251) as it is; throws IoError when the file cannot be written.
  void WriteString(std::string_view section, std::string_view key, std::string_view value) const;

  /// The file worked on.
  const std::string& path() const { return path_; }

 private:
  std::string path_;
};

}  // namespace vexil
