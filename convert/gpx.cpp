// convert/gpx.cpp: operation 15, the Navitel Navigator GPX export.
//
// The file is read forward in pieces, and a tokenizer walks each piece once: text up
// to the next "<", start and end tags (an attribute value in quotes may hold ">"),
// comments, CDATA sections, processing instructions and declarations. Its state
// carries over from one piece to the next, so a tag or a mark may straddle them. What
// it holds is what the open point needs: the lat and lon values of a point tag and the
// text of the point's first name and desc element, the markup inside them included.
// Element and attribute names are kept as their size and last eight bytes, and every
// other attribute value is passed over, so a huge tag takes no memory.
#include "convert/gpx.h"

#include <algorithm>
#include <array>
#include <bit>
#include <charconv>
#include <cstdint>
#include <cstring>
#include <memory>
#include <utility>

#include "convert/text_pieces.h"
#include "textlib/byte_runs.h"
#include "textlib/utf8_form.h"

namespace vexil {
namespace {

constexpr std::size_t kPieceSize = 1 << 16;
constexpr char kEndOfText = 0x1A;
constexpr std::string_view kCdataStart = "[CDATA[";  // after "<!"

// The classes of a byte inside markup.
enum ByteClass : unsigned char {
  kBlank = 1,          // blank, tab, CR, LF
  kEndsTagName = 2,    // a blank, "/" or ">"
  kEndsAttribute = 4,  // a blank, "/", ">", "=" or a quote
  kStartsName = 8,     // a letter, "_", ":" or a byte of 0x80 and more
  kColon = 16,
};
constexpr auto kByteClasses = [] {
  std::array<unsigned char, 256> classes{};
  for (const char c : {' ', '\t', '\r', '\n'}) classes[static_cast<unsigned char>(c)] |= kBlank | kEndsTagName | kEndsAttribute;
  for (const char c : {'/', '>'}) classes[static_cast<unsigned char>(c)] |= kEndsTagName | kEndsAttribute;
  for (const char c : {'=', '"', '\''}) classes[static_cast<unsigned char>(c)] |= kEndsAttribute;
  classes[':'] |= kColon;
  for (int c = 0; c < 256; ++c)
    if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_' || c == ':' || c >= 0x80)
      classes[static_cast<std::size_t>(c)] |= kStartsName;
  return classes;
}();
bool HasClass(char c, unsigned byte_classes) { return (kByteClasses[static_cast<unsigned char>(c)] & byte_classes) != 0; }

// A name as its size and its last eight bytes packed into one number, to be compared
// with the few short names that matter.
constexpr std::uint64_t Pack(std::string_view name) {
  std::uint64_t packed = 0;
  for (const char c : name) packed = packed << 8 | static_cast<unsigned char>(c);
  return packed;
}
struct PackedName {
  std::uint64_t bytes = 0;
  std::size_t size = 0;
  void Clear() { bytes = size = 0; }
  // Adds the bytes from `p` on up to the first of the classes `stop` (or `end`), and
  // gives where it stopped.
  const char* Scan(const char* p, const char* const end, unsigned stop);
  bool Is(const PackedName& name) const { return size == name.size && bytes == name.bytes; }
};
const char* PackedName::Scan(const char* p, const char* const end, unsigned stop) {
  const char* const from = p;
  std::uint64_t packed = bytes;
  for (; p < end && !HasClass(*p, stop); ++p) packed = packed << 8 | static_cast<unsigned char>(*p);
  bytes = packed;
  size += static_cast<std::size_t>(p - from);
  return p;
}
constexpr PackedName Packed(std::string_view name) { return {Pack(name), name.size()}; }
constexpr PackedName kWpt = Packed("wpt"), kRtept = Packed("rtept"), kTrkpt = Packed("trkpt"),
                     kName = Packed("name"), kDesc = Packed("desc"), kLat = Packed("lat"), kLon = Packed("lon");

// The elements the scan tells apart, by their names without a prefix.
enum class Element : unsigned char { kOther, kWpt, kRtept, kTrkpt, kName, kDesc };
bool IsPoint(Element element) { return element == Element::kWpt || element == Element::kRtept || element == Element::kTrkpt; }

// The byte-parallel tests (BytesEqual) read eight bytes as one little-endian word.
static_assert(std::endian::native == std::endian::little);

// True when `text` holds a CR or an LF; looks at eight bytes at a time.
bool HasLineEnd(std::string_view text) {
  const auto line_end = [](std::uint64_t word) { return (BytesEqual(word, '\r') | BytesEqual(word, '\n')) != 0; };
  if (text.size() < 8) {
    std::uint64_t word = 0;
    std::memcpy(&word, text.data(), text.size());
    return line_end(word);
  }
  for (std::size_t i = 0; i + 8 < text.size(); i += 8)
    if (line_end(LoadWord(text.data() + i))) return true;
  return line_end(LoadWord(text.data() + text.size() - 8));
}

// Each line end of `text` (CR LF, CR or LF) as one blank.
void LineEndsToBlanks(std::string& text) {
  if (!HasLineEnd(text)) return;
  std::size_t out = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    char c = text[i];
    if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
    if (c == '\r' || c == '\n') c = ' ';
    text[out++] = c;
  }
  text.resize(out);
}

// The first `c` from `p` on before `end`, or null: the few bytes a tag or value
// usually takes are looked at eight at a time, a longer run with memchr.
const char* FindByte(const char* p, const char* const end, char c) {
  for (int words = 0; words < 4 && end - p >= 8; ++words, p += 8)
    if (const std::uint64_t found = BytesEqual(LoadWord(p), c)) return p + FirstMarkedByte(found);
  if (end - p >= 8) return static_cast<const char*>(std::memchr(p, c, static_cast<std::size_t>(end - p)));
  for (; p < end; ++p)
    if (*p == c) return p;
  return nullptr;
}

bool IsBlankText(std::string_view text) { return text.find_first_not_of(" \t") == std::string_view::npos; }

class GpxScan {
 public:
  explicit GpxScan(LineWriter& out) : out_(out) {}

