// convert/htm_filters.cpp: filter bar, filter divisions, page script and second pass.
#include "convert/htm_filters.h"

#include <unistd.h>

#include "convert/filter_group.h"
#include "convert/htm_line.h"
#include "convert/output_file.h"
#include "textlib/cp1251.h"
#include "textlib/ud_lib.h"

namespace vexil {
namespace {

// The last of the nine entries is empty, so a blank line follows "</style>". "filterDiv" hides
// each division until the script gives it "show".
constexpr std::string_view kStyle[] = {
    "<style>",
    ".filterDiv {color: #000000; display: none;}",
    ".show {display: block;}",
    ".container { margin-top: 20px; overflow: hidden;}",
    ".btn {border: none; outline: none; padding: 12px 16px; background-color: #f1f1f1; cursor: pointer;}",
    ".btn:hover { background-color: #ddd;}",
    ".btn.active {background-color: #777; color: white;}",
    "</style>",
    "",
};

// The page script after its "var deto" line (lines 4 to 63).
constexpr std::string_view kScriptBody[] = {
    "",
    "filterSelection(\"all\")",
    "",
    "function filterPlus() { plus = 1;}",
    "",
    "function filterSelection(c) {",
    "  var x, i, j, arr3, ff;",
    "  x = document.getElementsByClassName(\"filterDiv\");",
    "  for (i = 0; i < x.length; i++) {",
    "    if (plus != 1) w3RemoveClass(x[i], \"show\");",
    "    arr3 = x[i].className.split(\" \");",
    "    if (c == \"all\") ff=1",
    "    else { ff = 0;",
    "           for (j = 1; j < arr3.length; j++) {",
    "             if (arr3[j]==c) ff = 1;",
    "           }",
    "         }",
    "    if (ff==1) w3AddClass(x[i], \"show\");",
    "  }",
    "  plus = 0;",
    "}",
    "",
    "function w3AddClass(element, name) {",
    "  var i, arr1, arr2;",
    "  arr1 = element.className.split(\" \");",
    "  arr2 = name.split(\" \");",
    "  for (i = 0; i < arr2.length; i++) {",
    "    if (arr1.indexOf(arr2[i]) == -1) {element.className += \" \" + arr2[i];}",
    "  }",
    "}",
    "",
    "function w3RemoveClass(element, name) {",
    "  var i, arr1, arr2;",
    "  arr1 = element.className.split(\" \");",
    "  arr2 = name.split(\" \");",
    "  for (i = 0; i < arr2.length; i++) {",
    "    while (arr1.indexOf(arr2[i]) > -1) {",
    "      arr1.splice(arr1.indexOf(arr2[i]), 1);",
    "    }",
    "  }",
    "  element.className = arr1.join(\" \");",
    "}",
    "",
    "var btnContainer = document.getElementById(\"myBtnContainer\");",
    "var btns = btnContainer.getElementsByClassName(\"btn\");",
    "for (var i = 0; i < btns.length; i++) {",
    "  btns[i].addEventListener(\"click\", function(){",
    "    var current = document.getElementsByClassName(\"active\");",
    "    current[0].className = current[0].className.replace(\" active\", \"\");",
    "    this.className += \" active\";",
    "  });",
    "}",
    "",
    "function det_open() {",
    "  let dets = document.getElementsByTagName(\"details\");",
    "  for (let det of dets) { det.open = deto; }",
    "  deto = !deto;",
    "}",
    "</script>",
    "",
};
// Pins the body at sixty lines, so a line added to or lost from the table stops the build.
static_assert(std::size(kScriptBody) == 60);

}  // namespace

void WriteStyleBlock(HtmLine& line) {
  for (std::string_view style : kStyle) line.Utf8MarkupLine(style);
}

void WriteFilterBar(HtmLine& line, bool collapsible) {
  line.Utf8MarkupLine("<div id=\"myBtnContainer\">");
  // The "all" button starts as "active". The script's click handler takes the first element with
  // "active" and strips it from that element, so one button must carry it when the page opens.
  line.Utf8MarkupLine("<button class=\"btn active\" onclick=\"filterSelection('all')\">Все</button>");
  if (collapsible) line.Utf8MarkupLine("<button class=\"btn\" onclick=\"det_open()\">Вид</button>");
  line.Utf8MarkupLine("<button class=\"btn\" onclick=\"filterPlus()\">+</button>");
  // The marker is written as a line of its own, so the second pass finds it whole and puts the
  // word buttons there.
  line.Utf8MarkupLine(kFilterMarker);
  line.Utf8MarkupLine("</div>");
  line.Utf8MarkupLine("");
  // This container is closed by the "</div>" that WritePageScript writes first.
  line.Utf8MarkupLine("<div class=\"container\">");
}

std::string PointFilter(std::string_view name_line) {
  std::string filter = ExtractFilter(name_line);
  ReplaceAll(filter, "  ", " ");
  return filter;
}

void WriteFilterDivision(std::string_view name_line, FilterNames& filters, HtmLine& line) {
  const std::string filter = PointFilter(name_line);
  // A filter "hill lake" gives the class "filterDiv hill lake". The script splits that at blanks
  // and matches the words from index 1 on, past "filterDiv".
  line.Utf8Markup("<div class=\"filterDiv ").AnsiAttribute(filter).Utf8Markup("\">").Write();
  // Only the blank separates words; other control bytes stay inside a word and are
  // trimmed off its ends.
  std::string_view rest = filter;
  std::string word;
  // For "hill lake", CutToken takes "hill" and leaves "lake". With no blank left, the last word is
  // taken whole and rest is emptied, which ends the loop. An empty filter adds no words.
  while (!rest.empty()) {
    if (rest.find(' ') != std::string_view::npos) {
      CutToken(rest, word, " ");
    } else {
      word.assign(rest);
      rest = {};
    }
    // The words gathered here across all points become the buttons in the second pass.
    filters.Add(TrimView(word));
  }
}

void WriteFilterDivisionEnd(HtmLine& line) {
  line.Utf8MarkupLine("</div>");
  line.Utf8MarkupLine("");
}

void WritePageScript(HtmLine& line, bool start_open) {
  line.Utf8MarkupLine("</div>");
  line.Utf8MarkupLine("");
  line.Utf8MarkupLine("<script>");
  // The "+" button sets plus to 1, so the next selection adds its divisions to those shown instead
  // of hiding the rest first. filterSelection then resets it to 0.
  line.Utf8MarkupLine("var plus = 0;");
  // det_open sets every entry's open state to deto and then flips deto. deto must therefore start
  // opposite to how the entries were written.
  line.Utf8MarkupLine(start_open ? "var deto = false;" : "var deto = true;");
  for (std::string_view script : kScriptBody) line.Utf8MarkupLine(script);
}

// The word R&D gives onclick="filterSelection('R&amp;D')", which the browser reads back as R&D. A
// quote, as in it's, becomes \' first.
void WriteFilterButton(std::string_view word, HtmLine& line) {
  // The script call stands in an attribute: escaped for both, it gives back the class word.
  line.Utf8Markup("<button class=\"btn\" onclick=\"filterSelection('")
      .AnsiScriptAttribute(word)
      .Utf8Markup("')\">")
      .AnsiText(word)
      .Utf8Markup("</button>")
      .Write();
}

void FilterSecondPass(const std::string& htm_name, const FilterNames& filters, UserChannel& channel,
                      const FileIdentity& input) {
  const std::string temporary = FirstPassName(htm_name);
  // The page's lines may hold an LF of the title's file name: it stays inside its line.
  std::unique_ptr<LineReader> in = LineReader::Open(temporary, LineEnds::kCrOnly);
  // When the temporary file cannot be opened, the message is the only result: nothing is written
  // and nothing is deleted.
  if (!in) {
    channel.ShowMessage(NoFileMessage() + Utf8ToAnsi(temporary));
    return;
  }
  // The first pass's page goes on every way out: a page that fails leaves nothing.
  struct RemoveOnExit {
    const std::string& path;
    ~RemoveOnExit() { ::unlink(path.c_str()); }
  } remove_temporary{temporary};
  OutputFile page(htm_name, input);
  LineWriter& out = page.writer();
  HtmLine button(out);
  std::string line;
  do {
    // The page's own lines all end with CR LF: runs of them are copied as they stand.
    const std::string_view lines = in->ReadCrLfLines(kFilterMarker);
    // When no run is copied, a single line is read on its own: either the marker or a line the run
    // did not take.
    if (!lines.empty()) {
      out.Write(lines);
      continue;
    }
    in->ReadLine(line);
    if (line == kFilterMarker) {
      // Each marker line gets the whole set of buttons, in the order FilterNames keeps its words.
      for (const std::string& word : filters.words()) WriteFilterButton(word, button);
    } else {
      out.WriteLine(line);  // UTF-8 already
    }
  } while (!in->AtEnd());
  // The reader is closed before Commit. The temporary file goes only when the function leaves,
  // after the page is committed.
  in->Close();
  page.Commit();
}

}  // namespace vexil
