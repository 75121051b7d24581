// convert/htm_links.cpp: the weather, map, thermal and height links of the HTM page.
#include "convert/htm_links.h"

#include <algorithm>

#include "convert/htm_line.h"
#include "convert/service_hosts.h"
#include "textlib/cp1251.h"
#include "textlib/errors.h"

namespace vexil {
namespace {

// The rows' captions and the groups' headings, in UTF-8 as the page shows them.
constexpr std::string_view kCaptions[kServiceRows] = {
    "Windy",  "АэроДиаграмма", "Yandex",   "Meteonova", "Карта ветров",
    "Google", "Yandex",        "Термиков", "Высот"};
constexpr std::string_view kWeatherHeading = " Погода: ";
constexpr std::string_view kMapHeading = " На карте: ";
constexpr std::string_view kThermalHeading = " Карта: ";

// Appends the host and path of row `row` (1 to kServiceRows) to `a`, the coordinates
// put in.
void AppendAddress(std::string& a, int row, std::string_view lat, std::string_view lon) {
  // The address grows once by the size of its pieces, which are then copied in.
  const auto put = [&a](std::initializer_list<std::string_view> pieces) {
    std::size_t size = 0;
    for (std::string_view p : pieces) size += p.size();
    const std::size_t start = a.size();
    a.resize(start + size);
    char* dest = a.data() + start;
    for (std::string_view p : pieces) dest = std::copy(p.begin(), p.end(), dest);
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
  }
}

// The end of row `row`'s line after its caption.
std::string_view LinkTail(int row) {
  return row == 9 ? "</a> " : "</a> , ";  // the heights link ends its group without a comma
}

// One group: its heading, its ticked rows, and "<br>" when `line_break` holds. All
// texts are UTF-8: the fixed pieces are ASCII.
void WriteGroup(HtmLine& line, std::string_view heading, std::initializer_list<std::pair<int, bool>> rows,
                bool line_break, std::string_view lat, std::string_view lon) {
  bool any = false;
  for (const auto& [row, ticked] : rows) any = any || ticked;
  if (!any) return;
  line.WriteUtf8(heading);
  for (const auto& [row, ticked] : rows) {
    if (!ticked) continue;
    AppendServiceAnchorUtf8(line.text(), row, lat, lon);
    line.Utf8(LinkTail(row)).Write();
  }
  if (line_break) line.WriteUtf8("<br>");
}

}  // namespace

void AppendServiceAnchor(std::string& line, int row, std::string_view lat, std::string_view lon,
                         std::string_view caption) {
  // Every link goes through here: a row outside the table is refused before a byte of
  // it is appended.
  if (row < 1 || row > kServiceRows) throw RangeError("no service link " + std::to_string(row));
  line.append("<a href=\"https://");
  AppendAddress(line, row, lat, lon);
  line.append("\" target=\"_blank\">");
  line.append(caption);
}

void AppendServiceAnchorUtf8(std::string& line, int row, std::string_view lat, std::string_view lon) {
  AppendServiceAnchor(line, row, lat, lon, {});
  line.append(kCaptions[row - 1]);  // the row is in the table: AppendServiceAnchor took it
}

void WriteServiceLinks(std::string_view lat, std::string_view lon, const HtmOptions& o,
                       HtmLine& line) {
  // The coordinates converted once for all the links of the point.
  std::string lat_utf8, lon_utf8;
  AppendAnsiToUtf8(lat_utf8, lat);
  AppendAnsiToUtf8(lon_utf8, lon);
  WriteGroup(line, kWeatherHeading,
             {{1, o.CheckBox6}, {2, o.CheckBox7}, {3, o.CheckBox8}, {4, o.CheckBox20}, {5, o.CheckBox9}},
             o.CheckBox13, lat_utf8, lon_utf8);
  WriteGroup(line, kMapHeading, {{6, o.CheckBox10}, {7, o.CheckBox11}}, o.CheckBox14, lat_utf8, lon_utf8);
  WriteGroup(line, kThermalHeading, {{8, o.CheckBox12}, {9, o.CheckBox21}}, true, lat_utf8, lon_utf8);
}

}  // namespace vexil