  // Scans the next bytes of the text.
  void Feed(const char* p, const char* const end);
  // Ends the text: the open point ends, an unfinished tag gives nothing. Gives the
  // number of points skipped.
  std::size_t Finish() {
    EndPoint();
    return skipped_;
  }

 private:
  enum class State : unsigned char {
    kText,
    kMarkup,       // after "<"
    kBang,         // after "<!"
    kComment,      // after "<!--"
    kCdata,        // after "<![CDATA["
    kDeclaration,  // after "<!" and no comment or CDATA section
    kInstruction,  // after "<?"
    kTagName,
    kEndTagName,    // after "</"
    kEndTag,        // after the end tag's name
    kAttributes,    // in a start tag, between attributes
    kAttributeName,
    kAfterAttributeName,
    kBeforeValue,  // after "="
    kValue,        // inside the quotes
  };

  // Adds the bytes from `from` to `to` to the text being collected, if any.
  void Keep(const char* from, const char* to) {
    if (target_ != nullptr) target_->append(from, static_cast<std::size_t>(to - from));
  }
  void ClassifyTag() {
    element_ = tag_name_.Is(kWpt)     ? Element::kWpt
               : tag_name_.Is(kRtept) ? Element::kRtept
               : tag_name_.Is(kTrkpt) ? Element::kTrkpt
               : tag_name_.Is(kName)  ? Element::kName
               : tag_name_.Is(kDesc)  ? Element::kDesc
                                      : Element::kOther;
  }
  // A point's tag: the point before it ends here. Should the tag not end, nothing
  // comes after it that the point before could take.
  void PointTagStarts() {
    EndPoint();
    lat_.clear();
    lon_.clear();
    has_lat_ = has_lon_ = false;
  }
  // Moves `p` past the ">" that follows two or more `closing` bytes in a row ("-->",
  // "]]>"), counting them in `count_`; false when the bytes end before it.
  bool PassClosing(const char*& p, const char* const end, char closing) {
    for (; p < end; ++p) {
      if (*p == closing) {
        ++count_;
      } else if (*p == '>' && count_ >= 2) {
        ++p;
        return true;
      } else {
        count_ = 0;
      }
    }
    return false;
  }
  void StartTagEnds(bool empty_element);
  void EndTagEnds();
  void EndPoint();
  // Ends the section of the collected text being read at its byte `cut` (the markup
  // after it dropped): its line ends become blanks and, outside CDATA, its entities are
  // decoded.
  void EndSection(std::size_t cut) {
    std::string& text = *target_;
    text.resize(std::min(cut, text.size()));
    if (section_at_ == 0) {
      LineEndsToBlanks(text);
      if (!cdata_section_) DecodeXmlText(text);
    } else {
      std::string section = text.substr(section_at_);
      LineEndsToBlanks(section);
      if (!cdata_section_) DecodeXmlText(section);
      text.resize(section_at_);
      text += section;
    }
    section_at_ = text.size();
  }

  LineWriter& out_;
  State state_ = State::kText;
  std::size_t skipped_ = 0;

