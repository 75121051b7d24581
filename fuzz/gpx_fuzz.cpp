// Operation 15: the scan of a Navitel Navigator GPX export for its marks, any bytes.
// Nothing may fail: the scan validates nothing. The scan reads the file in pieces; it
// must give what a plain reference gives that holds the whole text in one string, also
// when the pieces are a few bytes long. Each point takes at least the five bytes of its
// latitude mark and writes at most four lines.
#include <algorithm>
#include <cstdint>
#include <string>

#include "convert/gpx.h"
#include "fuzz_checks.h"
#include "textlib/cp1251.h"

namespace {

constexpr std::size_t kNone = std::string_view::npos;

bool IsNameByte(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' ||
         c == '-' || c == '.' || c == ':';
}

// The scan over the whole text at once, searched afresh for every mark.
class Reference {
 public:
  explicit Reference(std::string_view input) : text_(input.substr(0, input.find('\x1A'))) {}

  std::string Run() {
    std::string out;
    while (Find("lat=\"", true) != kNone) {
      Cut("lat=\"", true);
      std::string coords = UpTo("\"");
      coords += ' ';
      if (Cut("lon=\"", true)) coords += UpTo("\"");
      std::string name = Cut("<name>") ? UpTo("</name>") : std::string();
      std::string desc;
      const std::size_t desc_at = Find("<desc>"), next = Find("lat=\"", true);
      if (desc_at != kNone && (next == kNone || next > desc_at)) {
        Cut("<desc>");
        desc = UpTo("</desc>");
      }
      vexil::DecodeXmlText(name);
      vexil::DecodeXmlText(desc);
      out += vexil::Utf8ToAnsi(name) + "\r\n" + vexil::Utf8ToAnsi(coords) + "\r\n";
      if (!desc.empty()) out += vexil::Utf8ToAnsi(desc) + "\r\n";
      out += "\r\n";
    }
    return out;
  }

 private:
  std::size_t Find(std::string_view mark, bool attribute = false) const {
    for (std::size_t at = text_.find(mark, pos_); at != kNone; at = text_.find(mark, at + 1))
      if (!attribute || at == 0 || !IsNameByte(text_[at - 1])) return at;
    return kNone;
  }
  bool Cut(std::string_view mark, bool attribute = false) {
    const std::size_t at = Find(mark, attribute);
    if (at == kNone) return false;
    pos_ = at + mark.size();
    return true;
  }
  // The text up to the mark, each line end as one blank.
  std::string UpTo(std::string_view mark) const {
    const std::size_t at = Find(mark);
    if (at == kNone) return {};
    std::string text;
    for (std::size_t i = pos_; i < at; ++i) {
      if (text_[i] == '\r' && i + 1 < at && text_[i + 1] == '\n') continue;
      text += text_[i] == '\r' || text_[i] == '\n' ? ' ' : text_[i];
    }
    return text;
  }

  std::string_view text_;
  std::size_t pos_ = 0;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view input(reinterpret_cast<const char*>(data), size);
  const vexil::fuzz::RunResult result =
      vexil::fuzz::RunTwice(input, [](vexil::LineReader& in, vexil::LineWriter& out, vexil::UserChannel&) {
        vexil::cvNavitelGpxToTxt(in, out);
      }, vexil::fuzz::LineBytes::kCrFromUtf8, vexil::LineEnds::kCrOnly);
  if (!result.failure.empty()) vexil::fuzz::Fail("the scan failed", result.failure);
  if (!result.reports.empty()) vexil::fuzz::Fail("the scan told the user something", result.reports);
  if (result.output != Reference(input).Run()) vexil::fuzz::Fail("the scan differs from the reference", result.output);
  // Pieces of 1 to 13 bytes: marks, line ends and entities straddle them.
  vexil::LineReader in(input);
  std::string small;
  vexil::LineWriter out(&small);
  vexil::ScanGpx(in, out, 1 + size % 13);
  if (small != result.output) vexil::fuzz::Fail("the scan in small pieces differs", small);
  // At most four lines per latitude mark: name, coordinates, description, empty line.
  // A name or description may also hold a CR LF of its own, from a character reference
  // or from the overlong UTF-8 form of a CR, which ends with the byte 0x8D; only without
  // either does each CR LF end a line.
  std::size_t marks = 0;
  for (std::size_t at = input.find("lat=\""); at != std::string_view::npos; at = input.find("lat=\"", at + 1))
    ++marks;
  std::size_t lines = 0;
  for (std::size_t at = result.output.find("\r\n"); at != std::string::npos;
       at = result.output.find("\r\n", at + 2))
    ++lines;
  if (input.find('\x8D') == std::string_view::npos && input.find("&#") == std::string_view::npos &&
      lines > 4 * marks)
    vexil::fuzz::Fail("more lines than the latitude marks give", result.output);
  return 0;
}
