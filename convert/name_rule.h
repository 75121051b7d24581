// convert/name_rule.h: how a writer turns a point's name line into the name it writes.
// The window's engine and the console differ only in this rule.
#pragma once

#include <string>
#include <string_view>

namespace vexil {

/// Turns a name line as read (untrimmed, filter group included) into the written name.
using NameRule = std::string (*)(std::string_view name_line);

}  // namespace vexil