  // The tag being read.
  PackedName tag_name_;  // without its prefix
  Element element_ = Element::kOther;
  bool slash_ = false;  // "/" the last byte between attributes: an empty element
  PackedName attribute_;
  std::string* value_ = nullptr;  // where the value in quotes goes, if anywhere
  char quote_ = '"';
  std::size_t count_ = 0;  // bytes of "[CDATA[" matched, "-" or "]" in a row
  char declaration_quote_ = 0;
  std::size_t declaration_depth_ = 0;
  bool question_ = false;  // "?" the last byte of an instruction
  // The open point; `lat_` and `lon_` are filled from the point's tag before it is
  // open, once the point before it has ended.
  bool open_ = false;
  Element point_ = Element::kOther;
  std::string lat_, lon_, name_, desc_;
  bool has_lat_ = false, has_lon_ = false, name_seen_ = false, desc_seen_ = false;

  // The name or desc element being collected (kOther: none) and its text (`name_` or
  // `desc_`), that holds what is done up to `section_at_`, then the bytes of the section
  // being read (CDATA or not), the markup in it included; `markup_at_` is where its
  // last "<" stands.
  Element collecting_ = Element::kOther;
  std::string* target_ = nullptr;
  std::size_t section_at_ = 0;
  bool cdata_section_ = false;
  std::size_t markup_at_ = 0;
};

void GpxScan::Feed(const char* p, const char* const end) {
  State state = state_;
  // The usual way through a tag falls from one case to the next without a new turn of
  // the loop: text, "<", the tag's name, its attributes.
  while (p < end) {
    switch (state) {
      case State::kText: {
        const char* const lt = FindByte(p, end, '<');
        Keep(p, lt ? lt : end);
        if (lt == nullptr) {
          p = end;
          break;
        }
        if (target_ != nullptr) markup_at_ = target_->size();
        p = lt + 1;
        Keep(lt, p);
        state = State::kMarkup;
        if (p == end) break;
      }
        [[fallthrough]];
      case State::kMarkup:
        if (HasClass(*p, kStartsName)) {
          state = State::kTagName;
          tag_name_.Clear();
        } else {
          if (*p == '!') {
            state = State::kBang;
            count_ = 0;
            declaration_quote_ = 0;
            declaration_depth_ = 0;
          } else if (*p == '?') {
            state = State::kInstruction;
            question_ = false;
          } else if (*p == '/') {
            state = State::kEndTagName;
            tag_name_.Clear();
          } else {
            state = State::kText;  // a "<" of the text
            break;
          }
          Keep(p, p + 1);
          ++p;
          break;
        }
        [[fallthrough]];
      case State::kTagName:
      case State::kEndTagName: {
        const char* const from = p;
        // The name without its prefix: what follows its last ":".
        for (;;) {
          p = tag_name_.Scan(p, end, kEndsTagName | kColon);
          if (p == end || *p != ':') break;
          tag_name_.Clear();
          ++p;
        }
        Keep(from, p);
        if (p == end) break;
        ClassifyTag();
        if (state == State::kEndTagName) {
          state = State::kEndTag;
          break;
        }
        state = State::kAttributes;
        slash_ = false;
        if (IsPoint(element_)) PointTagStarts();
      }
        [[fallthrough]];
      case State::kAttributes: {
        const char* const from = p;
        for (; p < end; ++p) {
          const char c = *p;
          if (c == '>') {
            ++p;
            state = State::kText;
            break;
          }
          if (c == '/') {
            slash_ = true;
          } else if (!HasClass(c, kBlank)) {
            slash_ = false;
            if (c != '"' && c != '\'') {  // a stray quote is passed over
              state = State::kAttributeName;
              attribute_.Clear();
              break;
            }
          }
        }
        Keep(from, p);
        if (state == State::kText) StartTagEnds(slash_);
        if (state != State::kAttributeName || p == end) break;
      }
        [[fallthrough]];
      case State::kAttributeName: {
        // With a prefix, the name is no lat or lon.
        const char* const from = p;
        p = attribute_.Scan(p, end, kEndsAttribute);
        Keep(from, p);
        if (p == end) break;
        state = State::kAfterAttributeName;
      }
        [[fallthrough]];
      case State::kAfterAttributeName:
      case State::kBeforeValue: {
        const char* const from = p;
        for (; p < end && HasClass(*p, kBlank); ++p) {
        }
        if (p < end) {
          if (state == State::kAfterAttributeName && *p == '=') {
            ++p;
            state = State::kBeforeValue;
            for (; p < end && HasClass(*p, kBlank); ++p) {
            }
          }
          if (p < end) {
            if (state == State::kBeforeValue && (*p == '"' || *p == '\'')) {
              quote_ = *p++;
              state = State::kValue;
              // The first lat and lon of a point tag are taken.
              value_ = nullptr;
              if (IsPoint(element_)) {
                if (attribute_.Is(kLat) && !has_lat_) {
                  value_ = &lat_;
                  has_lat_ = true;
                } else if (attribute_.Is(kLon) && !has_lon_) {
                  value_ = &lon_;
                  has_lon_ = true;
                }
              }
            } else {
              state = State::kAttributes;  // an attribute without a value in quotes
            }
          }
        }
        Keep(from, p);
        if (state != State::kValue || p == end) break;
      }
        [[fallthrough]];
      case State::kValue: {
        const char* const from = p;
        const char* const quote = FindByte(p, end, quote_);
        const char* const stop = quote ? quote : end;
        if (value_ != nullptr) value_->append(p, static_cast<std::size_t>(stop - p));
        p = quote ? quote + 1 : end;
        Keep(from, p);
        if (quote != nullptr) state = State::kAttributes;
        break;
      }
      case State::kEndTag: {
        const char* const from = p;
        const char* const gt = FindByte(p, end, '>');
        p = gt ? gt + 1 : end;
        Keep(from, p);
        if (gt != nullptr) {
          state = State::kText;
          EndTagEnds();
        }
        break;
      }
      case State::kBang:
        // "<!-" goes on to a comment, "<![" to a CDATA section, anything else is a
        // declaration, this byte included.
        if (count_ == 0 && *p == '-') {
          count_ = kCdataStart.size() + 1;
        } else if (count_ == kCdataStart.size() + 1) {
          if (*p != '-') {
            state = State::kDeclaration;
            break;
          }
          state = State::kComment;
          count_ = 0;
        } else if (count_ < kCdataStart.size() && *p == kCdataStart[count_]) {
          if (++count_ == kCdataStart.size()) {
            Keep(p, p + 1);
            ++p;
            state = State::kCdata;
            count_ = 0;
            if (target_ != nullptr) {
              EndSection(markup_at_);
              cdata_section_ = true;
            }
            break;
          }
        } else {
          // The "[" of "<![" taken so far opens a bracket of the declaration.
          state = State::kDeclaration;
          if (count_ > 0 && count_ < kCdataStart.size()) declaration_depth_ = 1;
          break;
        }
        Keep(p, p + 1);
        ++p;
        break;
      case State::kComment: {
        const char* const from = p;
        if (PassClosing(p, end, '-')) state = State::kText;
        Keep(from, p);
        break;
      }
      case State::kCdata: {
        const char* const from = p;
        if (PassClosing(p, end, ']')) state = State::kText;
        Keep(from, p);
        if (state == State::kText && target_ != nullptr) {
          EndSection(target_->size() - std::min<std::size_t>(3, target_->size()));  // "]]>"
          cdata_section_ = false;
        }
        break;
      }
      case State::kDeclaration: {
        const char* const from = p;
        for (; p < end; ++p) {
          const char c = *p;
          if (declaration_quote_ != 0) {
            if (c == declaration_quote_) declaration_quote_ = 0;
          } else if (c == '"' || c == '\'') {
            declaration_quote_ = c;
          } else if (c == '[') {
            ++declaration_depth_;
          } else if (c == ']') {
            if (declaration_depth_ > 0) --declaration_depth_;
          } else if (c == '>' && declaration_depth_ == 0) {
            ++p;
            state = State::kText;
            break;
          }
        }
        Keep(from, p);
        break;
      }
      case State::kInstruction: {
        const char* const from = p;
        for (; p < end; ++p) {
          if (*p == '>' && question_) {
            ++p;
            state = State::kText;
            break;
          }
          question_ = *p == '?';
        }
        Keep(from, p);
        break;
      }
    }
  }
  state_ = state;
}

void GpxScan::StartTagEnds(bool empty_element) {
  if (IsPoint(element_)) {
    open_ = true;
    point_ = element_;
    name_.clear();
    desc_.clear();
    name_seen_ = desc_seen_ = false;
    // "<wpt .../>" has no name inside.
    if (empty_element) EndPoint();
    return;
  }
  // Inside a name or description, a tag is part of the text.
  if (!open_ || target_ != nullptr) return;
  bool* const seen = element_ == Element::kName ? &name_seen_ : element_ == Element::kDesc ? &desc_seen_ : nullptr;
  if (seen == nullptr || *seen) return;
  *seen = true;
  if (empty_element) return;
  collecting_ = element_;
  target_ = element_ == Element::kName ? &name_ : &desc_;
  target_->clear();
  section_at_ = 0;
  cdata_section_ = false;
}

void GpxScan::EndTagEnds() {
  if (target_ != nullptr && element_ == collecting_) {
    EndSection(markup_at_);
    target_ = nullptr;
    collecting_ = Element::kOther;
  } else if (open_ && element_ == point_) {
    EndPoint();
  }
}

// Writes the open point, or counts it as skipped when it lacks a coordinate or a name.
// A name or description still being collected did not end before the point: it is
// empty.
void GpxScan::EndPoint() {
  if (!open_) return;
  open_ = false;
  if (target_ != nullptr) target_->clear();
  target_ = nullptr;
  collecting_ = Element::kOther;
  if (!has_lat_ || !has_lon_ || IsBlankText(name_)) {
    ++skipped_;
    return;
  }
  LineEndsToBlanks(lat_);
  LineEndsToBlanks(lon_);
  out_.Put(Utf8ToAnsiText{name_}, kLineEnd, Utf8ToAnsiText{lat_}, " ", Utf8ToAnsiText{lon_}, kLineEnd);
  if (!desc_.empty()) out_.Put(Utf8ToAnsiText{desc_}, kLineEnd);
  out_.Write(kLineEnd);
}

// The character reference at the start of `text` ("&#" and more): decimal digits, or
// "x" and hexadecimal ones, then ";". Gives its length and its code, or a length of 0
// when it is none or names no character (0, a surrogate, beyond U+10FFFF).
std::size_t CharacterReference(std::string_view text, char32_t& code) {
  const bool hex = text.size() > 2 && text[2] == 'x';
  const char* const digits = text.data() + (hex ? 3 : 2);
  const char* const end = text.data() + text.size();
  std::uint32_t value = 0;
  // No digits, or too many for 32 bits, gives an error: no reference.
  const auto [stop, error] = std::from_chars(digits, end, value, hex ? 16 : 10);
  if (error != std::errc() || stop == end || *stop != ';') return 0;
  if (value == 0 || value > detail::kLastCodePoint || detail::IsSurrogate(value)) return 0;
  code = value;
  return static_cast<std::size_t>(stop + 1 - text.data());
}

struct Entity {
  std::string_view text;
  char value;
};
constexpr Entity kEntities[] = {{"&amp;", '&'}, {"&lt;", '<'}, {"&gt;", '>'}, {"&quot;", '"'}, {"&apos;", '\''}};

}  // namespace

