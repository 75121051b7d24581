// convert/filter_group.h: the filter group of a name line: the text from its first "<"
// to its first ">", both included, when that ">" follows that "<". Only this first
// group counts; the words inside it are the point's filter words on the HTM page.
#pragma once

#include <string>
#include <string_view>

namespace vexil {

/// `s` without its first group from "<" to ">" (when ">" follows "<"), trimmed.
std::string StripFilter(std::string_view s);

/// The text inside the first group from "<" to ">" of `s`, trimmed; empty without one.
std::string ExtractFilter(std::string_view s);

}  // namespace vexil
