// Operation 15: the GPX export read as XML elements, any bytes. Nothing may fail. The
// scan reads the file in pieces; it must give what a plain reference gives that holds
// the whole text in one string and searches it afresh for every end of markup, also
// when the pieces are a few bytes long, and report the same count of skipped points.
// Each point takes at least a tag whose name ends in "pt" and writes at most four lines.
#include <algorithm>
#include <cstdint>
#include <string>

#include "convert/gpx.h"
#include "fuzz_checks.h"
#include "textlib/cp1251.h"

namespace {

constexpr std::size_t kNone = std::string_view::npos;

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }
bool EndsTagName(char c) { return IsBlank(c) || c == '/' || c == '>'; }
bool EndsAttribute(char c) { return EndsTagName(c) || c == '=' || c == '"' || c == '\''; }
bool StartsName(char c) {
  const auto u = static_cast<unsigned char>(c);
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_' || c == ':' || u >= 0x80;
}

// Each line end as one blank.
std::string Blanks(std::string_view text) {
  std::string out;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') continue;
    out += text[i] == '\r' || text[i] == '\n' ? ' ' : text[i];
  }
  return out;
}

std::string Decoded(std::string_view text) {
  std::string out = Blanks(text);
  vexil::DecodeXmlText(out);
  return out;
}

class Reference {
 public:
  explicit Reference(std::string_view input) : text_(input.substr(0, input.find('\x1A'))) {}

  std::string Run() {
    for (std::size_t pos = 0;;) {
      const std::size_t lt = text_.find('<', pos);
      if (lt == kNone) break;
      const std::size_t end = Markup(lt);
      if (end == kNone) break;  // unfinished markup: nothing further
      pos = end;
    }
    EndPoint();
    return out_;
  }
  std::size_t skipped() const { return skipped_; }

 private:
  // Handles the markup at `lt`; gives where the text goes on, or kNone.
  std::size_t Markup(std::size_t lt) {
    const std::string_view rest = text_.substr(lt);
    if (rest.starts_with("<!--")) return After(text_.find("-->", lt + 4), 3);
    if (rest.starts_with("<![CDATA[")) {
      const std::size_t stop = text_.find("]]>", lt + 9);
      if (stop == kNone) return kNone;
      if (collecting_ != nullptr) {
        text_so_far_ += Decoded(text_.substr(from_, lt - from_)) + Blanks(text_.substr(lt + 9, stop - lt - 9));
        from_ = stop + 3;
      }
      return stop + 3;
    }
    if (rest.starts_with("<!")) return Declaration(lt + 2);
    if (rest.starts_with("<?")) return After(text_.find("?>", lt + 2), 2);
    if (rest.starts_with("</")) {
      const std::size_t gt = text_.find('>', lt + 2);
      if (gt == kNone) return kNone;
      const std::string name = LocalName(lt + 2);
      if (collecting_ != nullptr && name == collecting_name_) {
        *collecting_ = text_so_far_ + Decoded(text_.substr(from_, lt - from_));
        collecting_ = nullptr;
      } else if (open_ && name == point_name_) {
        EndPoint();
      }
      return gt + 1;
    }
    if (rest.size() < 2 || !StartsName(rest[1])) return lt + 1;
    return StartTag(lt);
  }
  static std::size_t After(std::size_t at, std::size_t size) { return at == kNone ? kNone : at + size; }

  std::size_t Declaration(std::size_t at) {
    char quote = 0;
    std::size_t depth = 0;
    for (; at < text_.size(); ++at) {
      const char c = text_[at];
      if (quote != 0) {
        if (c == quote) quote = 0;
      } else if (c == '"' || c == '\'') {
        quote = c;
      } else if (c == '[') {
        ++depth;
      } else if (c == ']') {
        depth -= depth > 0;
      } else if (c == '>' && depth == 0) {
        return at + 1;
      }
    }
    return kNone;
  }

  // The element name from `at` on, without its prefix.
  std::string LocalName(std::size_t at) const {
    std::size_t stop = at;
    while (stop < text_.size() && !EndsTagName(text_[stop])) ++stop;
    const std::string_view name = text_.substr(at, stop - at);
    const std::size_t colon = name.rfind(':');
    return std::string(colon == kNone ? name : name.substr(colon + 1));
  }

