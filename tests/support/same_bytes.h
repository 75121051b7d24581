// tests/support/same_bytes.h: byte-for-byte comparisons of large texts whose failure
// shows only where they part, never the whole texts.
#pragma once

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

namespace vexil::test {

/// Where `actual` first differs from `expected`: the byte (counted from 0), its line
/// (counted from 1), and up to 60 bytes of each from shortly before that place within
/// its line, escaped.
inline std::string FirstDifference(std::string_view actual, std::string_view expected) {
  const std::size_t common = std::min(actual.size(), expected.size());
  std::size_t at = 0, line = 1, line_start = 0;
  for (; at < common && actual[at] == expected[at]; ++at) {
    if (actual[at] == '\n') ++line, line_start = at + 1;
  }
  const std::size_t from = std::max(line_start, at > 20 ? at - 20 : 0);
  const auto excerpt = [from](std::string_view text) {
    return testing::PrintToString(std::string(text.substr(from, 60)));
  };
  return "byte " + std::to_string(at) + " (line " + std::to_string(line) + "): " + excerpt(actual) +
         " instead of " + excerpt(expected);
}

/// Equal bytes, or the sizes and the first place where they differ.
inline testing::AssertionResult SameBytes(std::string_view actual, std::string_view expected) {
  if (actual == expected) return testing::AssertionSuccess();
  return testing::AssertionFailure() << "sizes " << actual.size() << " and " << expected.size()
                                     << ", first difference at " << FirstDifference(actual, expected);
}

/// Equal lines, or their counts and the first line that differs (counted from 1), shown
/// as SameBytes shows a text.
inline testing::AssertionResult SameLines(const std::vector<std::string>& actual,
                                          const std::vector<std::string>& expected) {
  if (actual == expected) return testing::AssertionSuccess();
  std::size_t at = 0;
  while (at < actual.size() && at < expected.size() && actual[at] == expected[at]) ++at;
  const std::string_view actual_line = at < actual.size() ? std::string_view(actual[at]) : "(none)";
  const std::string_view expected_line = at < expected.size() ? std::string_view(expected[at]) : "(none)";
  return testing::AssertionFailure() << actual.size() << " and " << expected.size() << " lines, line "
                                     << at + 1 << " differs: sizes " << actual_line.size() << " and "
                                     << expected_line.size() << ", first difference at "
                                     << FirstDifference(actual_line, expected_line);
}

}  // namespace vexil::test
