// convert/htm_apps.cpp: the applications block and the closing lines of the HTM page.
#include "convert/htm_apps.h"

#include "convert/htm_line.h"
#include "convert/service_hosts.h"
#include "textlib/cp1251.h"
#include "textlib/utf8_form.h"

namespace vexil {
namespace {

// Builds one three-byte slot per byte value: "%", then the high and the low hexadecimal digit. The
// byte 0x3A fills its slot, starting at offset 3 * 0x3A, with "%3a".
constexpr std::array<char, 256 * 3> MakePercentBytes() {
  constexpr char kDigits[] = "0123456789abcdef";
  std::array<char, 256 * 3> bytes{};
  for (int i = 0; i < 256; ++i) {
    bytes[3 * i] = '%';
    bytes[3 * i + 1] = kDigits[i >> 4];
    bytes[3 * i + 2] = kDigits[i & 15];
  }
  return bytes;
}

constexpr std::array<char, 256 * 3> kPercentBytes = MakePercentBytes();

constexpr std::array<std::string_view, 256> MakePercentHex() {
  std::array<std::string_view, 256> table{};
  // Each view points into kPercentBytes, which has static storage, so the views in PercentHex stay
  // valid for the whole run.
  for (std::size_t i = 0; i < 256; ++i) table[i] = std::string_view(kPercentBytes.data() + 3 * i, 3);
  return table;
}

// The applications that are one fixed link each, in the order of the page; the
// captions in UTF-8.
struct Application {
  // The option that shows this application, read through the pointer to member as o.*box.
  bool HtmOptions::*box;
  std::string_view scheme;  // "https://" or "http://"
  std::string_view host;
  std::string_view path;
  std::string_view caption;
};
constexpr Application kApplications[] = {
    {&HtmOptions::CheckBox16, "https://", TrackViewerHost, "/", "Просмотр IGC и GPX "},
    {&HtmOptions::CheckBox17, "https://", TrackConversionHost, "/gps/", "Конвертер треков "},
    {&HtmOptions::CheckBox18, "http://", CoordConversionHost, "/map/GPSconverter.htm", "Конвертер координат "},
};

// Both tests pass only ASCII units, so casting such a unit to char keeps its value.
constexpr bool IsAlnum(char16_t c) {
  return (c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z') || (c >= u'0' && c <= u'9');
}

constexpr bool IsUnreserved(char16_t c) {
  return std::u16string_view(u"-_.!*~\\()").find(c) != std::u16string_view::npos;
}

}  // namespace

const std::array<std::string_view, 256> PercentHex = MakePercentHex();

std::string UrlEncodeUtf8(std::u16string_view wide) {
  std::string out;
  out.reserve(wide.size() * 3);
  for (const char16_t c : wide) {
    if (IsAlnum(c)) {
      out += static_cast<char>(c);
    } else if (c == u' ') {
      out += '+';
    } else if (IsUnreserved(c)) {
      out += static_cast<char>(c);
    } else {
      // Every byte of the unit's UTF-8 form as "%xx".
      const detail::Utf8Form form = detail::EncodeUnit(c);
      // For example, "А 1" with the Cyrillic capital A gives "%d0%90+1": the letter's two UTF-8
      // bytes escaped, the blank as "+" and the digit as it is.
      for (unsigned k = 0; k < form.size; ++k) out += PercentHex[static_cast<unsigned char>(form.bytes[k])];
    }
  }
  return out;
}

// Each field is encoded on its own, so a "+" typed inside a field becomes "%2b". It stays apart
// from the "+" that joins the fields.
void WriteFinesLink(const HtmOptions& o, HtmLine& line) {
  line.Utf8Markup("<a href=\"https://")
      .Utf8Markup(FinesCheckHostUtf8)
      .Utf8Markup("/check/fines/#")
      .Utf8Markup(UrlEncodeUtf8(AnsiToWide(o.Edit1)))  // registration number
      .Utf8Markup("+")
      .Utf8Markup(UrlEncodeUtf8(AnsiToWide(o.Edit2)))  // region code
      .Utf8Markup("+")
      .Utf8Markup(UrlEncodeUtf8(AnsiToWide(o.Edit3)))  // registration certificate
      .Utf8Markup("\" target=\"_blank\">Проверка штрафов в ГИБДД по номеру </a> <br>")
      .Write();
}

void WriteApplicationsAndEnd(const HtmOptions& o, HtmLine& line) {
  // The block appears when any of the four boxes is ticked. The fines box starts the flag, and
  // each application's box is ORed into it.
  bool any = o.CheckBox19;
  for (const Application& application : kApplications) any = any || o.*application.box;
  if (any) {
    line.Utf8MarkupLine("<p>");
    line.Utf8MarkupLine("<hr>");
    line.Utf8MarkupLine("<p>");
    line.Utf8MarkupLine("<b><font color=#008000> Приложения: </font></b><br>");
    line.Utf8MarkupLine("<p>");
    // The links follow the table's order, and the fines link, when its box is ticked, comes after
    // them.
    for (const Application& application : kApplications) {
      if (!(o.*application.box)) continue;
      line.Utf8Markup("<a href=\"")
          .Utf8Markup(application.scheme)
          .Utf8Markup(application.host)
          .Utf8Markup(application.path)
          .Utf8Markup("\" target=\"_blank\">")
          .Utf8Markup(application.caption)
          .Utf8Markup("</a> <br>")
          .Write();
    }
    if (o.CheckBox19) WriteFinesLink(o, line);
  }
  // These two lines are written whether or not the block was, so every page ends with them.
  line.Utf8MarkupLine("</body>");
  line.Utf8MarkupLine("</html>");
}

}  // namespace vexil
