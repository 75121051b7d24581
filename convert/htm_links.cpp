// convert/htm_links.cpp: the table of services and the links of the HTM pages.
#include "convert/htm_links.h"

#include <algorithm>
#include <string>

#include "convert/service_hosts.h"
#include "textlib/cp1251.h"

namespace vexil {
namespace {

// line_break names the option that ends the group's links with "<br>". A null pointer, as for the
// thermal maps, means the break is always written. console_heading starts the group's line on the
// console page.
constexpr ServiceGroup kWeather = {.name = "weather", .heading = " Погода: ",
                                   .line_break = &HtmOptions::CheckBox13, .console_heading = "Погода: "};
constexpr ServiceGroup kMap = {.name = "map", .heading = " На карте: ", .line_break = &HtmOptions::CheckBox14,
                               .console_heading = "На карте: "};
constexpr ServiceGroup kThermalMaps = {.name = "thermal and height maps", .heading = " Карта: ",
                                       .line_break = nullptr, .console_heading = "Карта термиков: "};

// The services in the order of the page.
constexpr Service kServices[] = {
    {.name = "Windy weather map", .host = WeatherMapHost, .address = "/LAT/LON?LAT,LON,14",
     .caption = "Windy", .box = &HtmOptions::CheckBox6, .group = &kWeather, .on_console = true},
    {.name = "sounding", .host = WeatherMapHost, .address = "/sounding/LAT/LON?LAT,LON,14",
     .caption = "АэроДиаграмма", .box = &HtmOptions::CheckBox7, .group = &kWeather, .on_console = true},
    {.name = "lightning nowcast", .host = NowcastMapHost,
     .address = "/pogoda/maps/nowcast?le_Lightning=1&ll=LON_LAT&z=14", .caption = "Yandex",
     .box = &HtmOptions::CheckBox8, .group = &kWeather, .on_console = true},
    {.name = "Meteonova forecast", .host = ForecastHost, .address = "/frcgeo/?fi=LAT&la=LON",
     .caption = "Meteonova", .box = &HtmOptions::CheckBox20, .group = &kWeather},
    {.name = "wind map", .host = WindMapHost,
     .address = "/ru/#current/wind/surface/level/orthographic=LON,LAT,3226/loc=LON,LAT",
     .caption = "Карта ветров", .box = &HtmOptions::CheckBox9, .group = &kWeather, .on_console = true},
    {.name = "Google map", .host = PlaceMapHost,
     .address = "/maps/place/LAT,LON/@LAT,LON,14z/data=!5m1!1e4?entry=ttu", .caption = "Google",
     .box = &HtmOptions::CheckBox10, .group = &kMap, .on_console = true},
    {.name = "Yandex map", .host = NowcastMapHost,
     .address = "/maps/?ll=LON%2CLAT&mode=search&sll=LON%2CLAT&text=LAT%2CLON&z=14", .caption = "Yandex",
     .box = &HtmOptions::CheckBox11, .group = &kMap, .on_console = true},
    {.name = "thermals map", .host = ThermalMapHost, .address = "/#LAT,LON,13z", .caption = "Термиков",
     .box = &HtmOptions::CheckBox12, .group = &kThermalMaps, .on_console = true,
     .console_caption = "thermal.kk7"},
    {.name = "heights map", .host = HeightsMapHost, .address = "/#LAT,LON,15z,LAT,LONi,tb,0v30l",
     .caption = "Высот", .box = &HtmOptions::CheckBox21, .group = &kThermalMaps, .tail = " "},
};

// True when no group's services stand apart from each other in the table.
constexpr bool GroupsStandTogether() {
  // A service whose group matches a service before the previous one, while the previous one has
  // another group, shows a split group. Groups A, B, A fail at the third entry.
  for (std::size_t i = 1; i < std::size(kServices); ++i)
    for (std::size_t j = 0; j + 1 < i; ++j)
      if (kServices[j].group == kServices[i].group && kServices[i - 1].group != kServices[i].group)
        return false;
  return true;
}
// ForEachGroup treats each run of one group as a group, so a split group would get its heading and
// break twice.
static_assert(GroupsStandTogether(), "the services of a group stand together in the table");

// Copies `text` to `to` and gives the end. Most pieces of an address are a byte or
// three ("/", "%2C"): copied byte by byte, cheaper than a call.
char* CopyAt(std::string_view text, char* to) {
  if (text.size() > 4) return std::copy(text.begin(), text.end(), to);
  for (const char c : text) *to++ = c;
  return to;
}

// The coordinates of one point in UTF-8, converted once for all its links.
struct Utf8Coords {
  // The coordinates are converted once per point and shared by every link of that point.
  Utf8Coords(std::string_view lat_ansi, std::string_view lon_ansi) {
    AppendAnsiToUtf8(lat, lat_ansi);
    AppendAnsiToUtf8(lon, lon_ansi);
  }
  std::string lat, lon;
};

// A service's link with the texts before and after it, as a piece of a line (LinePiece).
struct ServiceLink {
  static constexpr std::string_view kOpen = "<a href=\"https://";
  static constexpr std::string_view kTarget = "\" target=\"_blank\">";
  static constexpr std::string_view kClose = "</a>";

