// convert/gpx.cpp: operation 15, the Navitel Navigator GPX export.
//
// The file is read forward in pieces, and a tokenizer walks each piece once: text up
// to the next "<", start and end tags (an attribute value in quotes may hold ">"),
// comments, CDATA sections, processing instructions and declarations. Its state
// carries over from one piece to the next, so a tag or a mark may straddle them. What
// it holds is what the open point needs: the lat and lon values of a point tag and the
// text of the point's first name and desc element, the markup inside them included.
// Element and attribute names are kept only as far as they can match, and every other
// attribute value is passed over, so a huge tag takes no memory.
#include "convert/gpx.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <memory>
#include <utility>

#include "convert/text_pieces.h"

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
};
constexpr auto kByteClasses = [] {
  std::array<unsigned char, 256> classes{};
  for (const char c : {' ', '\t', '\r', '\n'}) classes[static_cast<unsigned char>(c)] |= kBlank | kEndsTagName | kEndsAttribute;
  for (const char c : {'/', '>'}) classes[static_cast<unsigned char>(c)] |= kEndsTagName | kEndsAttribute;
  for (const char c : {'=', '"', '\''}) classes[static_cast<unsigned char>(c)] |= kEndsAttribute;
  for (int c = 0; c < 256; ++c)
    if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_' || c == ':' || c >= 0x80)
      classes[static_cast<std::size_t>(c)] |= kStartsName;
  return classes;
}();
bool Is(char c, ByteClass byte_class) { return (kByteClasses[static_cast<unsigned char>(c)] & byte_class) != 0; }

// A name of up to kPackedMost bytes packed into one number, to be compared with the few
// names that matter; a longer one matches none.
constexpr std::size_t kPackedMost = 5;
constexpr std::uint64_t Pack(std::string_view name) {
  std::uint64_t packed = 0;
  for (const char c : name) packed = packed << 8 | static_cast<unsigned char>(c);
  return packed;
}
struct PackedName {
  std::uint64_t bytes = 0;
  std::size_t size = 0;
  void Clear() { bytes = size = 0; }
  void Add(char c) {
    if (size <= kPackedMost) bytes = bytes << 8 | static_cast<unsigned char>(c);
    if (size <= kPackedMost) ++size;
  }
  bool Is(std::string_view name) const { return size == name.size() && bytes == Pack(name); }
};

// The elements the scan tells apart, by their names without a prefix.
enum class Element : unsigned char { kOther, kWpt, kRtept, kTrkpt, kName, kDesc };
bool IsPoint(Element element) { return element == Element::kWpt || element == Element::kRtept || element == Element::kTrkpt; }

// Each line end of `text` (CR LF, CR or LF) as one blank.
void LineEndsToBlanks(std::string& text) {
  if (std::memchr(text.data(), '\r', text.size()) == nullptr && std::memchr(text.data(), '\n', text.size()) == nullptr)
    return;
  std::size_t out = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    char c = text[i];
    if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
    if (c == '\r' || c == '\n') c = ' ';
    text[out++] = c;
  }
  text.resize(out);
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
    if (collecting_ != Element::kOther) raw_.append(from, static_cast<std::size_t>(to - from));
  }
  void ClassifyTag() {
    element_ = tag_name_.Is("wpt")     ? Element::kWpt
               : tag_name_.Is("rtept") ? Element::kRtept
               : tag_name_.Is("trkpt") ? Element::kTrkpt
               : tag_name_.Is("name")  ? Element::kName
               : tag_name_.Is("desc")  ? Element::kDesc
                                       : Element::kOther;
  }
  void StartTagEnds(bool empty_element);
  void EndTagEnds();
  void EndPoint();
  // The collected text up to `raw_` so far (the end tag or CDATA start cut off), line
  // ends as blanks and, outside CDATA, entities decoded, appended to `text_`.
  void FlushRaw() {
    LineEndsToBlanks(raw_);
    if (!raw_is_cdata_) DecodeXmlText(raw_);
    if (text_.empty()) {
      std::swap(text_, raw_);
    } else {
      text_ += raw_;
    }
    raw_.clear();
  }

  LineWriter& out_;
  State state_ = State::kText;
  std::size_t skipped_ = 0;

  // The tag being read.
  PackedName tag_name_;  // without its prefix
  Element element_ = Element::kOther;
  bool slash_ = false;  // "/" the last byte between attributes: an empty element
  PackedName attribute_;
  bool prefixed_attribute_ = false;
  std::string* value_ = nullptr;  // where the value in quotes goes, if anywhere
  char quote_ = '"';
  std::size_t count_ = 0;  // bytes of "[CDATA[" matched, "-" or "]" in a row
  char declaration_quote_ = 0;
  std::size_t declaration_depth_ = 0;
  bool question_ = false;  // "?" the last byte of an instruction
  std::string tag_lat_, tag_lon_;
  bool tag_has_lat_ = false, tag_has_lon_ = false;

  // The open point.
  bool open_ = false;
  Element point_ = Element::kOther;
  std::string lat_, lon_, name_, desc_;
  bool has_lat_ = false, has_lon_ = false, name_seen_ = false, desc_seen_ = false;

  // The name or desc element being collected (kOther: none): `text_` holds what is
  // done, `raw_` the section being read, `markup_at_` where its last "<" stands.
  Element collecting_ = Element::kOther;
  std::string text_, raw_;
  bool raw_is_cdata_ = false;
  std::size_t markup_at_ = 0;
};

