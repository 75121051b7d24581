// tests/support/bad_input.h: what the tables of bad inputs share: the hostile files,
// a snapshot of a folder's files to prove that no input or earlier output changes, and
// the limit of a full disk.
#pragma once

#include <cstdint>
#include <filesystem>
#include <tuple>
#include <fstream>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "support/lk8000_reader_rules.h"
#include "support/same_bytes.h"
#include "support/test_files.h"
#include "support/waypoint_headers.h"

namespace vexil::test {

/// One block of a point list.
inline constexpr std::string_view kOnePoint =
    "Ridge north <N NW>\r\n46.123456 7.654321\r\nTakeoff west\r\n\r\n";

/// "a, " this often is one line of 100 MB (100,000,002 bytes) without a line end.
inline constexpr std::size_t kLongLineRepeats = 33'333'334;

/// The line of 100 MB.
inline std::string LongLine() {
  std::string line;
  line.reserve(3 * kLongLineRepeats);
  for (std::size_t i = 0; i < kLongLineRepeats; ++i) line += "a, ";
  return line;
}

/// The number of latitude marks of the hostile GPX line.
inline constexpr std::size_t kGpxMarks = 100'000;

/// A name line of 10,000 bytes: 5,000 Cyrillic letters zh (0xE6).
inline const std::string kLongName(5000, '\xE6');

/// The message of the window's engine for an input that cannot be opened, in UTF-8.
inline constexpr std::string_view kNoFileUtf8 = "\xD0\x9D\xD0\xB5\xD1\x82 \xD1\x84\xD0\xB0\xD0\xB9\xD0\xBB\xD0\xB0 ";

/// `text` with every `from` replaced by `to`.
inline std::string ReplaceText(std::string text, std::string_view from, const std::string& to) {
  for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
    text.replace(at, from.size(), to);
  return text;
}

/// The size, a hash of the bytes and the permission bits of every regular file below a
/// folder (links and other kinds left out); the files may be 100 MB.
using FolderSnapshot =
    std::map<std::string, std::tuple<std::uintmax_t, std::uint64_t, std::filesystem::perms>>;

inline FolderSnapshot SnapshotFolder(const std::filesystem::path& folder) {
  FolderSnapshot files;
  std::vector<char> chunk(1 << 20);
  for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
    if (entry.symlink_status().type() != std::filesystem::file_type::regular) continue;
    std::ifstream in(entry.path(), std::ios::binary);
    std::uint64_t hash = 14695981039346656037u;  // FNV-1a
    while (in.read(chunk.data(), static_cast<std::streamsize>(chunk.size())) || in.gcount() > 0) {
      for (std::streamsize i = 0; i < in.gcount(); ++i)
        hash = (hash ^ static_cast<unsigned char>(chunk[static_cast<std::size_t>(i)])) * 1099511628211u;
    }
    files[entry.path().string()] = {std::filesystem::file_size(entry.path()), hash,
                                    entry.status().permissions()};
  }
  return files;
}

/// Fails for every file of `before` that is gone or changed in `after`.
inline void ExpectUnchanged(const FolderSnapshot& before, const FolderSnapshot& after) {
  for (const auto& [path, bytes] : before) {
    if (!after.count(path)) {
      ADD_FAILURE() << path << " is gone";
    } else if (after.at(path) != bytes) {
      ADD_FAILURE() << path << " changed";
    }
  }
}

/// The bytes a row expects in its output file.
using Expected = std::function<std::string()>;

/// One hostile input and what the user gets.
struct BadInputCase {
  std::string_view name;
  // Makes the input (and whatever stands in the output's way) in the folder.
  std::function<void(const TempDir&)> make;
  std::string input;    // the input's name in the folder
  std::string args;     // operation and options (convert-driver), or argument 2 (vexil)
  int exit_code;
  std::string shown;    // everything printed; {IN} is the input's path, {DIR} the folder
  std::string output;   // the output's name in the folder, "" for none expected
  Expected expected;    // its bytes; null when no such file may exist
  // The size a file of the run may grow to (a multiple of 512 bytes): a full disk; 0 for
  // no limit.
  std::uintmax_t file_size_limit = 0;
  Expected shown_made = nullptr;  // in place of `shown` when set: a screen too large to keep
};