  std::size_t StartTag(std::size_t lt) {
    const std::string name = LocalName(lt + 1);
    std::size_t at = lt + 1;
    while (at < text_.size() && !EndsTagName(text_[at])) ++at;
    std::string lat, lon;
    bool has_lat = false, has_lon = false, slash = false;
    for (;;) {
      if (at >= text_.size()) return kNone;
      const char c = text_[at];
      if (c == '>') break;
      if (IsBlank(c) || c == '"' || c == '\'') {
        slash = slash && IsBlank(c);
        ++at;
        continue;
      }
      if (c == '/') {
        slash = true;
        ++at;
        continue;
      }
      slash = false;
      const std::size_t attribute_at = at;
      while (at < text_.size() && !EndsAttribute(text_[at])) ++at;
      const std::string_view attribute = text_.substr(attribute_at, at - attribute_at);
      while (at < text_.size() && IsBlank(text_[at])) ++at;
      if (at >= text_.size() || text_[at] != '=') continue;
      ++at;
      while (at < text_.size() && IsBlank(text_[at])) ++at;
      if (at >= text_.size() || (text_[at] != '"' && text_[at] != '\'')) continue;
      const std::size_t close = text_.find(text_[at], at + 1);
      if (close == kNone) return kNone;
      const std::string_view value = text_.substr(at + 1, close - at - 1);
      if (attribute == "lat" && !has_lat) {
        lat = value;
        has_lat = true;
      } else if (attribute == "lon" && !has_lon) {
        lon = value;
        has_lon = true;
      }
      at = close + 1;
    }
    const std::size_t end = at + 1;
    if (name == "wpt" || name == "rtept" || name == "trkpt") {
      EndPoint();
      open_ = true;
      point_name_ = name;
      lat_ = Blanks(lat);
      lon_ = Blanks(lon);
      has_lat_ = has_lat;
      has_lon_ = has_lon;
      name_.clear();
      desc_.clear();
      name_seen_ = desc_seen_ = false;
      if (slash) EndPoint();
    } else if (open_ && collecting_ == nullptr && ((name == "name" && !name_seen_) || (name == "desc" && !desc_seen_))) {
      (name == "name" ? name_seen_ : desc_seen_) = true;
      if (!slash) {
        collecting_ = name == "name" ? &name_ : &desc_;
        collecting_name_ = name;
        text_so_far_.clear();
        from_ = end;
      }
    }
    return end;
  }

  void EndPoint() {
    if (!open_) return;
    open_ = false;
    if (collecting_ != nullptr) collecting_->clear();
    collecting_ = nullptr;
    if (!has_lat_ || !has_lon_ || name_.find_first_not_of(" \t") == kNone) {
      ++skipped_;
      return;
    }
    out_ += vexil::Utf8ToAnsi(name_) + "\r\n" + vexil::Utf8ToAnsi(lat_ + " " + lon_) + "\r\n";
    if (!desc_.empty()) out_ += vexil::Utf8ToAnsi(desc_) + "\r\n";
    out_ += "\r\n";
  }

  std::string_view text_;
  std::string out_;
  std::size_t skipped_ = 0;
  bool open_ = false, has_lat_ = false, has_lon_ = false, name_seen_ = false, desc_seen_ = false;
  std::string point_name_, lat_, lon_, name_, desc_;
  std::string* collecting_ = nullptr;  // name_ or desc_ while its element is read
  std::string collecting_name_, text_so_far_;
  std::size_t from_ = 0;  // where the collected text not yet taken starts
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view input(reinterpret_cast<const char*>(data), size);
  const vexil::fuzz::RunResult result =
      vexil::fuzz::RunTwice(input, [](vexil::LineReader& in, vexil::LineWriter& out, vexil::UserChannel& channel) {
        vexil::cvNavitelGpxToTxt(in, out, channel);
      }, vexil::fuzz::LineBytes::kCrFromUtf8, vexil::LineEnds::kCrOnly);
  if (!result.failure.empty()) vexil::fuzz::Fail("the scan failed", result.failure);
  Reference reference(input);
  if (result.output != reference.Run()) vexil::fuzz::Fail("the scan differs from the reference", result.output);
  const std::string report =
      reference.skipped() == 0
          ? ""
          : "report: points without a name or coordinates, skipped: " + std::to_string(reference.skipped()) + "\n";
  if (result.reports != report) vexil::fuzz::Fail("the report differs from the reference", result.reports);
  // Pieces of 1 to 13 bytes: tags, marks, line ends and entities straddle them.
  vexil::LineReader in(input);
  std::string small;
  vexil::LineWriter out(&small);
  if (vexil::ScanGpx(in, out, 1 + size % 13) != reference.skipped())
    vexil::fuzz::Fail("the scan in small pieces counts differently");
  if (small != result.output) vexil::fuzz::Fail("the scan in small pieces differs", small);
  // At most four lines per point tag (its name ends in "pt"): name, coordinates,
  // description, empty line. A name or description may also hold a CR LF of its own,
  // from a character reference or from the overlong UTF-8 form of a CR, which ends with
  // the byte 0x8D; only without either does each CR LF end a line.
  std::size_t tags = 0;
  for (std::size_t at = input.find("pt"); at != std::string_view::npos; at = input.find("pt", at + 1)) ++tags;
  std::size_t lines = 0;
  for (std::size_t at = result.output.find("\r\n"); at != std::string::npos;
       at = result.output.find("\r\n", at + 2))
    ++lines;
  if (input.find('\x8D') == std::string_view::npos && input.find("&#") == std::string_view::npos &&
      lines > 4 * tags)
    vexil::fuzz::Fail("more lines than the point tags give", result.output);
  return 0;
}
