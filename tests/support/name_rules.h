// tests/support/name_rules.h: a name and text rule for the tests of the routines that
// take one, so that a field shows the line exactly as the writer got it.
#pragma once

#include <string>
#include <string_view>

namespace vexil::test {

/// `line` in square brackets, as it stands.
inline std::string BracketName(std::string_view line) {
  std::string name = "[";
  name += line;
  name += ']';
  return name;
}

}  // namespace vexil::test
