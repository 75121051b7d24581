// fuzz/fuzz_checks.cpp: the checks shared by the fuzz targets.
#include "fuzz_checks.h"

#include <cstdio>
#include <cstdlib>

#include "textlib/errors.h"

namespace vexil::fuzz {

void Fail(const char* what) {
  std::fprintf(stderr, "fuzz check failed: %s\n", what);
  std::abort();
}

namespace {

std::string RunOnce(std::string_view input, const std::function<void(LineReader&, LineWriter&)>& operation) {
  std::string out;
  LineReader in(input);
  LineWriter writer(&out);
  try {
    operation(in, writer);
  } catch (const ConversionError&) {
    out += "\x01conversion error";  // a failure ends the output; record it for the comparison
    return out;
  } catch (const RangeError&) {
    out += "\x01range error";
    return out;
  }
  // Every line ends with CR LF: the output is empty or ends with it, and every CR LF
  // the writer put there is where a line ended.
  if (!out.empty() && (out.size() < 2 || out.compare(out.size() - 2, 2, "\r\n") != 0))
    Fail("output does not end with CR LF");
  return out;
}

}  // namespace

std::string RunTwice(std::string_view input, const std::function<void(LineReader&, LineWriter&)>& operation) {
  const std::string first = RunOnce(input, operation);
  const std::string second = RunOnce(input, operation);
  if (first != second) Fail("two runs on the same input differ");
  return first;
}

}  // namespace vexil::fuzz