void GpxScan::Feed(const char* p, const char* const end) {
  State state = state_;
  while (p < end) {
    const char* const from = p;
    switch (state) {
      case State::kText: {
        const char* const lt = static_cast<const char*>(std::memchr(p, '<', static_cast<std::size_t>(end - p)));
        Keep(p, lt ? lt : end);
        if (lt == nullptr) {
          p = end;
          break;
        }
        markup_at_ = raw_.size();
        p = lt + 1;
        Keep(lt, p);
        state = State::kMarkup;
        break;
      }
      case State::kMarkup:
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
        } else if (Is(*p, kStartsName)) {
          state = State::kTagName;
          tag_name_.Clear();
          break;  // the name's first byte
        } else {
          state = State::kText;  // a "<" of the text
          break;
        }
        Keep(p, p + 1);
        ++p;
        break;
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
            if (collecting_ != Element::kOther) {
              raw_.resize(std::min(markup_at_, raw_.size()));
              FlushRaw();
              raw_is_cdata_ = true;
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
      case State::kComment:
        for (; p < end; ++p) {
          if (*p == '-') {
            ++count_;
          } else if (*p == '>' && count_ >= 2) {
            ++p;
            state = State::kText;
            break;
          } else {
            count_ = 0;
          }
        }
        Keep(from, p);
        break;
      case State::kCdata:
        for (; p < end; ++p) {
          if (*p == ']') {
            ++count_;
          } else if (*p == '>' && count_ >= 2) {
            ++p;
            state = State::kText;
            break;
          } else {
            count_ = 0;
          }
        }
        Keep(from, p);
        if (state == State::kText && collecting_ != Element::kOther) {
          raw_.resize(raw_.size() - std::min<std::size_t>(3, raw_.size()));  // "]]>"
          FlushRaw();
          raw_is_cdata_ = false;
        }
        break;
      case State::kDeclaration:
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
      case State::kInstruction:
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
      case State::kTagName:
      case State::kEndTagName:
        for (; p < end && !Is(*p, kEndsTagName); ++p) {
          if (*p == ':') {
            tag_name_.Clear();
          } else {
            tag_name_.Add(*p);
          }
        }
        Keep(from, p);
        if (p == end) break;
        ClassifyTag();
        if (state == State::kEndTagName) {
          state = State::kEndTag;
        } else {
          state = State::kAttributes;
          slash_ = false;
          if (IsPoint(element_)) {
            tag_lat_.clear();
            tag_lon_.clear();
            tag_has_lat_ = tag_has_lon_ = false;
          }
        }
        break;
      case State::kEndTag: {
        const char* const gt = static_cast<const char*>(std::memchr(p, '>', static_cast<std::size_t>(end - p)));
        p = gt ? gt + 1 : end;
        Keep(from, p);
        if (gt != nullptr) {
          state = State::kText;
          EndTagEnds();
        }
        break;
      }
      case State::kAttributes:
        for (; p < end; ++p) {
          const char c = *p;
          if (c == '>') {
            ++p;
            state = State::kText;
            break;
          }
          if (c == '/') {
            slash_ = true;
          } else if (!Is(c, kBlank)) {
            slash_ = false;
            if (c != '"' && c != '\'') {  // a stray quote is passed over
              state = State::kAttributeName;
              attribute_.Clear();
              prefixed_attribute_ = false;
              break;
            }
          }
        }
        Keep(from, p);
        if (state == State::kText) StartTagEnds(slash_);
        break;
      case State::kAttributeName:
        for (; p < end && !Is(*p, kEndsAttribute); ++p) {
          if (*p == ':') prefixed_attribute_ = true;
          attribute_.Add(*p);
        }
        Keep(from, p);
        if (p < end) state = State::kAfterAttributeName;
        break;
      case State::kAfterAttributeName:
      case State::kBeforeValue:
        for (; p < end && Is(*p, kBlank); ++p) {
        }
        if (p < end) {
          if (state == State::kAfterAttributeName && *p == '=') {
            ++p;
            state = State::kBeforeValue;
          } else if (state == State::kBeforeValue && (*p == '"' || *p == '\'')) {
            quote_ = *p++;
            state = State::kValue;
            // The first lat and lon of a point tag are taken.
            value_ = nullptr;
            if (IsPoint(element_) && !prefixed_attribute_) {
              if (attribute_.Is("lat") && !tag_has_lat_) {
                value_ = &tag_lat_;
                tag_has_lat_ = true;
              } else if (attribute_.Is("lon") && !tag_has_lon_) {
                value_ = &tag_lon_;
                tag_has_lon_ = true;
              }
            }
          } else {
            state = State::kAttributes;  // an attribute without a value in quotes
          }
        }
        Keep(from, p);
        break;
      case State::kValue: {
        const char* const quote = static_cast<const char*>(std::memchr(p, quote_, static_cast<std::size_t>(end - p)));
        const char* const stop = quote ? quote : end;
        if (value_ != nullptr) value_->append(p, static_cast<std::size_t>(stop - p));
        p = quote ? quote + 1 : end;
        Keep(from, p);
        if (quote != nullptr) state = State::kAttributes;
        break;
      }
    }
  }
  state_ = state;
}

