// fuzz/fuzz_checks.cpp: the checks shared by the fuzz targets.
#include "fuzz_checks.h"

#include <stdlib.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>

#include "support/recording_channel.h"
#include "textlib/errors.h"

namespace vexil::fuzz {

// Shows at most the first 400 bytes of `detail`: printable ASCII as it is, and every other byte,
// and the backslash too, as \xHH. A CR, for example, shows as \x0D, so an escape can never be
// mistaken for text.
void Fail(const char* what, std::string_view detail) {
  std::fprintf(stderr, "fuzz check failed: %s\n", what);
  if (!detail.empty()) {
    std::string shown;
    for (const unsigned char c : detail.substr(0, 400)) {
      char hex[8];
      if (c >= 0x20 && c < 0x7F && c != '\\') {
        shown += static_cast<char>(c);
      } else {
        std::snprintf(hex, sizeof hex, "\\x%02X", c);
        shown += hex;
      }
    }
    std::fprintf(stderr, "  %s\n", shown.c_str());
  }
  std::abort();
}

void CheckLineEnds(std::string_view text, const char* what, LineBytes inside) {
  if (text.empty()) return;
  // A text shorter than two bytes, or one whose last two bytes are not CR LF, fails whatever
  // `inside` allows.
  if (text.size() < 2 || text.substr(text.size() - 2) != "\r\n") Fail(what, text);
  // With kCrFromUtf8, a lone CR or LF may stand inside a line, so only the final line end is
  // checked.
  if (inside == LineBytes::kCrFromUtf8) return;
  // Each CR must be followed by an LF; the detail starts up to 40 bytes before the stray CR to
  // show what led to it.
  for (std::size_t cr = text.find('\r'); cr != std::string_view::npos; cr = text.find('\r', cr + 1))
    if (cr + 1 >= text.size() || text[cr + 1] != '\n') Fail(what, text.substr(cr > 40 ? cr - 40 : 0));
  if (inside != LineBytes::kNoCrOrLf) return;
  // Each LF must follow a CR; the check lf == 0 catches an LF at the very start.
  for (std::size_t lf = text.find('\n'); lf != std::string_view::npos; lf = text.find('\n', lf + 1))
    if (lf == 0 || text[lf - 1] != '\r') Fail(what, text.substr(lf > 40 ? lf - 40 : 0));
}

namespace {

RunResult RunOnce(std::string_view input, const Operation& operation, LineBytes inside,
                  LineEnds line_ends) {
  RunResult result;
  // Each run builds its own reader, writer and channel, so the second run starts from nothing the
  // first one left behind.
  LineReader in(input, line_ends);
  LineWriter writer(&result.output);
  test::RecordingChannel channel;
  try {
    operation(in, writer, channel);
  } catch (const ConversionError& e) {
    result.failure = e.what();
  } catch (const RangeError& e) {
    result.failure = e.what();
  }
  // A failure may end the output in the middle of a line: only the lines written
  // before it are checked then.
  if (result.failure.empty()) {
    CheckLineEnds(result.output, "an output line does not end with CR LF", inside);
  } else if (const std::size_t end = result.output.rfind("\r\n"); end != std::string::npos) {
    CheckLineEnds(std::string_view(result.output).substr(0, end + 2),
                  "an output line does not end with CR LF", inside);
  }
  // Each report is one line: the channel shows it with a line end of its own.
  for (const std::string& report : channel.reports)
    if (report.find('\r') != std::string::npos) Fail("a report line holds a CR", report);
  result.reports = std::move(channel.text);
  return result;
}

}  // namespace

RunResult RunTwice(std::string_view input, const Operation& operation, LineBytes inside,
                   LineEnds line_ends) {
  const RunResult first = RunOnce(input, operation, inside, line_ends);
  const RunResult second = RunOnce(input, operation, inside, line_ends);
  // The output, the reports and the failure text must each match byte for byte.
  if (first.output != second.output) Fail("two runs on the same input wrote different outputs");
  if (first.reports != second.reports) Fail("two runs on the same input reported differently");
  if (first.failure != second.failure) Fail("two runs on the same input failed differently");
  return first;
}

bool OptionBits::Next() {
  // Bits are taken low bit first within each byte: bit 9 is bit 1 of byte 1. Past the input, false
  // comes back but the count still advances.
  const std::size_t byte = bit_ / 8;
  const bool bit = byte < input_.size() && ((static_cast<unsigned char>(input_[byte]) >> (bit_ % 8)) & 1);
  ++bit_;
  return bit;
}

const std::string& ScratchFolder() {
  // Never destroyed, so that the removal at exit still finds the name.
  static const std::string* const folder = [] {
    auto* name = new std::string(std::filesystem::is_directory("/dev/shm") ? "/dev/shm" : "/tmp");
    *name += "/vexil-fuzz-XXXXXX";
    // mkdtemp fills in the XXXXXX in place, so it writes through name->data().
    if (::mkdtemp(name->data()) == nullptr) Fail("cannot make a scratch folder");
    return name;
  }();
  static const bool removed_at_exit = [] {
    // The handler is registered once, after the folder exists, and reads the never-deleted name at
    // exit.
    std::atexit([] { std::filesystem::remove_all(*folder); });
    return true;
  }();
  (void)removed_at_exit;
  return *folder;
}

}  // namespace vexil::fuzz
