// convert/lk8000.cpp: operation 5, the LK8000 waypoint file.
#include "convert/lk8000.h"

#include "convert/filter_group.h"
#include "convert/translit.h"
#include "textlib/ud_lib.h"

namespace vexil {

std::string Lk8000Name(std::string_view name_line) {
  std::string name = StripFilter(name_line);
  ReplaceAll(name, " ", "_");
  return name;
}

void Lk8000Line(std::string_view name, const CoordTexts& coords, std::string_view comment,
                std::string& line) {
  line = "W ";
  AppendTranslitRu(line, name);
  line += " A ";
  line += coords.lat;
  line += '\xBA';  // 0xBA after the latitude
  line += "N ";
  line += coords.lon;
  line += '\xBA';  // 0xBA after the longitude
  line += "E 27-MAR-62 00:00:00 0.000000 ";  // fixed date, time and altitude
  AppendTranslitRu(line, TrimView(comment));  // the same as trimming the transliteration
}

void cvTxtToLK8000(LineReader& in, LineWriter& out, NameRule name_rule) {
  out.WriteLine("G  WGS 84");
  out.WriteLine("U  1");
  BlockReader blocks(in);
  WaypointBlock block;
  std::string line;
  while (blocks.Next(block)) {
    Lk8000Line(name_rule(block.name_line), SplitCoordLineTrimmed(block.coord_line), block.comment,
               line);
    out.WriteLine(line);
  }
}

}  // namespace vexil
