// convert/profile_file.cpp: reading and writing a profile file a key at a time.
#include "convert/profile_file.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <optional>
#include <vector>

#include "convert/file_descriptor.h"
#include "convert/file_names.h"
#include "convert/output_file.h"
#include "convert/text_file.h"
#include "textlib/errors.h"
#include "textlib/ud_lib.h"
#include "textlib/utf8.h"

namespace vexil {
namespace {

// The three outcomes let callers treat a missing file differently from an unreadable one: a read
// falls back to its default on either, while a write creates a missing file but throws on kFailed.
enum class FileState { kRead, kMissing, kFailed };

// The whole file in `bytes`. A missing file (or folder on the way) is no failure.
FileState ReadWholeFile(const std::string& path, std::string& bytes, int& error) {
  bytes.clear();
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) {
    error = errno;
    // A missing file or a missing folder on the path counts as kMissing; any other open error is
    // kFailed, and `error` keeps errno for the caller's IoErrorFor.
    return error == ENOENT || error == ENOTDIR ? FileState::kMissing : FileState::kFailed;
  }
  char buffer[16384];
  for (;;) {
    const ssize_t got = ::read(fd, buffer, sizeof buffer);
    // An interrupted read is retried rather than treated as a failure.
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) {
      error = errno;
      ::close(fd);
      return FileState::kFailed;
    }
    if (got == 0) break;
    bytes.append(buffer, static_cast<std::size_t>(got));
  }
  ::close(fd);
  return FileState::kRead;
}

// The lines of the file's bytes by the reader's rule, read through any 0x1A; a final
// line end adds no empty line. A byte-order mark at the start is no part of the first
// line, so that a section header there is found.
std::vector<std::string> ProfileLines(std::string_view bytes) {
  if (bytes.starts_with(kUtf8ByteOrderMark)) bytes.remove_prefix(kUtf8ByteOrderMark.size());
  std::vector<std::string> lines;
  // The reader uses kLastByte so that 0x1A stays inside lines and a rewrite keeps it. The loop
  // stops once the last line end is passed, so "a\r\nb\r\n" gives {"a", "b"} with no trailing
  // empty line.
  LineReader reader(bytes, LineEnds::kCrOrLf, TextEnd::kLastByte);
  while (!reader.AtEnd()) reader.ReadLine(lines.emplace_back());
  return lines;
}

bool SameName(std::string_view a, std::string_view b) {
  return a.size() == b.size() && UpperCaseRu(a) == UpperCaseRu(b);
}

// One line of a profile file as the lookups see it.
struct ProfileLine {
  enum Kind { kBlank, kSection, kKey } kind = kBlank;
  std::string_view name;   // section or key name, trimmed
  std::string_view value;  // key value, trimmed
};

// "[ab]" gives the section "ab", and text after ']' is ignored. "[ab" with no ']' takes everything
// after '['. A line without '=' becomes a key with an empty value.
ProfileLine ParseLine(std::string_view line) {
  const std::string_view text = TrimView(line);
  if (text.empty()) return {};
  if (text.front() == '[') {
    const std::size_t close = text.find(']');
    return {ProfileLine::kSection, TrimView(text.substr(1, close == std::string_view::npos
                                                               ? std::string_view::npos
                                                               : close - 1)),
            {}};
  }
  const std::size_t eq = text.find('=');
  if (eq == std::string_view::npos) return {ProfileLine::kKey, text, {}};
  return {ProfileLine::kKey, TrimView(text.substr(0, eq)), TrimView(text.substr(eq + 1))};
}

// Where `key` of `section` stands in `lines`.
struct KeyPlace {
  bool section_found = false;
  std::size_t key_line = std::string_view::npos;  // the key's line, if it has one
  std::size_t insert_at = 0;  // after the section's last non-blank line
};

// Only the first section whose name matches is searched, and the scan stops at the next header.
// insert_at moves past each key line, so trailing blank lines stay after an inserted key. For
// {"[s]","a=1","","[t]"} and key b, insert_at ends at 2, which is after "a=1".
KeyPlace FindKey(const std::vector<std::string>& lines, std::string_view section,
                 std::string_view key) {
  KeyPlace place;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const ProfileLine parsed = ParseLine(lines[i]);
    if (parsed.kind == ProfileLine::kSection) {
      if (place.section_found) break;
      if (SameName(parsed.name, section)) {
        place.section_found = true;
        place.insert_at = i + 1;
      }
      continue;
    }
    if (!place.section_found || parsed.kind != ProfileLine::kKey) continue;
    place.insert_at = i + 1;
    if (SameName(parsed.name, key)) {
      place.key_line = i;
      break;
    }
  }
  return place;
}

