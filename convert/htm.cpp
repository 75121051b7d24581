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
    line_.Utf8Markup("<b><font color=#008000>")
        .AnsiMarkup(expander_.Expand(title))
        .Utf8Markup("</font></b><br>")
        .Write();
  }

  void BeginEntry(std::string_view name_line, const CoordTexts& coords) override {
    if (options_.cFI) WriteFilterDivision(name_line, filters_, line_);
    if (options_.cRS) line_.Utf8MarkupLine(options_.cRS2 ? "<details open><summary>" : "<details><summary>");
    line_.Utf8Markup("<b>");
    if (form_.name_as_read) {
      line_.AnsiText(name_line);
    } else {
      line_.AnsiText(StripFilter(name_line));
    }
    line_.Utf8Markup("</b><br>").Write();
    if (options_.cRS) line_.Utf8MarkupLine("</summary>");
    // The latitude is shown and linked without the bytes 0x00 to 0x20 at its end, as the
    // longitude is: the split cuts at a blank or tab, so a NUL or control byte before it
    // would stay in the text and in every link.
    const std::string_view lat = TrimBack(coords.lat);
    line_.AnsiMarkup(lat).Utf8Markup(" ").AnsiMarkup(coords.lon).Utf8Markup("<br>").Write();
    form_.links(lat, coords.lon, options_, line_);
  }

  void Comment(std::string_view line) override {
    line_.AnsiMarkup(expander_.Expand(line)).Utf8Markup("<br>").Write();
  }

  void Closing(std::string_view line) override { line_.AnsiMarkup(expander_.Expand(line)).Write(); }

  void EndEntry() override {
    if (options_.cRS) line_.Utf8MarkupLine("</details>");
    line_.Utf8MarkupLine("<p>");
    if (options_.cFI) WriteFilterDivisionEnd(line_);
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
  line.Utf8MarkupLine("<html>");
  line.Utf8MarkupLine("<head>");
  line.Utf8Markup("<title> ").AnsiText(title).Utf8Markup(" </title>").Write();
  line.Utf8MarkupLine("<meta http-equiv=\"Content-Type\" content=\"text/html; charset=utf-8\">");
  line.Utf8MarkupLine("<meta name=\"viewport\" content=\"width=device-width\">");
  line.Utf8MarkupLine("</head>");
  if (form.gap_after_head) line.Utf8MarkupLine("");
  if (options.cFI) WriteStyleBlock(line);
  line.Utf8MarkupLine("<body>");
  line.Utf8Markup("<h3><font color=#1E90FF>").AnsiText(title).Utf8Markup("</font></h3><p>").Write();
  if (options.cFI) WriteFilterBar(line, options.cRS);

  PageWriter page(line, form, options, filters);
  ReadPointPage(in, page);

  if (options.cFI) WritePageScript(line, options.cRS2);
  WriteApplicationsAndEnd(options, line);
}

void cvTxtToHtm(LineReader& in, LineWriter& out, const std::string& source_file_name,
                const HtmOptions& options, FilterNames& filters) {
  WriteHtmPage(in, out, HtmPageTitle(source_file_name), kWindowPage, options, filters);
}

}  // namespace vexil
