// convert/link_markup.h: the link markup of title and comment lines on the HTM pages.
// A web link is "[address|text]", a telephone link "{number|text}"; both become
// anchors that open in a new window. There is no escape character and nothing is
// encoded. Text in and out is ANSI (Windows-1251).
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace vexil {

/// The number without its blanks, "-", "(" and ")", for a "tel:" address.
std::string CleanPhoneNumber(std::string_view number);

/// `line` trimmed, every web link and then every telephone link turned into an anchor.
/// Unbalanced markup takes the next "|" and closing character of the rest of the line,
/// exactly as repeated cuts at "[", "|", "]" (then "{", "|", "}") of the whole working
/// line would; the result is built in one sweep, so the time is linear in the line.
std::string ExpandLinkMarkup(std::string_view line);

/// ExpandLinkMarkup with its working buffers kept from one line to the next.
class LinkExpander {
 public:
  /// ExpandLinkMarkup(line); the view holds until the next call, or refers into `line`
  /// (trimmed) when it holds no markup.
  std::string_view Expand(std::string_view line);

  /// What becomes of one byte of the line in a pass.
  enum Fate : std::uint8_t { kKeep, kDrop, kHead, kAddressEndPiece, kAnchorEndPiece };
  /// A stretch of the rebuilt line whose bytes went through CleanPhoneNumber, in sweep
  /// order: indices below the line's size are its bytes, the others the pieces added at
  /// the end, in order.
  struct Stretch {
    std::size_t begin, end;
  };

 private:
  std::string_view Pass(std::string_view line, char open, char close, std::string_view head,
                        bool phone, std::string& out);

  std::vector<Fate> fate_;
  std::vector<std::size_t> bars_, closes_;
  std::vector<Fate> tail_;
  std::vector<Stretch> cleaned_;
  std::string web_, phone_;
};

}  // namespace vexil