// A value loses its quotes only when it has at least two bytes and ends with the same quote it
// starts with. "'x'" gives x, while "\"x'" stays as it is.
std::string_view WithoutQuotes(std::string_view value) {
  if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') &&
      value.back() == value.front())
    return value.substr(1, value.size() - 2);
  return value;
}

// from_chars rejects a leading '+', so it is stripped here, and a digit must follow it ("+-5" is
// refused). Trailing text ("12a"), an empty text and an out-of-range value all give nullopt.
std::optional<int> WholeNumber(std::string_view text) {
  if (!text.empty() && text.front() == '+') {
    text.remove_prefix(1);
    if (text.empty() || text.front() < '0' || text.front() > '9') return std::nullopt;
  }
  int value = 0;
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (ec != std::errc() || end != text.data() + text.size() || text.empty()) return std::nullopt;
  return value;
}

}  // namespace

// `found` points into `lines`, which lives until the return. The length cut is applied to the
// default as well as to a value read from the file.
std::string ReadProfileString(const std::string& path, std::string_view section,
                              std::string_view key, std::string_view default_value) {
  std::string bytes;
  std::vector<std::string> lines;
  int error = 0;
  std::string_view found = default_value;
  if (ReadWholeFile(path, bytes, error) == FileState::kRead) {
    lines = ProfileLines(bytes);
    const KeyPlace place = FindKey(lines, section, key);
    if (place.key_line != std::string_view::npos)
      found = WithoutQuotes(ParseLine(lines[place.key_line]).value);
  }
  return std::string(found.substr(0, kProfileValueLimit));
}

void WriteProfileString(const std::string& path, std::string_view section, std::string_view key,
                        std::string_view value) {
  std::string bytes;
  int error = 0;
  // A missing file is not an error here. It leaves `lines` empty and the section not found, so the
  // new file holds only the header and the key.
  if (ReadWholeFile(path, bytes, error) == FileState::kFailed)
    throw IoErrorFor(path, "cannot read file", error);
  const std::vector<std::string> lines = ProfileLines(bytes);
  const KeyPlace place = FindKey(lines, section, key);

  std::string key_line;
  // An existing key keeps its name as written, in its own case. The whole line is rebuilt as
  // name=value, so any spacing around '=' is not kept.
  key_line += place.key_line != std::string_view::npos ? ParseLine(lines[place.key_line]).name
                                                        : key;
  key_line += '=';
  key_line += value;

  OutputFile file(path);
  LineWriter& out = file.writer();
  // The mark the user's editor wrote stays, as every other byte of the file does.
  if (bytes.starts_with(kUtf8ByteOrderMark)) out.Write(kUtf8ByteOrderMark);
  for (std::size_t i = 0; i < lines.size(); ++i) {
    out.WriteLine(i == place.key_line ? std::string_view(key_line) : lines[i]);
    // When the section exists but lacks the key, the new line goes right after the line at index
    // insert_at-1. That index is at least the header, since insert_at is at least 1 whenever the
    // section is found.
    if (place.section_found && place.key_line == std::string_view::npos && i + 1 == place.insert_at)
      out.WriteLine(key_line);
  }
  // A missing section is appended at the end of the file, followed by its key line.
  if (!place.section_found) {
    out.Put("[", section, "]", kLineEnd);
    out.WriteLine(key_line);
  }
  file.Commit();
}

std::string SettingsPath(std::string_view program_path) {
  return ReplaceExtension(program_path, ".ini");
}

bool SettingsIni::ReadBool(std::string_view section, std::string_view key,
                           bool default_value) const {
  // The empty default means a missing key parses to no number and falls back to `default_value`.
  // "0" gives false, "-3" gives true and "yes" gives the default.
  const std::optional<int> number = WholeNumber(ReadProfileString(path_, section, key, ""));
  return number ? *number != 0 : default_value;
}

std::string SettingsIni::ReadString(std::string_view section, std::string_view key,
                                    std::string_view default_value) const {
  return ReadProfileString(path_, section, key, default_value);
}

void SettingsIni::WriteBool(std::string_view section, std::string_view key, bool value) const {
  WriteProfileString(path_, section, key, value ? "1" : "0");
}

void SettingsIni::WriteString(std::string_view section, std::string_view key,
                              std::string_view value) const {
  WriteProfileString(path_, section, key, value);
}

}  // namespace vexil
