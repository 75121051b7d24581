// convert/convert_file.cpp: the operation table, output names and the frame of a run.
#include "convert/convert_file.h"

#include "convert/file_names.h"
#include "convert/geo.h"
#include "convert/gpx.h"
#include "convert/htm.h"
#include "convert/htm_filters.h"
#include "convert/lk8000.h"
#include "convert/output_file.h"
#include "convert/ozi.h"
#include "convert/run_files.h"
#include "convert/text_file.h"
#include "textlib/cp1251.h"
#include "textlib/errors.h"

namespace vexil {

namespace {

// The filter bar's buttons are known only at the end of the page: with the filter
// option the page goes first to its FirstPassName, and the second pass puts them in.
constexpr SecondPassRule kFilterPass = {&HtmOptions::cFI, FilterSecondPass};

// Rows in the window's run order. Operations 2 to 5 read the text point list.
constexpr OperationRow kOperations[] = {
    {kXCTrackToTxt, "", ".txt", ".WPT", true, LineEnds::kCrOrLf,
     [](const OperationRun& run) { cvXCTrackToTxt(run.in, run.out); }},
    // The GPX scan keeps an LF alone inside its line: a pretty-printed export is one text.
    {kNavitelGpxToTxt, "_nav", ".txt", ".GPX", false, LineEnds::kCrOnly,
     [](const OperationRun& run) { cvNavitelGpxToTxt(run.in, run.out, run.channel); }},
    {kTxtToXCTrack, "", ".wpt", ".TXT", true, LineEnds::kCrOrLf,
     [](const OperationRun& run) { cvTxtToXCTrack(run.in, run.out, run.channel); }},
    {kTxtToNavitel, "_nav", ".wpt", ".TXT", true, LineEnds::kCrOrLf,
     [](const OperationRun& run) { cvTxtToNavitel(run.in, run.out, run.channel); }},
    {kTxtToHtm, "", ".htm", ".TXT", true, LineEnds::kCrOrLf,
     [](const OperationRun& run) {
       cvTxtToHtm(run.in, run.out, run.source_file_name, run.options, run.filters);
     },
     &kFilterPass},
    {kTxtToLK8000, "_lk8", ".wpt", ".TXT", true, LineEnds::kCrOrLf,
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
  const std::string final_name = OutputName(source_file_name, op);
  const OperationRow& row = *FindOperation(op);
  const bool two_passes = row.second_pass != nullptr && options.*row.second_pass->option;
  const std::string out_name = two_passes ? FirstPassName(final_name) : final_name;

  std::unique_ptr<LineReader> in = LineReader::Open(source_file_name, row.input_line_ends);
  if (!in) {
    channel.ShowMessage(NoFileMessage() + Utf8ToAnsi(source_file_name));
    return;
  }
  // Both files close on every way out: the reader and the output close themselves
  // when a failure unwinds past them, and the output then removes what it wrote, so
  // the output takes its name only from a run that ends without failure.
  OutputFile out(out_name, in->identity());
  FilterNames filters;
  row.convert({*in, out.writer(), channel, source_file_name, options, filters});
  const FileIdentity input = in->identity();
  in->Close();
  // The first pass's page is the run's own file up to the end of the second pass: held
  // before it takes its name, so that an interruption at any point removes it (an
  // earlier file of that name, which this run replaces and deletes, goes with it).
  RemovedIfInterrupted first_pass;
  if (two_passes) first_pass.Hold(out_name);
  out.Commit();
  // The second pass refuses the input too: with a list named "NAME.htm" the final page
  // would be the list itself.
  if (two_passes) row.second_pass->finish(final_name, filters, channel, input);
}

}  // namespace vexil
