// convert/gpx.cpp: operation 15, the Navitel Navigator GPX export.
//
// The file is read by the place of its bytes, through a few pieces of it kept in
// memory. The cursor of the scan only moves forward. Every mark has its own finder that
// remembers where it last found the mark (or that it is not left in the text), so each
// finder goes over each byte at most once and the scan takes time proportional to the
// file, whatever its line ends.
#include "convert/gpx.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <limits>
#include <memory>

#include "convert/text_pieces.h"

namespace vexil {
namespace {

using Offset = std::uint64_t;
constexpr Offset kNone = std::numeric_limits<Offset>::max();
constexpr std::size_t kPieceSize = 1 << 16;
constexpr char kEndOfText = 0x1A;

constexpr std::string_view kLatMark = "lat=\"";
constexpr std::string_view kLonMark = "lon=\"";
constexpr std::string_view kQuote = "\"";
constexpr std::string_view kNameStart = "<name>";
constexpr std::string_view kNameEnd = "</name>";
constexpr std::string_view kDescStart = "<desc>";
constexpr std::string_view kDescEnd = "</desc>";

// The input up to its first 0x1A, read by offset through a few pieces of the file; the
// piece used least recently is read over.
class PieceText {
 public:
  PieceText(LineReader& in, std::size_t piece_size) : in_(in), piece_size_(std::max<std::size_t>(piece_size, 1)) {
    for (Piece& piece : pieces_) piece.bytes = std::make_unique_for_overwrite<char[]>(piece_size_);
  }

  // The bytes from `at` to the end of its piece; empty at the end of the text.
  std::string_view From(Offset at) {
    if (at >= end_) return {};
    Piece* piece = &pieces_[last_];
    if (at < piece->start || at - piece->start >= piece_size_) piece = &Load(at - at % piece_size_);
    piece->used = ++clock_;
    const Offset start = piece->start;
    const Offset stop = std::min<Offset>(start + piece->size, end_);
    if (at >= stop) return {};
    return {piece->bytes.get() + (at - start), static_cast<std::size_t>(stop - at)};
  }
  // The byte at `at`; -1 at the end of the text.
  int ByteAt(Offset at) {
    const std::string_view bytes = From(at);
    return bytes.empty() ? -1 : static_cast<unsigned char>(bytes.front());
  }
  // Appends the bytes from `from` to `to` (within the text) to `text`.
  void Append(Offset from, Offset to, std::string& text) {
    while (from < to) {
      const std::string_view bytes = From(from);
      if (bytes.empty()) return;
      const std::size_t count = static_cast<std::size_t>(std::min<Offset>(bytes.size(), to - from));
      text.append(bytes.data(), count);
      from += count;
    }
  }

 private:
  struct Piece {
    Offset start = kNone;
    std::size_t size = 0;
    std::uint64_t used = 0;
    std::unique_ptr<char[]> bytes;
  };
  static constexpr std::size_t kPieces = 8;

  Piece& Load(Offset start) {
    std::size_t index = 0;
    for (std::size_t i = 0; i < kPieces; ++i) {
      if (pieces_[i].start == start) {
        last_ = i;
        return pieces_[i];
      }
      if (pieces_[i].used < pieces_[index].used) index = i;
    }
    Piece& piece = pieces_[index];
    piece.start = kNone;  // stays unread if the read fails
    piece.size = in_.ReadAt(start, piece.bytes.get(), piece_size_);
    piece.start = start;
    last_ = index;
    if (piece.size < piece_size_) end_ = std::min(end_, start + piece.size);
    if (const void* eot = std::memchr(piece.bytes.get(), kEndOfText, piece.size))
      end_ = std::min<Offset>(end_, start + (static_cast<const char*>(eot) - piece.bytes.get()));
    return piece;
  }

  LineReader& in_;
  const std::size_t piece_size_;
  std::array<Piece, kPieces> pieces_;
  std::size_t last_ = 0;
  std::uint64_t clock_ = 0;
  Offset end_ = kNone;  // the first 0x1A or the end of the bytes, once a piece has shown it
};

// A byte that may stand in an attribute name before "lat" or "lon".
bool IsNameByte(int c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' ||
         c == '-' || c == '.' || c == ':';
}

// The first occurrence of one mark at or after a position; positions asked for never
// decrease. An attribute mark counts only where no attribute name byte stands before it.
class MarkFinder {
 public:
  MarkFinder(PieceText& text, std::string_view mark, bool attribute = false)
      : text_(text), mark_(mark), attribute_(attribute) {}
  // The occurrence, or kNone when there is none; with a `limit`, kNone may also mean
  // none that starts before it.
  Offset Find(Offset from, Offset limit = kNone) {
    if ((found_ != kNone && found_ >= from) || exhausted_) return found_;
    found_ = Search(std::max(from, clear_to_), limit);
    return found_;
  }
  std::size_t size() const { return mark_.size(); }