  std::string_view before;
  const Service& service;
  std::string_view caption;
  const Utf8Coords& coords;
  std::string_view after;

  // Sums the same parts that WriteAt writes, with the address sized for these coordinates.
  // Utf8Piece reserves this many bytes, and checked builds stop when WriteAt writes more, so a
  // part added to one method must be added to the other.
  std::size_t MaxSize() const {
    return before.size() + kOpen.size() + service.host.size() +
           service.address.Size(coords.lat, coords.lon) + kTarget.size() + caption.size() + kClose.size() +
           after.size();
  }
  char* WriteAt(char* to) const {
    to = CopyAt(before, to);
    to = CopyAt(kOpen, to);
    to = CopyAt(service.host, to);
    to = service.address.WriteAt(to, coords.lat, coords.lon);
    to = CopyAt(kTarget, to);
    to = CopyAt(caption, to);
    to = CopyAt(kClose, to);
    return CopyAt(after, to);
  }
};

// Hands each group with its services to `visit`, in the order of the table.
template <class Visit>
void ForEachGroup(Visit visit) {
  std::span<const Service> rest = kServices;
  while (!rest.empty()) {
    // With this table's groups (five weather services, two map services and two thermal-map
    // services), visit is called three times, with spans of 5, 2 and 2.
    std::size_t size = 1;
    while (size < rest.size() && rest[size].group == rest[0].group) ++size;
    visit(*rest[0].group, rest.first(size));
    rest = rest.subspan(size);
  }
}

}  // namespace

// Literals and coordinates alternate, from literals_[0] to literals_[coords_], so coords_ + 1
// literals are used. is_lat_ picks the latitude or the longitude for each slot.
char* AddressForm::WriteAt(char* to, std::string_view lat, std::string_view lon) const {
  for (std::size_t i = 0; i < coords_; ++i) {
    to = CopyAt(literals_[i], to);
    to = CopyAt(is_lat_[i] ? lat : lon, to);
  }
  return CopyAt(literals_[coords_], to);
}

std::span<const Service> Services() { return kServices; }

void WriteServiceLinks(std::string_view lat, std::string_view lon, const HtmOptions& o, HtmLine& line) {
  const Utf8Coords coords(lat, lon);
  ForEachGroup([&](const ServiceGroup& group, std::span<const Service> services) {
    // A group with no ticked box is skipped whole: no heading and no break.
    if (std::none_of(services.begin(), services.end(), [&o](const Service& s) { return o.*s.box; }))
      return;
    // The heading, each link and the break are lines of their own. Each link line is written at
    // once, so the buffer is empty when Utf8MarkupLine requires it.
    line.Utf8MarkupLine(group.heading);
    for (const Service& service : services) {
      if (!(o.*service.box)) continue;
      // The service's tail follows the closing "</a>" on the same line.
      line.Utf8Piece(ServiceLink{{}, service, service.caption, coords, service.tail}).Write();
    }
    // A group without a break option always ends in "<br>"; any other group ends in "<br>" only
    // when its box is ticked.
    if (group.line_break == nullptr || o.*group.line_break) line.Utf8MarkupLine("<br>");
  });
}

// The options are not read: every service marked on_console is linked, whatever boxes are ticked.
void WriteConsoleLinks(std::string_view lat, std::string_view lon, const HtmOptions&, HtmLine& line) {
  const Utf8Coords coords(lat, lon);
  ForEachGroup([&](const ServiceGroup& group, std::span<const Service> services) {
    bool any = false;
    for (const Service& service : services) {
      if (!service.on_console) continue;
      const std::string_view caption =
          service.console_caption.empty() ? service.caption : service.console_caption;
      // The group's first link carries the console heading before it, and each later one " , ". A
      // group's console links therefore share one line: heading, link, " , ", link.
      line.Utf8Piece(ServiceLink{any ? " , " : group.console_heading, service, caption, coords, {}});
      any = true;
    }
    // The line is written only when a link was added. A group with no console service leaves the
    // buffer empty and writes nothing.
    if (any) line.Utf8Markup("<br>").Write();
  });
}

}  // namespace vexil