void GpxScan::StartTagEnds(bool empty_element) {
  if (IsPoint(element_)) {
    EndPoint();
    open_ = true;
    point_ = element_;
    std::swap(lat_, tag_lat_);
    std::swap(lon_, tag_lon_);
    has_lat_ = tag_has_lat_;
    has_lon_ = tag_has_lon_;
    name_.clear();
    desc_.clear();
    name_seen_ = desc_seen_ = false;
    // "<wpt .../>" has no name inside.
    if (empty_element) EndPoint();
    return;
  }
  // Inside a name or description, a tag is part of the text.
  if (!open_ || collecting_ != Element::kOther) return;
  bool* const seen = element_ == Element::kName ? &name_seen_ : element_ == Element::kDesc ? &desc_seen_ : nullptr;
  if (seen == nullptr || *seen) return;
  *seen = true;
  if (empty_element) return;
  collecting_ = element_;
  raw_.clear();
  text_.clear();
  raw_is_cdata_ = false;
}

void GpxScan::EndTagEnds() {
  if (collecting_ != Element::kOther && element_ == collecting_) {
    raw_.resize(std::min(markup_at_, raw_.size()));
    FlushRaw();
    std::swap(collecting_ == Element::kName ? name_ : desc_, text_);
    text_.clear();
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

// Appends the UTF-8 form of `code`.
std::size_t PutUtf8(char32_t code, char* to) {
  if (code < 0x80) {
    to[0] = static_cast<char>(code);
    return 1;
  }
  if (code < 0x800) {
    to[0] = static_cast<char>(0xC0 | code >> 6);
    to[1] = static_cast<char>(0x80 | (code & 0x3F));
    return 2;
  }
  if (code < 0x10000) {
    to[0] = static_cast<char>(0xE0 | code >> 12);
    to[1] = static_cast<char>(0x80 | (code >> 6 & 0x3F));
    to[2] = static_cast<char>(0x80 | (code & 0x3F));
    return 3;
  }
  to[0] = static_cast<char>(0xF0 | code >> 18);
  to[1] = static_cast<char>(0x80 | (code >> 12 & 0x3F));
  to[2] = static_cast<char>(0x80 | (code >> 6 & 0x3F));
  to[3] = static_cast<char>(0x80 | (code & 0x3F));
  return 4;
}

int DigitValue(char c, bool hex) {
  if (c >= '0' && c <= '9') return c - '0';
  if (hex && c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (hex && c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// The character reference at the start of `text` ("&#" and more): its length and its
// code, or a length of 0 when it is none.
std::size_t CharacterReference(std::string_view text, char32_t& code) {
  const bool hex = text.size() > 2 && text[2] == 'x';
  std::size_t i = hex ? 3 : 2;
  const std::size_t first = i;
  std::uint32_t value = 0;
  for (int digit; i < text.size() && (digit = DigitValue(text[i], hex)) >= 0; ++i)
    value = std::min<std::uint32_t>(value * (hex ? 16 : 10) + static_cast<std::uint32_t>(digit), 0x110000);
  if (i == first || i >= text.size() || text[i] != ';') return 0;
  if (value == 0 || value > 0x10FFFF || (value >= 0xD800 && value <= 0xDFFF)) return 0;
  code = value;
  return i + 1;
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
      if ((used = CharacterReference(rest, code)) != 0)
        to += code == '\r' || code == '\n' ? PutUtf8(' ', text.data() + to) : PutUtf8(code, text.data() + to);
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
