// convert/link_markup.cpp: web and telephone links of the HTM pages.
//
// The markup is defined by cuts of the whole working line: cut at the first "[", then
// at the first "|" after it, then at the next "]", rebuild the line with the anchor and
// start again from its beginning. Searching the rebuilt line again and again would be
// quadratic, so each pass is worked out in one sweep instead, from three facts of those
// cuts:
// - the anchor pieces hold no markup character, and the rebuilt line keeps every byte
//   of the line in its order, so the opening characters are taken from left to right;
// - each opening character takes the first "|" after it that no earlier link took, and
//   the first closing character after that "|" that no earlier link took; the taken
//   "|" and closing characters therefore move from left to right too;
// - a link without its "|" (or its closing character) takes the rest of the line, and
//   its missing pieces go to the very end of the line.
// Every byte of the line is then either kept, dropped (the blanks that a cut trims off
// right after "[" or "|") or replaced by an anchor piece, and the pieces a link without
// "|" or closing character adds come after the last byte. In the telephone pass each
// number is cleaned when its link is made, so a stretch of the rebuilt line loses its
// separators once a number covers it; a "{" inside an earlier number sees them gone.
#include "convert/link_markup.h"

#include <algorithm>
#include <cstdint>
#include <vector>

#include "textlib/ud_lib.h"

namespace vexil {
namespace {

constexpr std::string_view kWebHead = "<a href=\"";
constexpr std::string_view kPhoneHead = "<a href=\"tel:";
constexpr std::string_view kAddressEnd = "\" target=\"_blank\">";
constexpr std::string_view kAnchorEnd = "</a>";

// The characters a telephone number loses for its "tel:" address.
constexpr bool IsPhoneSeparator(char c) { return c == ' ' || c == '-' || c == '(' || c == ')'; }

// Appends `bytes` to `out` without their separators.
void AppendWithoutSeparators(std::string& out, std::string_view bytes) {
  for (const char c : bytes)
    if (!IsPhoneSeparator(c)) out.push_back(c);
}

// What becomes of one byte of the line in a pass.
enum Fate : std::uint8_t { kKeep, kDrop, kHead, kAddressEndPiece, kAnchorEndPiece };

// A stretch of the rebuilt line whose bytes went through CleanPhoneNumber, in sweep
// order: indices below the line's size are its bytes, the others the pieces added at
// the end, in order.
struct Stretch {
  std::size_t begin, end;
};

const std::vector<Stretch> kNoStretches;  // the web pass cleans nothing

void Append(std::string& out, std::string_view bytes, bool clean) {
  if (clean)
    AppendWithoutSeparators(out, bytes);
  else
    out.append(bytes);
}

// The positions of every `c` in `w`, ascending.
void FindAll(std::string_view w, char c, std::vector<std::size_t>& positions) {
  positions.clear();
  for (std::size_t i = w.find(c); i != std::string_view::npos; i = w.find(c, i + 1))
    positions.push_back(i);
}

// Appends the kept bytes w[begin, end) to `out`; in the telephone pass a separator
// inside a cleaned stretch is left out. `stretch` is the sweep's cursor in `cleaned`.
void AppendKept(std::string& out, std::string_view w, std::size_t begin, std::size_t end,
                const std::vector<Stretch>& cleaned, std::size_t& stretch) {
  while (begin < end) {
    while (stretch < cleaned.size() && cleaned[stretch].end <= begin) ++stretch;
    if (stretch == cleaned.size() || cleaned[stretch].begin >= end) {
      out.append(w.substr(begin, end - begin));
      return;
    }
    const Stretch& s = cleaned[stretch];
    if (s.begin > begin) {
      out.append(w.substr(begin, s.begin - begin));
      begin = s.begin;
    }
    const std::size_t stop = std::min(end, s.end);
    Append(out, w.substr(begin, stop - begin), true);
    begin = stop;
  }
}

}  // namespace

// The working buffers of the passes, kept from one line to the next.
struct LinkExpander::Buffers {
  std::vector<Fate> fate;
  std::vector<std::size_t> bars, closes;
  std::vector<Fate> tail;  // pieces added after the last byte
  std::vector<Stretch> cleaned;
  std::string web_line, phone_line;  // the results of the two passes

