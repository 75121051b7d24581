// convert/htm_links.cpp: the weather, map, thermal and height links of the HTM page.
#include "convert/htm_links.h"

#include <array>

#include "convert/service_hosts.h"
#include "textlib/errors.h"
#include "textlib/utf8.h"

namespace vexil {
namespace {

// The captions and headings in Windows-1251, converted once.
struct Texts {
  std::array<std::string, kServiceRows> captions;
  std::string weather, map, thermal;
};

const Texts& AnsiTexts() {
  static const Texts texts = [] {
    Texts t;
    constexpr std::string_view kCaptions[kServiceRows] = {
        "Windy",  "АэроДиаграмма", "Yandex",   "Meteonova", "Карта ветров",
        "Google", "Yandex",        "Термиков", "Высот"};
    for (int i = 0; i < kServiceRows; ++i) t.captions[i] = Utf8ToAnsi(kCaptions[i]);
    t.weather = Utf8ToAnsi(" Погода: ");
    t.map = Utf8ToAnsi(" На карте: ");
    t.thermal = Utf8ToAnsi(" Карта: ");
    return t;
  }();
  return texts;
}

// Host and path of row `row`, the coordinates put in.
std::string Address(int row, std::string_view lat, std::string_view lon) {
  std::string a;
  const auto put = [&a](std::initializer_list<std::string_view> pieces) {
    for (std::string_view p : pieces) a += p;
  };
  switch (row) {
    case 1: put({WeatherMapHost, "/", lat, "/", lon, "?", lat, ",", lon, ",14"}); break;
    case 2: put({WeatherMapHost, "/sounding/", lat, "/", lon, "?", lat, ",", lon, ",14"}); break;
    case 3:
      put({NowcastMapHost, "/pogoda/maps/nowcast?le_Lightning=1&ll=", lon, "_", lat, "&z=14"});
      break;
    case 4: put({ForecastHost, "/frcgeo/?fi=", lat, "&la=", lon}); break;
    case 5:
      put({WindMapHost, "/ru/#current/wind/surface/level/orthographic=", lon, ",", lat,
           ",3226/loc=", lon, ",", lat});
      break;
    case 6:
      put({PlaceMapHost, "/maps/place/", lat, ",", lon, "/@", lat, ",", lon,
           ",14z/data=!5m1!1e4?entry=ttu"});
      break;
    case 7:
      put({NowcastMapHost, "/maps/?ll=", lon, "%2C", lat, "&mode=search&sll=", lon, "%2C", lat,
           "&text=", lat, "%2C", lon, "&z=14"});
      break;
    case 8: put({ThermalMapHost, "/#", lat, ",", lon, ",13z"}); break;
    case 9: put({HeightsMapHost, "/#", lat, ",", lon, ",15z,", lat, ",", lon, "i,tb,0v30l"}); break;
    default: throw RangeError("no service link " + std::to_string(row));
  }
  return a;
}

void WriteAnsiLine(LineWriter& out, std::string_view ansi) { out.WriteLine(AnsiToUtf8(ansi)); }

// One group: its heading, its ticked rows, and "<br>" when `line_break` holds.
void WriteGroup(LineWriter& out, std::string_view heading, std::initializer_list<std::pair<int, bool>> rows,
                bool line_break, std::string_view lat, std::string_view lon) {
  bool any = false;
  for (const auto& [row, ticked] : rows) any = any || ticked;
  if (!any) return;
  WriteAnsiLine(out, heading);
  for (const auto& [row, ticked] : rows)
    if (ticked) WriteAnsiLine(out, ServiceLinkLine(row, lat, lon));
  if (line_break) out.WriteLine("<br>");
}

}  // namespace

std::string ServiceAnchorWithCaption(int row, std::string_view lat, std::string_view lon,
                                     std::string_view caption) {
  std::string anchor = "<a href=\"https://";
  anchor += Address(row, lat, lon);
  anchor += "\" target=\"_blank\">";
  anchor += caption;
  return anchor;
}

std::string ServiceAnchor(int row, std::string_view lat, std::string_view lon) {
  if (row < 1 || row > kServiceRows) throw RangeError("no service link " + std::to_string(row));
  return ServiceAnchorWithCaption(row, lat, lon, AnsiTexts().captions[row - 1]);
}

std::string ServiceLinkLine(int row, std::string_view lat, std::string_view lon) {
  std::string line = ServiceAnchor(row, lat, lon);
  line += "</a>";
  line += row == 9 ? " " : " , ";  // the heights link ends its group without a comma
  return line;
}

void WriteServiceLinks(std::string_view lat, std::string_view lon, const HtmOptions& o,
                       LineWriter& out) {
  const Texts& t = AnsiTexts();
  WriteGroup(out, t.weather,
             {{1, o.CheckBox6}, {2, o.CheckBox7}, {3, o.CheckBox8}, {4, o.CheckBox20}, {5, o.CheckBox9}},
             o.CheckBox13, lat, lon);
  WriteGroup(out, t.map, {{6, o.CheckBox10}, {7, o.CheckBox11}}, o.CheckBox14, lat, lon);
  WriteGroup(out, t.thermal, {{8, o.CheckBox12}, {9, o.CheckBox21}}, true, lat, lon);
}

}  // namespace vexil
