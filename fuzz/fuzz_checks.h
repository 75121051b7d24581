// fuzz/fuzz_checks.h: what must hold for every input, checked by every target.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "convert/convert_file.h"
#include "convert/text_file.h"

namespace vexil::fuzz {

/// Aborts with `what` (and `detail`, shown as escaped bytes) on stderr.
[[noreturn]] void Fail(const char* what, std::string_view detail = {});

/// What may stand inside a written line.
enum class LineBytes {
  kNoCr,          ///< no CR: the lines come from lines read, which never hold one
  kNoCrOrLf,      ///< no LF either: lines read with an LF alone as a line end
  kCrFromUtf8,    ///< a CR too: UTF-8 readers decode the overlong form C0 8D to it
};

/// Fails unless `text` is empty or ends with CR LF and (with `inside` kNoCr) every CR
/// in it starts a CR LF (with kNoCrOrLf also every LF ends one): every line went
/// through the writer, which ends each with CR LF.
void CheckLineEnds(std::string_view text, const char* what, LineBytes inside = LineBytes::kNoCr);

/// What one run of an operation gave: its output, the messages and report lines it sent
/// to the user, and the failure that ended it ("" when it ran to its end).
struct RunResult {
  std::string output;
  std::string reports;
  std::string failure;
};

/// One operation on a point list or export: reads `in`, writes `out`, tells `channel`.
using Operation = std::function<void(LineReader& in, LineWriter& out, UserChannel& channel)>;

/// Runs `operation` twice on `input` (read by `line_ends`) into memory: both runs must
/// give identical results, the output and the report lines must keep the line-end rule,
/// and a conversion or range error is the only failure allowed (any other exception
/// escapes and ends the fuzzer).
RunResult RunTwice(std::string_view input, const Operation& operation,
                   LineBytes inside = LineBytes::kNoCrOrLf, LineEnds line_ends = LineEnds::kCrOrLf);

/// Reads bits off the front of the input to choose options; gives 0 past its end.
class OptionBits {
 public:
  explicit OptionBits(std::string_view input) : input_(input) {}
  /// The next bit.
  bool Next();

 private:
  std::string_view input_;
  std::size_t bit_ = 0;
};

/// A folder of this process for targets that must go through files; made on first use
/// (in /dev/shm when there is one) and removed when the process ends.
const std::string& ScratchFolder();

}  // namespace vexil::fuzz
