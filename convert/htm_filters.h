// convert/htm_filters.h: the filterable HTM page. With the filter option the page gets
// a style block, a filter bar with one button per distinct filter word of the name
// lines ("<...>" groups), one division per point whose classes are its words, and a
// page script that shows and hides the divisions. The buttons are known only at the
// end, so the page is first written to its FirstPassName ("NAME.htm$") with a marker
// line in the bar, and a second pass copies it to "NAME.htm" with the buttons in place
// of the marker.
#pragma once

#include <string>
#include <string_view>

#include "convert/filter_names.h"
#include "convert/htm_line.h"
#include "convert/operation.h"
#include "convert/text_file.h"

namespace vexil {

/// The line of the filter bar that the second pass replaces by the word buttons.
inline constexpr std::string_view kFilterMarker = "==--- filter-Selection ---==";

/// The nine lines from "<style>" to the empty line after "</style>".
void WriteStyleBlock(HtmLine& line);

/// The filter bar from "<div id="myBtnContainer">" to "<div class="container">";
/// `collapsible` (cRS) adds the button that opens and closes every entry.
void WriteFilterBar(HtmLine& line, bool collapsible);

/// A point's filter: the text of the name line's group with its runs of blanks made one.
std::string PointFilter(std::string_view name_line);

/// Writes the filter division line of the point with `name_line` (its filter escaped
/// for the class attribute) through the page's line buffer, which must be empty, and
/// stores its words.
void WriteFilterDivision(std::string_view name_line, FilterNames& filters, HtmLine& line);

/// The end of one point's division: "</div>" and an empty line.
void WriteFilterDivisionEnd(HtmLine& line);

/// After the last point: "</div>", an empty line and the page script with its empty
/// line; `start_open` (cRS2) makes the first press of the view button close the entries.
void WritePageScript(HtmLine& line, bool start_open);

/// Writes the line of the word button for `word` (ANSI) through `line`, which must be
/// empty: the word escaped for the script call in its attribute and for the button's text.
void WriteFilterButton(std::string_view word, HtmLine& line);

/// The second pass of operation 4 (a SecondPass): copies FirstPassName(htm_name) to
/// `htm_name` with every marker line replaced by the word buttons, then deletes the
/// temporary file. A temporary file that cannot be opened is reported on `channel`; a
/// page that cannot be created or written, or that would be the file `input` (the list
/// the page was made of), throws IoError, keeps the earlier page and deletes the
/// temporary file too.
void FilterSecondPass(const std::string& htm_name, const FilterNames& filters, UserChannel& channel,
                      const FileIdentity& input = {});

}  // namespace vexil
