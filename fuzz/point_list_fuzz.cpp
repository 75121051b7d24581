// The text point list: the line reader, the block reader and the page reading loop
// under every operation that reads the list (2, 3, 4 and 5), the window's and the
// console's. The first input bytes also choose the page options, one bit each, so one
// input tries one set of options. Where no line of the input is read as UTF-8, its copy
// in UTF-8 with a byte-order mark gives the same results.
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "console/console_run.h"
#include "convert/geo.h"
#include "convert/htm.h"
#include "convert/lk8000.h"
#include "convert/output_file.h"
#include "convert/ozi.h"
#include "fuzz_checks.h"
#include "support/lk8000_reader_rules.h"
#include "textlib/byte_runs.h"
#include "textlib/cp1251.h"
#include "textlib/errors.h"
#include "textlib/utf8.h"

namespace {

using vexil::fuzz::Fail;
using vexil::fuzz::RunTwice;

vexil::HtmOptions OptionsFrom(std::string_view input) {
  vexil::fuzz::OptionBits bits(input);
  vexil::HtmOptions options;
  for (bool* box : {&options.cRS, &options.cRS2, &options.cFI, &options.CheckBox6,
                    &options.CheckBox7, &options.CheckBox8, &options.CheckBox9, &options.CheckBox10,
                    &options.CheckBox11, &options.CheckBox12, &options.CheckBox13,
                    &options.CheckBox14, &options.CheckBox16, &options.CheckBox17,
                    &options.CheckBox18, &options.CheckBox19, &options.CheckBox20,
                    &options.CheckBox21})
    *box = bits.Next();
  if (bits.Next()) {
    // Vehicle fields with Cyrillic letters and characters that mean something in HTML.
    options.Edit1 = "\xC0" "123\xC2\xC3 \"<&>";
    options.Edit2 = "77";
    options.Edit3 = "99 \xCC\xCD 123456";
  }
  return options;
}

// The filter pass of the page: the first pass's page goes to "p.htm$" and the second pass
// copies it to "p.htm" with the buttons in place of the marker line.
std::string SecondPass(const std::string& first_pass, const vexil::FilterNames& filters) {
  const std::string htm_name = vexil::fuzz::ScratchFolder() + "/p.htm";
  const std::string temporary = vexil::FirstPassName(htm_name);
  {
    vexil::OutputFile out(temporary);
    out.writer().Write(first_pass);
    out.Commit();
  }
  struct Channel : vexil::UserChannel {
    void ShowMessage(std::string_view) override { Fail("the second pass showed a message"); }
  } channel;
  vexil::FilterSecondPass(htm_name, filters, channel);
  std::ifstream page(htm_name, std::ios::binary);
  if (!page) Fail("the second pass wrote no page");
  if (std::filesystem::exists(temporary)) Fail("the second pass left its temporary file");
  for (const auto& entry : std::filesystem::directory_iterator(vexil::fuzz::ScratchFolder()))
    if (entry.path() != htm_name) Fail("a writer left a temporary file");
  const std::string bytes((std::istreambuf_iterator<char>(page)), std::istreambuf_iterator<char>());
  vexil::fuzz::CheckLineEnds(bytes, "a line of the final page does not end with CR LF",
                             vexil::fuzz::LineBytes::kNoCrOrLf);
  return bytes;
}

// LK8000 loads every record written with a name: only a name line without one (a
// filter group alone, in the window's rule) gives a record it drops.
void CheckLk8000Loads(const vexil::fuzz::RunResult& run) {
  for (const std::string& line : vexil::test::Lk8000DroppedLines(run.output))
    if (!line.starts_with("W  ")) Fail("LK8000 drops a record", line);
}

// True when the list reader reads every line of `input` as Windows-1251: it does not
// begin with a byte-order mark, and no line (up to 0x1A, cut at every CR and LF) holds a
// byte of 0x80 or more and is well-formed UTF-8.
bool ReadsAsWindows1251(std::string_view input) {
  input = input.substr(0, input.find('\x1A'));
  if (input.starts_with("\xEF\xBB\xBF")) return false;
  for (;;) {
    const std::size_t end = input.find_first_of("\r\n");
    const std::string_view line = input.substr(0, end);
    if (vexil::FindHighByte(line) != line.size() && vexil::IsWellFormedUtf8(line)) return false;
    if (end == std::string_view::npos) return true;
    input.remove_prefix(end + 1);
  }
}

// Runs `operation` on the input and, where it reads as Windows-1251, on its copy in UTF-8
// with a byte-order mark: both give the same output, reports and failure.
void RunWithUtf8Copy(std::string_view input, const vexil::fuzz::Operation& operation) {
  const vexil::fuzz::RunResult ansi = RunTwice(input, operation);
  if (!ReadsAsWindows1251(input)) return;
  const vexil::fuzz::RunResult utf8 = RunTwice("\xEF\xBB\xBF" + vexil::AnsiToUtf8(input), operation);
  if (utf8.output != ansi.output || utf8.reports != ansi.reports || utf8.failure != ansi.failure)
    Fail("the list in UTF-8 reads other than in Windows-1251", input);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view input(reinterpret_cast<const char*>(data), size);

  RunWithUtf8Copy(input, [](vexil::LineReader& in, vexil::LineWriter& out, vexil::UserChannel& channel) {
    vexil::cvTxtToXCTrack(in, out, channel);
  });
  RunWithUtf8Copy(input, [](vexil::LineReader& in, vexil::LineWriter& out, vexil::UserChannel& channel) {
    vexil::cvTxtToNavitel(in, out, channel);
  });
  CheckLk8000Loads(RunTwice(input, [](vexil::LineReader& in, vexil::LineWriter& out, vexil::UserChannel& channel) {
    vexil::cvTxtToLK8000(in, out, channel);
  }));

  // The console's operations: the same readers with the console's names and page.
  RunTwice(input, [](vexil::LineReader& in, vexil::LineWriter& out, vexil::UserChannel& channel) {
    vexil::cvTxtToXCTrack(in, out, channel, vexil::ConsoleXCTrackName);
  });
  RunTwice(input, [](vexil::LineReader& in, vexil::LineWriter& out, vexil::UserChannel& channel) {
    vexil::cvTxtToNavitel(in, out, channel, vexil::ConsoleOziText, vexil::ConsoleOziText);
  });
  CheckLk8000Loads(RunTwice(input, [](vexil::LineReader& in, vexil::LineWriter& out, vexil::UserChannel& channel) {
    vexil::cvTxtToLK8000(in, out, channel, vexil::ConsoleLk8000Name);
  }));
  RunWithUtf8Copy(input, [](vexil::LineReader& in, vexil::LineWriter& out, vexil::UserChannel&) {
    vexil::ConsoleTxtToHtm(in, out, "p");
  });

  const vexil::HtmOptions options = OptionsFrom(input);
  vexil::FilterNames filters;
  const vexil::fuzz::RunResult page =
      RunTwice(input, [&](vexil::LineReader& in, vexil::LineWriter& out, vexil::UserChannel&) {
        filters = vexil::FilterNames();
        vexil::cvTxtToHtm(in, out, "/fuzz/p.txt", options, filters);
      });
  if (options.cFI && page.failure.empty()) {
    const std::string final_page = SecondPass(page.output, filters);
    if (final_page != SecondPass(page.output, filters)) Fail("two second passes differ");
  }
  return 0;
}
