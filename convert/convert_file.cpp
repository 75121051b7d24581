// convert/convert_file.cpp: the operation table, output names and the frame of a run.
#include "convert/convert_file.h"

#include <cstdio>

#include "convert/geo.h"
#include "convert/gpx.h"
#include "convert/htm.h"
#include "convert/lk8000.h"
#include "convert/ozi.h"
#include "convert/text_file.h"
#include "textlib/errors.h"
#include "textlib/utf8.h"

namespace vexil {

void UserChannel::ReportLine(std::string_view bytes) {
  std::fwrite(bytes.data(), 1, bytes.size(), stdout);
  std::fputs("\r\n", stdout);
  std::fflush(stdout);
}

std::string NoFileMessage() { return Utf8ToAnsi("Нет файла "); }

std::string OutputName(std::string_view source, int op) {
  std::string_view extension, suffix;
  switch (op) {
    case kXCTrackToTxt: extension = ".txt"; break;
    case kTxtToXCTrack: extension = ".wpt"; break;
    case kTxtToNavitel: extension = ".wpt"; suffix = "_nav"; break;
    case kTxtToHtm: extension = ".htm"; break;
    case kTxtToLK8000: extension = ".wpt"; suffix = "_lk8"; break;
    case kNavitelGpxToTxt: extension = ".txt"; suffix = "_nav"; break;
    default: throw RangeError("no operation " + std::to_string(op));
  }
  const std::size_t last = source.find_last_of(".\\/:");
  std::string name(source.substr(0, last != std::string_view::npos && source[last] == '.'
                                        ? last
                                        : source.size()));
  name += suffix;
  name += extension;
  return name;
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
  // Both files close on every way out: the reader and the writer close themselves
  // when a failure unwinds past them, and the output keeps what was written.
  std::unique_ptr<LineWriter> out = LineWriter::Create(out_name, in->identity());
  FilterNames filters;
  switch (op) {
    case kXCTrackToTxt: cvXCTrackToTxt(*in, *out); break;
    case kTxtToXCTrack: cvTxtToXCTrack(*in, *out, channel); break;
    case kTxtToNavitel: cvTxtToNavitel(*in, *out); break;
    case kTxtToHtm: cvTxtToHtm(*in, *out, source_file_name, options, filters); break;
    case kTxtToLK8000: cvTxtToLK8000(*in, *out); break;
    case kNavitelGpxToTxt: cvNavitelGpxToTxt(*in, *out); break;
  }
  const FileIdentity input = in->identity();
  in->Close();
  out->Close();
  // With a list named "NAME.htm" the final page would be the list itself.
  if (filter_pass) FilterSecondPass(htm_name, filters, channel, input);
}

}  // namespace vexil