void DecodeXmlText(std::string& text) {
  std::size_t from = text.find('&');
  if (from == std::string::npos) return;
  // Every entity is longer than what it decodes to, so the text is decoded in place.
  std::size_t to = from;
  while (from < text.size()) {
    if (text[from] != '&') {
      text[to++] = text[from++];
      continue;
    }
    const std::string_view rest = std::string_view(text).substr(from);
    std::size_t used = 0;
    if (rest.size() > 1 && rest[1] == '#') {
      char32_t code = 0;
      // A reference to a line end is a line end of the text: one blank, as the others
      // are, so that the list's line stays one line.
      if ((used = CharacterReference(rest, code)) != 0) {
        if (code == '\r' || code == '\n') code = ' ';
        to = static_cast<std::size_t>(detail::PutUtf8(text.data() + to, code) - text.data());
      }
    } else {
      for (const Entity& entity : kEntities)
        if (rest.starts_with(entity.text)) {
          text[to++] = entity.value;
          used = entity.text.size();
          break;
        }
    }
    if (used == 0) {
      text[to++] = '&';
      used = 1;
    }
    from += used;
  }
  text.resize(to);
}

std::size_t ScanGpx(LineReader& in, LineWriter& out, std::size_t piece_size) {
  piece_size = std::max<std::size_t>(piece_size, 1);
  const auto piece = std::make_unique_for_overwrite<char[]>(piece_size);
  GpxScan scan(out);
  for (std::uint64_t offset = 0;;) {
    const std::size_t size = in.ReadAt(offset, piece.get(), piece_size);
    if (size == 0) break;
    const void* const end_of_text = std::memchr(piece.get(), kEndOfText, size);
    scan.Feed(piece.get(), end_of_text ? static_cast<const char*>(end_of_text) : piece.get() + size);
    if (end_of_text != nullptr) break;
    offset += size;
  }
  return scan.Finish();
}

void cvNavitelGpxToTxt(LineReader& in, LineWriter& out, UserChannel& channel) {
  if (const std::size_t skipped = ScanGpx(in, out, kPieceSize); skipped > 0)
    channel.ReportLine("points without a name or coordinates, skipped: " + std::to_string(skipped));
}

}  // namespace vexil
