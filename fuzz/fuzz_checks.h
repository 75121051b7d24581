// fuzz/fuzz_checks.h: what must hold for every input, checked by every target.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "convert/text_file.h"

namespace vexil::fuzz {

/// Aborts with `what` on stderr.
[[noreturn]] void Fail(const char* what);

/// Runs `operation` twice on `input` into memory: both outputs must be identical, every
/// line must end with CR LF, and a conversion or range error is the only failure allowed.
/// Returns the output.
std::string RunTwice(std::string_view input,
                     const std::function<void(LineReader&, LineWriter&)>& operation);

}  // namespace vexil::fuzz
