// convert/htm.cpp: operation 4, the HTM page: head, entries, end.
#include "convert/htm.h"

#include "convert/htm_apps.h"
#include "convert/htm_links.h"
#include "convert/link_markup.h"
#include "convert/waypoint_block.h"
#include "textlib/utf8.h"

namespace vexil {
namespace {

void WriteAnsiLine(LineWriter& out, std::string_view ansi) { out.WriteLine(AnsiToUtf8(ansi)); }

// Writes the entries of the page while the reading loop hands over the lines.
class PageWriter : public PointPageSink {
 public:
  PageWriter(LineWriter& out, const HtmOptions& options, FilterNames& filters)
      : out_(out), options_(options), filters_(filters) {}

  void Heading(std::string_view title) override {
    WriteAnsiLine(out_, "<b><font color=#008000>" + ExpandLinkMarkup(title) + "</font></b><br>");
  }

  void BeginEntry(std::string_view name_line, const CoordTexts& coords) override {
    if (options_.cFI) WriteFilterDivision(name_line, filters_, out_);
    if (options_.cRS) out_.WriteLine(options_.cRS2 ? "<details open><summary>" : "<details><summary>");
    WriteAnsiLine(out_, "<b>" + StripFilter(name_line) + "</b><br>");
    if (options_.cRS) out_.WriteLine("</summary>");
    WriteAnsiLine(out_, coords.lat + " " + coords.lon + "<br>");
    WriteServiceLinks(coords.lat, coords.lon, options_, out_);
  }

  void Comment(std::string_view line) override {
    WriteAnsiLine(out_, ExpandLinkMarkup(line) + "<br>");
  }

  void Closing(std::string_view line) override { WriteAnsiLine(out_, ExpandLinkMarkup(line)); }

  void EndEntry() override {
    if (options_.cRS) out_.WriteLine("</details>");
    out_.WriteLine("<p>");
    if (options_.cFI) WriteFilterDivisionEnd(out_);
  }

 private:
  LineWriter& out_;
  const HtmOptions& options_;
  FilterNames& filters_;
};

}  // namespace

std::string HtmPageTitle(std::string_view source_file_name) {
  const std::size_t folder_end = source_file_name.find_last_of("\\/:");
  const std::string_view file =
      folder_end == std::string_view::npos ? source_file_name : source_file_name.substr(folder_end + 1);
  const std::size_t dot = file.find('.');
  if (dot == std::string_view::npos) return {};
  std::string title = Utf8ToAnsi(file.substr(0, dot));
  // A CR or 0x1A from the file name would end the page's line, or its text, when the
  // filter pass reads the page again; the title shows them as "?".
  for (char& c : title)
    if (c == '\r' || c == '\x1A') c = '?';
  return title;
}

void cvTxtToHtm(LineReader& in, LineWriter& out, const std::string& source_file_name,
                const HtmOptions& options, FilterNames& filters) {
  const std::string title = HtmPageTitle(source_file_name);
  out.WriteLine("<html>");
  out.WriteLine("<head>");
  WriteAnsiLine(out, "<title> " + title + " </title>");
  out.WriteLine("<meta http-equiv=\"Content-Type\" content=\"text/html; charset=utf-8\">");
  out.WriteLine("<meta name=\"viewport\" content=\"width=device-width\">");
  out.WriteLine("</head>");
  out.WriteLine("");
  if (options.cFI) WriteStyleBlock(out);
  out.WriteLine("<body>");
  WriteAnsiLine(out, "<h3><font color=#1E90FF>" + title + "</font></h3><p>");
  if (options.cFI) WriteFilterBar(out, options.cRS);

  PageWriter page(out, options, filters);
  ReadPointPage(in, page);

  if (options.cFI) WritePageScript(out, options.cRS2);
  WriteApplicationsAndEnd(options, out);
}

}  // namespace vexil
