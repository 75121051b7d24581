// convert/convert_file.cpp: the operation table, output names and the frame of a run.
#include "convert/convert_file.h"

#include <cstdio>

#include "convert/file_names.h"
#include "convert/geo.h"
#include "convert/gpx.h"
#include "convert/htm.h"
#include "convert/lk8000.h"
#include "convert/output_file.h"
#include "convert/ozi.h"
#include "convert/run_files.h"
#include "convert/text_file.h"
#include "textlib/cp1251.h"
#include "textlib/errors.h"

namespace vexil {

void UserChannel::ReportLine(std::string_view bytes) {
  std::fwrite(bytes.data(), 1, bytes.size(), stdout);
  std::fputs("\r\n", stdout);
  std::fflush(stdout);
}

std::string NoFileMessage() { return Utf8ToAnsi("Нет файла "); }

namespace {

// Rows in the window's run order. Operations 2 to 5 read the text point list.
constexpr OperationRow kOperations[] = {
    {kXCTrackToTxt, "", ".txt", ".WPT", true,
     [](const OperationRun& run) { cvXCTrackToTxt(run.in, run.out); }},
    {kNavitelGpxToTxt, "_nav", ".txt", ".GPX", false,
     [](const OperationRun& run) { cvNavitelGpxToTxt(run.in, run.out, run.channel); }},
    {kTxtToXCTrack, "", ".wpt", ".TXT", true,
     [](const OperationRun& run) { cvTxtToXCTrack(run.in, run.out, run.channel); }},
    {kTxtToNavitel, "_nav", ".wpt", ".TXT", true,
     [](const OperationRun& run) { cvTxtToNavitel(run.in, run.out, run.channel); }},
    {kTxtToHtm, "", ".htm", ".TXT", true,
     [](const OperationRun& run) {
       cvTxtToHtm(run.in, run.out, run.source_file_name, run.options, run.filters);
     }},
    {kTxtToLK8000, "_lk8", ".wpt", ".TXT", true,
     [](const OperationRun& run) { cvTxtToLK8000(run.in, run.out, run.channel); }},
};

}  // namespace

std::span<const OperationRow> Operations() { return kOperations; }

const OperationRow* FindOperation(int op) {
  for (const OperationRow& row : kOperations)
    if (row.number == op) return &row;
  return nullptr;
}

std::string OutputName(std::string_view source, int op) {
  const OperationRow* row = FindOperation(op);
  if (!row) throw RangeError("no operation " + std::to_string(op));
  std::string suffix_and_extension(row->suffix);
  suffix_and_extension += row->extension;
  return ReplaceExtension(source, suffix_and_extension);
}

void ConvertFile(int op, const std::string& source_file_name, const HtmOptions& options,
                 UserChannel& channel) {
  const std::string htm_name = OutputName(source_file_name, op);
  const bool filter_pass = op == kTxtToHtm && options.cFI;
  const std::string out_name = filter_pass ? htm_name + "$" : htm_name;

  // The GPX scan keeps an LF alone inside its line: a pretty-printed export is one text.
  std::unique_ptr<LineReader> in = LineReader::Open(
      source_file_name, op == kNavitelGpxToTxt ? LineEnds::kCrOnly : LineEnds::kCrOrLf);
  if (!in) {
    channel.ShowMessage(NoFileMessage() + Utf8ToAnsi(source_file_name));
    return;
  }
  // Both files close on every way out: the reader and the output close themselves
  // when a failure unwinds past them, and the output then removes what it wrote, so
  // the output takes its name only from a run that ends without failure.
  OutputFile out(out_name, in->identity());
  FilterNames filters;
  FindOperation(op)->convert({*in, out.writer(), channel, source_file_name, options, filters});
  const FileIdentity input = in->identity();
  in->Close();
  // The first pass's page is the run's own file up to the end of the second pass: held
  // before it takes its name, so that an interruption at any point removes it (an
  // earlier file of that name, which this run replaces and deletes, goes with it).
  RemovedIfInterrupted first_pass;
  if (filter_pass) first_pass.Hold(out_name);
  out.Commit();
  // With a list named "NAME.htm" the final page would be the list itself.
  if (filter_pass) FilterSecondPass(htm_name, filters, channel, input);
}

}  // namespace vexil
