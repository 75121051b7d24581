// convert/link_markup.h: the link markup of title and comment lines on the HTM pages.
// A web link is "[address|text]", a telephone link "{number|text}"; both become
// anchors that open in a new window. There is no escape character and nothing is
// encoded. Text in and out is ANSI (Windows-1251).
#pragma once

#include <memory>
#include <string>
#include <string_view>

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
  LinkExpander();
  ~LinkExpander();
  LinkExpander(LinkExpander&&) noexcept;
  LinkExpander& operator=(LinkExpander&&) noexcept;

  /// ExpandLinkMarkup(line); the view holds until the next call, or refers into `line`
  /// (trimmed) when it holds no markup.
  std::string_view Expand(std::string_view line);

 private:
  struct Buffers;
  std::unique_ptr<Buffers> buffers_;
};

}  // namespace vexil
