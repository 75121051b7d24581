// convert/htm.h: operation 4, the HTM page. UTF-8, CR LF, no byte-order mark. The
// head with the list's name as title, "<body>" and a heading with the same name, then
// one entry per point: its section headings, the name in bold (filter group removed),
// "LAT LON" (both texts trimmed, as read otherwise), the chosen service links, the
// comment lines with their link markup expanded, and "<p>". Names and the title are
// shown as text ("&", "<", ">" escaped); section headings and comments keep the HTML
// their writer put in. Options add collapsible entries (details/summary), the filter
// bar with the page script (written through a temporary "$" file and a second pass) and
// the applications block. Every line is built through HtmLine's pieces (htm_line.h),
// each ANSI piece converted to UTF-8 as it is appended. The console's short page is the
// same page in another form (HtmPageForm).
#pragma once

#include <string>
#include <string_view>

#include "convert/htm_filters.h"
#include "convert/htm_line.h"
#include "convert/htm_options.h"
#include "convert/text_file.h"

namespace vexil {

/// The page title: the file name of `source_file_name` (UTF-8 path) without its folder,
/// up to its first "."; empty without a dot or with a leading one. ANSI.
std::string HtmPageTitle(std::string_view source_file_name);

/// The service links after one point's coordinates, through the page's line buffer
/// (which is empty then).
using PointLinks = void (*)(std::string_view lat, std::string_view lon, const HtmOptions& options,
                            HtmLine& line);

/// What sets one kind of page apart; every other line is the same in each kind.
struct HtmPageForm {
  bool name_as_read;    ///< the name line as read, group kept (else StripFilter of it)
  bool gap_after_head;  ///< an empty line after "</head>"
  PointLinks links;     ///< the links of each point
};

/// The page of `form` and `options` with the title `title` (ANSI): head, heading, one
/// entry per point of `in`, end. Names and the title are escaped as text; title and
/// comment lines keep their markup, link markup expanded. With cFI the filter words
/// are collected in `filters`.
void WriteHtmPage(LineReader& in, LineWriter& out, std::string_view title, const HtmPageForm& form,
                  const HtmOptions& options, FilterNames& filters);

/// Operation 4: reads the point list from `in`, writes the page to `out`; the title
/// comes from `source_file_name`; with cFI the filter words are collected in `filters`.
void cvTxtToHtm(LineReader& in, LineWriter& out, const std::string& source_file_name,
                const HtmOptions& options, FilterNames& filters);

}  // namespace vexil