 private:
  // Searches from `from` on; remembers where no occurrence starts (`clear_to_`) and
  // whether none is left (`exhausted_`).
  Offset Search(Offset from, Offset limit) {
    for (Offset at = from;;) {
      if (at >= limit) return kNone;
      std::string_view bytes = text_.From(at);
      if (bytes.empty()) {
        exhausted_ = true;
        return kNone;
      }
      // A limit inside the piece: the bytes where a mark that starts before it lies.
      const bool cut = limit - at < bytes.size() && limit - at + mark_.size() - 1 < bytes.size();
      if (cut) bytes = bytes.substr(0, static_cast<std::size_t>(limit - at) + mark_.size() - 1);
      for (std::size_t k = bytes.find(mark_); k != std::string_view::npos; k = bytes.find(mark_, k + 1))
        if (Counts(at + k, k > 0 ? static_cast<unsigned char>(bytes[k - 1]) : -2)) return at + k;
      if (cut) {
        clear_to_ = limit;
        return kNone;
      }
      // A mark that begins in the last bytes of the piece and goes on in the next one.
      for (std::size_t k = bytes.size() - std::min(bytes.size(), mark_.size() - 1); k < bytes.size(); ++k)
        if (bytes[k] == mark_.front() && MatchesAt(at + k) && Counts(at + k, -2)) return at + k;
      at += bytes.size();
      clear_to_ = at;
    }
  }
  bool MatchesAt(Offset at) {
    for (std::size_t i = 0; i < mark_.size(); ++i)
      if (text_.ByteAt(at + i) != static_cast<unsigned char>(mark_[i])) return false;
    return true;
  }
  // `before` is the byte before the mark, or -2 when it has to be read.
  bool Counts(Offset at, int before) {
    if (!attribute_ || at == 0) return true;
    return !IsNameByte(before == -2 ? text_.ByteAt(at - 1) : before);
  }

  PieceText& text_;
  std::string_view mark_;
  bool attribute_;
  Offset found_ = kNone;
  Offset clear_to_ = 0;  // no occurrence starts from the last search's start up to here
  bool exhausted_ = false;
};

// Each line end of `text` (CR LF, CR or LF) as one blank.
void LineEndsToBlanks(std::string& text) {
  std::size_t out = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    char c = text[i];
    if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
    if (c == '\r' || c == '\n') c = ' ';
    text[out++] = c;
  }
  text.resize(out);
}

class GpxScan {
 public:
  GpxScan(LineReader& in, std::size_t piece_size)
      : text_(in, piece_size), lat_(text_, kLatMark, true), lon_(text_, kLonMark, true), quote_(text_, kQuote),
        name_start_(text_, kNameStart), name_end_(text_, kNameEnd), desc_start_(text_, kDescStart),
        desc_end_(text_, kDescEnd) {}

  void Run(LineWriter& out) {
    std::string coord_line, name, desc;
    while (CutThrough(lat_)) {
      coord_line.clear();
      AppendUpTo(quote_, coord_line, false);
      coord_line += ' ';
      // No longitude mark left: the longitude is empty and the cursor stays.
      if (CutThrough(lon_)) AppendUpTo(quote_, coord_line, false);
      // No name start left: the name is empty and the cursor stays.
      name.clear();
      if (CutThrough(name_start_)) AppendUpTo(name_end_, name, true);
      // The description counts when it starts before the next point.
      desc.clear();
      const Offset next_lat = lat_.Find(pos_);
      const Offset desc_at = desc_start_.Find(pos_, next_lat);
      if (desc_at != kNone && (next_lat == kNone || next_lat > desc_at)) {
        CutThrough(desc_start_);
        AppendUpTo(desc_end_, desc, true);
      }
      out.Put(Utf8ToAnsiText{name}, kLineEnd, Utf8ToAnsiText{coord_line}, kLineEnd);
      if (!desc.empty()) out.Put(Utf8ToAnsiText{desc}, kLineEnd);
      out.Write(kLineEnd);
    }
  }

 private:
  // Moves the cursor past the next occurrence of the mark; false when there is none.
  bool CutThrough(MarkFinder& mark) {
    const Offset at = mark.Find(pos_);
    if (at == kNone) return false;
    pos_ = at + mark.size();
    return true;
  }
  // Appends the text from the cursor to the next occurrence of the mark, each line end
  // as one blank, and with `decode` its entities decoded; nothing without the mark.
  void AppendUpTo(MarkFinder& mark, std::string& text, bool decode) {
    const Offset at = mark.Find(pos_);
    if (at == kNone) return;
    const std::size_t start = text.size();
    text_.Append(pos_, at, text);
    const std::size_t size = text.size() - start;
    if (std::memchr(text.data() + start, '\r', size) != nullptr ||
        std::memchr(text.data() + start, '\n', size) != nullptr)
      LineEndsToBlanks(text);
    if (decode) DecodeXmlText(text);
  }

  PieceText text_;
  Offset pos_ = 0;
  MarkFinder lat_, lon_, quote_, name_start_, name_end_, desc_start_, desc_end_;
};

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

void ScanGpx(LineReader& in, LineWriter& out, std::size_t piece_size) { GpxScan(in, piece_size).Run(out); }

void cvNavitelGpxToTxt(LineReader& in, LineWriter& out) { ScanGpx(in, out, kPieceSize); }

}  // namespace vexil
