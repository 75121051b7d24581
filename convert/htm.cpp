// convert/htm.cpp: operation 4, the HTM page: head, entries, end.
#include "convert/htm.h"

#include "convert/file_names.h"
#include "convert/filter_group.h"
#include "convert/htm_apps.h"
#include "convert/htm_line.h"
#include "convert/htm_links.h"
#include "convert/link_markup.h"
#include "convert/point_list.h"
#include "textlib/cp1251.h"
#include "textlib/ud_lib.h"

namespace vexil {
namespace {

// Writes the entries of the page while the reading loop hands over the lines.
class PageWriter : public PointPageSink {
 public:
  PageWriter(HtmLine& line, const HtmPageForm& form, const HtmOptions& options, FilterNames& filters)
      : line_(line), form_(form), options_(options), filters_(filters) {}

  void Heading(std::string_view title) override {
    line_.Utf8("<b><font color=#008000>").Ansi(expander_.Expand(title)).Utf8("</font></b><br>").Write();
  }

  void BeginEntry(std::string_view name_line, const CoordTexts& coords) override {
    if (options_.cFI) WriteFilterDivision(name_line, filters_, line_);
    if (options_.cRS) line_.WriteUtf8(options_.cRS2 ? "<details open><summary>" : "<details><summary>");
    line_.Utf8("<b>");
    if (form_.name_as_read) {
      line_.Text(name_line);
    } else {
      line_.Text(StripFilter(name_line));
    }
    line_.Utf8("</b><br>").Write();
    if (options_.cRS) line_.WriteUtf8("</summary>");
    // The latitude is shown and linked without the bytes 0x00 to 0x20 at its end, as the
    // longitude is: the split cuts at a blank or tab, so a NUL or control byte before it
    // would stay in the text and in every link.
    const std::string_view lat = TrimBack(coords.lat);
    line_.Ansi(lat).Utf8(" ").Ansi(coords.lon).Utf8("<br>").Write();
    form_.links(lat, coords.lon, options_, line_);
  }

  void Comment(std::string_view line) override {
    line_.Ansi(expander_.Expand(line)).Utf8("<br>").Write();
  }

  void Closing(std::string_view line) override { line_.Ansi(expander_.Expand(line)).Write(); }

  void EndEntry() override {
    if (options_.cRS) line_.WriteUtf8("</details>");
    line_.WriteUtf8("<p>");
    if (options_.cFI) WriteFilterDivisionEnd(line_.writer());
  }

 private:
  HtmLine& line_;
  const HtmPageForm& form_;
  const HtmOptions& options_;
  FilterNames& filters_;
  LinkExpander expander_;
};

// The window's page: the name without its filter group, and the links the options choose.
constexpr HtmPageForm kWindowPage = {.name_as_read = false, .gap_after_head = true,
                                     .links = WriteServiceLinks};

}  // namespace

std::string HtmPageTitle(std::string_view source_file_name) {
  std::string title = Utf8ToAnsi(BeforeFirstDot(FileNameOf(source_file_name)));
  // A CR or 0x1A from the file name would end the page's line, or its text, when the
  // filter pass reads the page again; the title shows them as "?".
  for (char& c : title)
    if (c == '\r' || c == '\x1A') c = '?';
  return title;
}

void WriteHtmPage(LineReader& in, LineWriter& out, std::string_view title, const HtmPageForm& form,
                  const HtmOptions& options, FilterNames& filters) {
  HtmLine line(out);
  out.WriteLine("<html>");
  out.WriteLine("<head>");
  line.Utf8("<title> ").Text(title).Utf8(" </title>").Write();
  out.WriteLine("<meta http-equiv=\"Content-Type\" content=\"text/html; charset=utf-8\">");
  out.WriteLine("<meta name=\"viewport\" content=\"width=device-width\">");
  out.WriteLine("</head>");
  if (form.gap_after_head) out.WriteLine("");
  if (options.cFI) WriteStyleBlock(out);
  out.WriteLine("<body>");
  line.Utf8("<h3><font color=#1E90FF>").Text(title).Utf8("</font></h3><p>").Write();
  if (options.cFI) WriteFilterBar(out, options.cRS);

  PageWriter page(line, form, options, filters);
  ReadPointPage(in, page);

  if (options.cFI) WritePageScript(out, options.cRS2);
  WriteApplicationsAndEnd(options, out);
}

void cvTxtToHtm(LineReader& in, LineWriter& out, const std::string& source_file_name,
                const HtmOptions& options, FilterNames& filters) {
  WriteHtmPage(in, out, HtmPageTitle(source_file_name), kWindowPage, options, filters);
}

}  // namespace vexil
