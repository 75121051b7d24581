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
  static const std::string host = Utf8ToAnsi(FinesCheckHostUtf8);
  static const std::string tail =
      Utf8ToAnsi("\" target=\"_blank\">Проверка штрафов в ГИБДД по номеру </a> <br>");
  std::string line = "<a href=\"https://";
  line += host;
  line += "/check/fines/#";
  line += UrlEncodeUtf8(AnsiToWide(o.Edit1));  // registration number
  line += '+';
  line += UrlEncodeUtf8(AnsiToWide(o.Edit2));  // region code
  line += '+';
  line += UrlEncodeUtf8(AnsiToWide(o.Edit3));  // registration certificate
  line += tail;
  return line;
}

void WriteApplicationsAndEnd(const HtmOptions& o, LineWriter& out) {
  if (o.CheckBox16 || o.CheckBox17 || o.CheckBox18 || o.CheckBox19) {
    static const std::string heading = Utf8ToAnsi("<b><font color=#008000> Приложения: </font></b><br>");
    static const std::string viewer = Utf8ToAnsi("\" target=\"_blank\">Просмотр IGC и GPX </a> <br>");
    static const std::string tracks = Utf8ToAnsi("/gps/\" target=\"_blank\">Конвертер треков </a> <br>");
    static const std::string coords =
        Utf8ToAnsi("/map/GPSconverter.htm\" target=\"_blank\">Конвертер координат </a> <br>");
    HtmLine line(out);
    out.WriteLine("<p>");
    out.WriteLine("<hr>");
    out.WriteLine("<p>");
    line.Ansi(heading).Write();
    out.WriteLine("<p>");
    if (o.CheckBox16) line.Utf8("<a href=\"https://").Ansi(TrackViewerHost).Utf8("/").Ansi(viewer).Write();
    if (o.CheckBox17) line.Utf8("<a href=\"https://").Ansi(TrackConversionHost).Ansi(tracks).Write();
    if (o.CheckBox18) line.Utf8("<a href=\"http://").Ansi(CoordConversionHost).Ansi(coords).Write();
    if (o.CheckBox19) line.Ansi(FinesLinkLine(o)).Write();
  }
  out.WriteLine("</body>");
  out.WriteLine("</html>");
}

}  // namespace vexil
