// convert/ozi.cpp: operation 3, the Navitel Navigator waypoint file.
#include "convert/ozi.h"

#include "convert/filter_group.h"
#include "convert/point_coords.h"
#include "textlib/byte_runs.h"

namespace vexil {
namespace {

// The record of one point from its final name, coordinate texts and comment.
void PutOziRecord(LineWriter& out, std::string_view name, const CoordTexts& coords,
                  std::string_view comment) {
  out.Put("-1,",  // number: the reader numbers the point
          name, ",", coords.lat, ",", coords.lon,
          ", , 0, 1, 3, 0, 65535,",  // no date, symbol, status, display, colours
          comment,
          ", 0, 0, 0.00000, -777",  // pointer, Garmin display, proximity, no altitude
          kLineEnd);
}

}  // namespace

void WriteOziHeader(LineWriter& out) {
  out.WriteLine("OziExplorer Waypoint File Version 1.0");
  out.WriteLine("WGS 84");
  out.WriteLine("Reserved 2");
  out.WriteLine("Reserved 3");
}

std::string OziComment(std::string_view comment) {
  // Commas to blanks, then every run of blanks to one blank (what replacing "  " by " "
  // until none is left gives), in one pass.
  std::string text(comment);
  FoldRuns(text, [](char c) { return c == ' ' || c == ','; }, ' ');
  return text;
}

std::string OziName(std::string_view name_line) {
  // A comma in a name would split the record, so the name is cleaned as a comment is.
  return OziComment(StripFilter(name_line));
}

void cvTxtToNavitel(LineReader& in, LineWriter& out, UserChannel& channel, NameRule name_rule,
                    CommentRule comment_rule) {
  WriteOziHeader(out);
  BlockReader blocks(in);
  WaypointBlock block;
  PointCoords coords;
  while (blocks.Next(block)) {
    if (!ReadPointCoords(block, channel, coords)) continue;
    PutOziRecord(out, name_rule(block.name_line), coords.texts, comment_rule(block.comment));
  }
}

}  // namespace vexil
