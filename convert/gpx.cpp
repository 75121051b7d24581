// convert/gpx.cpp: operation 15, the Navitel Navigator GPX export.
//
// The working text of a line is a cursor that only moves forward. Every mark has its
// own finder that remembers where it last found the mark (or that it is not left in
// the line), so each search goes over each byte of the line at most once per mark and
// a line with a million points takes time proportional to its length.
#include "convert/gpx.h"

#include <string>

#include "textlib/utf8.h"

namespace vexil {
namespace {

constexpr std::string_view kLatMark = "lat=\"";
constexpr std::string_view kLonMark = "lon=\"";
constexpr std::string_view kQuote = "\"";
constexpr std::string_view kNameStart = "<name>";
constexpr std::string_view kNameEnd = "</name>";
constexpr std::string_view kDescStart = "<desc>";
constexpr std::string_view kDescEnd = "</desc>";
constexpr std::size_t kNone = std::string_view::npos;

// The first occurrence of one mark at or after a position; positions asked for never
// decrease.
class MarkFinder {
 public:
  MarkFinder(std::string_view line, std::string_view mark) : line_(line), mark_(mark) {}
  std::size_t Find(std::size_t from) {
    if (!known_ || (found_ != kNone && found_ < from)) {
      found_ = line_.find(mark_, from);
      known_ = true;
    }
    return found_;
  }
  std::size_t size() const { return mark_.size(); }

 private:
  std::string_view line_;
  std::string_view mark_;
  std::size_t found_ = kNone;
  bool known_ = false;
};

class LineScan {
 public:
  explicit LineScan(std::string_view line)
      : line_(line), lat_(line, kLatMark), lon_(line, kLonMark), quote_(line, kQuote),
        name_start_(line, kNameStart), name_end_(line, kNameEnd), desc_start_(line, kDescStart),
        desc_end_(line, kDescEnd) {}

  void Run(LineWriter& out) {
    std::string coord_line;
    while (lat_.Find(pos_) != kNone) {
      CutThrough(lat_);
      coord_line = TextUpTo(quote_);
      coord_line += ' ';
      // No longitude mark left: the longitude is empty and the cursor stays.
      if (CutThrough(lon_)) coord_line += TextUpTo(quote_);
      // No name start left: the name is empty and the cursor stays.
      const std::string_view name = CutThrough(name_start_) ? TextUpTo(name_end_) : std::string_view{};
      std::string_view desc;
      const std::size_t desc_at = desc_start_.Find(pos_);
      const std::size_t next_lat = lat_.Find(pos_);
      if (desc_at != kNone && (next_lat == kNone || next_lat > desc_at)) {
        CutThrough(desc_start_);
        desc = TextUpTo(desc_end_);
      }
      out.WriteLine(Utf8ToAnsi(name));
      out.WriteLine(Utf8ToAnsi(coord_line));
      if (!desc.empty()) out.WriteLine(Utf8ToAnsi(desc));
      out.WriteLine("");
    }
  }

 private:
  // Moves the cursor past the next occurrence of the mark; false when there is none.
  bool CutThrough(MarkFinder& mark) {
    const std::size_t at = mark.Find(pos_);
    if (at == kNone) return false;
    pos_ = at + mark.size();
    return true;
  }
  // The text from the cursor to the next occurrence of the mark; empty without one.
  std::string_view TextUpTo(MarkFinder& mark) {
    const std::size_t at = mark.Find(pos_);
    return at == kNone ? std::string_view{} : line_.substr(pos_, at - pos_);
  }

  std::string_view line_;
  std::size_t pos_ = 0;
  MarkFinder lat_, lon_, quote_, name_start_, name_end_, desc_start_, desc_end_;
};

}  // namespace

void ScanGpxLine(std::string_view line, LineWriter& out) { LineScan(line).Run(out); }

void cvNavitelGpxToTxt(LineReader& in, LineWriter& out) {
  std::string line;
  do {
    in.ReadLine(line);
    ScanGpxLine(line, out);
  } while (!in.AtEnd());
}

}  // namespace vexil