/// What a row expects printed, {IN} and {DIR} still in it.
inline std::string Shown(const BadInputCase& row) { return row.shown_made ? row.shown_made() : row.shown; }

/// `command` run under the row's file-size limit, with the signal of a file grown past
/// it ignored, so that the write fails as on a full disk.
inline std::string UnderLimit(const BadInputCase& row, const std::string& command) {
  if (row.file_size_limit == 0) return command;
  return "trap '' XFSZ; ulimit -f " + std::to_string(row.file_size_limit / 512) + "; exec " + command;
}

/// Writes `bytes` to `name` in the folder.
inline void Write(const TempDir& dir, const std::string& name, std::string_view bytes) {
  WriteFile(dir.File(name), bytes);
}

/// A row's input: `bytes` under `name`.
inline std::function<void(const TempDir&)> Input(std::string name, std::string bytes) {
  return [name, bytes](const TempDir& dir) { Write(dir, name, bytes); };
}

/// The bytes of an earlier good output that a failed run must keep.
inline constexpr std::string_view kEarlierOutput = "earlier good output\r\n";

/// A row's input `bytes` under `name`, beside the earlier good output `output`
/// (kEarlierOutput, with the permission bits 0640).
inline std::function<void(const TempDir&)> InputBeside(std::string name, std::string bytes,
                                                       std::string output) {
  return [name, bytes, output](const TempDir& dir) {
    Write(dir, name, bytes);
    Write(dir, output, kEarlierOutput);
    std::filesystem::permissions(dir.File(output), std::filesystem::perms(0640));
  };
}

/// `bytes` `count` times over.
inline std::string Times(std::string_view bytes, int count) {
  std::string all;
  for (int i = 0; i < count; ++i) all += bytes;
  return all;
}

/// A list of one point with the filter words w1 to w`count`.
inline std::string PointWithWords(int count) {
  std::string list = "P <";
  for (int i = 1; i <= count; ++i) list += "w" + std::to_string(i) + " ";
  return list + ">\r\n46.1 7.6\r\n";
}

/// A row's expected output bytes.
inline Expected Bytes(std::string bytes) {
  return [bytes] { return bytes; };
}

/// Checks the files after the run of `row`: its output holds the expected bytes (or was
/// not made), and nothing else is new in the folder: no temporary file of a writer, no
/// page "$" file of the filter pass.
inline void CheckFiles(const BadInputCase& row, const TempDir& dir, const FolderSnapshot& before) {
  namespace fs = std::filesystem;
  if (!row.output.empty()) {
    const std::string out = dir.File(row.output);
    if (row.expected) {
      ASSERT_TRUE(fs::is_regular_file(out)) << out << " was not written";
      const std::string written = ReadFile(out);
      EXPECT_TRUE(SameBytes(written, row.expected()));
      if (row.output.ends_with("_lk8.wpt")) {
        EXPECT_EQ(Lk8000DroppedLines(written), std::vector<std::string>{}) << "LK8000 drops these";
      }
    } else {
      EXPECT_FALSE(fs::exists(fs::symlink_status(out))) << out << " was created";
    }
  }
  for (const auto& entry : fs::recursive_directory_iterator(dir.path())) {
    const std::string path = entry.path().string();
    if (before.count(path) || path == dir.File(row.output) || fs::is_symlink(entry.symlink_status()))
      continue;
    if (fs::is_directory(entry.symlink_status()) || entry.symlink_status().type() == fs::file_type::fifo)
      continue;
    ADD_FAILURE() << "unexpected file " << path;
  }
}

/// Shows a row by its name.
inline void PrintTo(const BadInputCase& row, std::ostream* os) { *os << row.name; }

}  // namespace vexil::test