  std::string_view Pass(std::string_view line, char open, char close, std::string_view head,
                        bool phone, std::string& out);
};

// One pass: every `open` ... "|" ... `close` link of `line` becomes an anchor beginning
// with `head`; with `phone` the number goes through CleanPhoneNumber. The result is the
// trimmed `line` itself when it holds no `open`, else `out`.
std::string_view LinkExpander::Buffers::Pass(std::string_view line, char open, char close,
                                            std::string_view head, bool phone, std::string& out) {
  const std::string_view w = TrimView(line);
  const std::size_t n = w.size();
  if (w.find(open) == std::string_view::npos) return w;

  fate.assign(n, kKeep);
  tail.clear();
  cleaned.clear();
  FindAll(w, '|', bars);
  FindAll(w, close, closes);
  std::size_t next_bar = 0, next_close = 0;

  for (std::size_t p = w.find(open); p < n; p = w.find(open, p + 1)) {
    if (p + 1 == n && tail.empty()) {
      // The opening character is the last one of the line: it is dropped, and the
      // blanks before it stay.
      fate[p] = kDrop;
      break;
    }
    fate[p] = kHead;
    // The cut trims what follows the opening character; in the telephone pass that
    // may be separators an earlier number already lost, and the blanks behind them.
    const std::size_t cleaned_end = cleaned.empty() ? 0 : cleaned.back().end;
    std::size_t a = p + 1;
    while (a < n && (IsTrimmed(w[a]) || (phone && a < cleaned_end && IsPhoneSeparator(w[a]))))
      fate[a++] = kDrop;

    while (next_bar < bars.size() && bars[next_bar] <= p) ++next_bar;
    if (next_bar == bars.size()) {
      // No "|" left: the address is the rest of the line, the text is empty.
      if (phone) cleaned.push_back({p + 1, n + tail.size()});
      tail.push_back(kAddressEndPiece);
      tail.push_back(kAnchorEndPiece);
      continue;
    }
    const std::size_t q = bars[next_bar++];
    fate[q] = kAddressEndPiece;
    if (phone) cleaned.push_back({p + 1, q});
    std::size_t b = q + 1;
    while (b < n && IsTrimmed(w[b])) fate[b++] = kDrop;

    while (next_close < closes.size() && closes[next_close] <= q) ++next_close;
    if (next_close == closes.size()) {
      tail.push_back(kAnchorEndPiece);  // the text is the rest of the line
      continue;
    }
    fate[closes[next_close++]] = kAnchorEndPiece;
  }

  out.clear();
  out.reserve(n + 32);
  std::size_t stretch = 0;
  // Stretches and queried indices both ascend, so one forward scan answers each query.
  const auto is_cleaned = [&](std::size_t index) {
    while (stretch < cleaned.size() && cleaned[stretch].end <= index) ++stretch;
    return stretch < cleaned.size() && cleaned[stretch].begin <= index;
  };
  const auto piece = [&](Fate f) {
    switch (f) {
      case kHead: return head;
      case kAddressEndPiece: return kAddressEnd;
      case kAnchorEndPiece: return kAnchorEnd;
      default: return std::string_view();
    }
  };
  for (std::size_t i = 0; i < n;) {
    switch (fate[i]) {
      case kKeep: {
        // A run of kept bytes in one piece.
        std::size_t end = i + 1;
        while (end < n && fate[end] == kKeep) ++end;
        AppendKept(out, w, i, end, phone ? cleaned : kNoStretches, stretch);
        i = end;
        continue;
      }
      case kDrop:
        break;
      case kHead:
        // A head is placed after every earlier address was cleaned and lies before
        // every later one, so it is never cleaned.
        out.append(head);
        break;
      default:
        Append(out, piece(fate[i]), phone && is_cleaned(i));
        break;
    }
    ++i;
  }
  for (std::size_t t = 0; t < tail.size(); ++t) Append(out, piece(tail[t]), phone && is_cleaned(n + t));
  return out;
}

std::string CleanPhoneNumber(std::string_view number) {
  std::string result;
  result.reserve(number.size());
  AppendWithoutSeparators(result, number);
  return result;
}

LinkExpander::LinkExpander() : buffers_(std::make_unique<Buffers>()) {}
LinkExpander::~LinkExpander() = default;
LinkExpander::LinkExpander(LinkExpander&&) noexcept = default;
LinkExpander& LinkExpander::operator=(LinkExpander&&) noexcept = default;

std::string_view LinkExpander::Expand(std::string_view line) {
  Buffers& b = *buffers_;
  const std::string_view web = b.Pass(line, '[', ']', kWebHead, false, b.web_line);
  return b.Pass(web, '{', '}', kPhoneHead, true, b.phone_line);
}

std::string ExpandLinkMarkup(std::string_view line) { return std::string(LinkExpander().Expand(line)); }

}  // namespace vexil
