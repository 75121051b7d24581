// convert/htm_apps.cpp: the applications block and the closing lines of the HTM page.
#include "convert/htm_apps.h"

#include "convert/htm_line.h"
#include "convert/service_hosts.h"
#include "textlib/cp1251.h"
#include "textlib/utf8_form.h"

namespace vexil {
namespace {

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
  for (std::size_t i = 0; i < 256; ++i) table[i] = std::string_view(kPercentBytes.data() + 3 * i, 3);
  return table;
}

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
      for (unsigned k = 0; k < form.size; ++k) out += PercentHex[static_cast<unsigned char>(form.bytes[k])];
    }
  }
  return out;
}

std::string FinesLinkLine(const HtmOptions& o) {
  std::string line = "<a href=\"https://";
  line += FinesCheckHostUtf8;
  line += "/check/fines/#";
  line += UrlEncodeUtf8(AnsiToWide(o.Edit1));  // registration number
  line += '+';
  line += UrlEncodeUtf8(AnsiToWide(o.Edit2));  // region code
  line += '+';
  line += UrlEncodeUtf8(AnsiToWide(o.Edit3));  // registration certificate
  line += "\" target=\"_blank\">Проверка штрафов в ГИБДД по номеру </a> <br>";
  return line;
}

void WriteApplicationsAndEnd(const HtmOptions& o, LineWriter& out) {
  if (o.CheckBox16 || o.CheckBox17 || o.CheckBox18 || o.CheckBox19) {
    HtmLine line(out);
    out.WriteLine("<p>");
    out.WriteLine("<hr>");
    out.WriteLine("<p>");
    out.WriteLine("<b><font color=#008000> Приложения: </font></b><br>");
    out.WriteLine("<p>");
    if (o.CheckBox16)
      line.Utf8("<a href=\"https://").Utf8(TrackViewerHost)
          .Utf8("/\" target=\"_blank\">Просмотр IGC и GPX </a> <br>").Write();
    if (o.CheckBox17)
      line.Utf8("<a href=\"https://").Utf8(TrackConversionHost)
          .Utf8("/gps/\" target=\"_blank\">Конвертер треков </a> <br>").Write();
    if (o.CheckBox18)
      line.Utf8("<a href=\"http://").Utf8(CoordConversionHost)
          .Utf8("/map/GPSconverter.htm\" target=\"_blank\">Конвертер координат </a> <br>").Write();
    if (o.CheckBox19) line.WriteUtf8(FinesLinkLine(o));
  }
  out.WriteLine("</body>");
  out.WriteLine("</html>");
}

}  // namespace vexil
