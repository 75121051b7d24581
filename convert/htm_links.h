// convert/htm_links.h: the service links after each point's coordinates, on the
// window's page and on the console's short page, both from one table of services
// (README.md, "The page's services"). A link is "<a href="https://", the host, the
// address form with LAT and LON put in as they stand, "" target="_blank">", the
// caption and "</a>". The services of a group stand together in the table.
// Window: per group with a ticked service, its heading line, one line per ticked link
// with the service's tail, and a "<br>" line where the group's box (or no box) says so.
// Console: per group with services on the console, one line of its console heading
// and its links joined by " , ", then "<br>". Captions and headings are UTF-8, as the
// page writes its lines; the coordinates come in ANSI (Windows-1251) and are converted
// once per point.
#pragma once

#include <array>
#include <cstddef>
#include <span>
#include <string_view>

#include "convert/htm_line.h"
#include "convert/htm_options.h"

namespace vexil {

/// The address of a service after its host, with "LAT" and "LON" where the point's
/// latitude and longitude go; split into its pieces when the program is compiled.
class AddressForm {
 public:
  /// The form `form`; more than kMostCoords coordinates do not compile.
  consteval AddressForm(const char* form) : text_(form) {  // implicit: a table row gives a literal
    std::string_view rest = text_;
    for (;;) {
      const std::size_t lat = rest.find("LAT"), lon = rest.find("LON");
      const std::size_t at = lat < lon ? lat : lon;
      if (at == std::string_view::npos) break;
      if (coords_ == kMostCoords) throw "too many coordinates in an address form";
      literals_[coords_] = rest.substr(0, at);
      is_lat_[coords_] = at == lat;
      literal_size_ += at;
      lat_count_ += at == lat ? 1 : 0;
      ++coords_;
      rest.remove_prefix(at + 3);
    }
    literals_[coords_] = rest;
    literal_size_ += rest.size();
  }

  /// The most coordinates one form holds.
  static constexpr std::size_t kMostCoords = 8;
  /// The form as written.
  constexpr std::string_view text() const { return text_; }
  /// The size of the address for the coordinate texts `lat` and `lon`.
  constexpr std::size_t Size(std::string_view lat, std::string_view lon) const {
    return literal_size_ + lat_count_ * lat.size() + (coords_ - lat_count_) * lon.size();
  }
  /// Writes the address (Size bytes) at `to` and gives its end.
  char* WriteAt(char* to, std::string_view lat, std::string_view lon) const;

 private:
  std::string_view text_;
  std::array<std::string_view, kMostCoords + 1> literals_{};  // before each coordinate, and the rest
  std::array<bool, kMostCoords> is_lat_{};                    // the coordinate after each literal
  std::size_t coords_ = 0, lat_count_ = 0, literal_size_ = 0;
};

/// A group of services: one heading, one line break.
struct ServiceGroup {
  std::string_view name;             ///< its name in README.md
  std::string_view heading;          ///< the page's heading line of the group
  bool HtmOptions::*line_break;      ///< the box that adds the "<br>" line; null: always added
  std::string_view console_heading;  ///< the start of the console's line of the group
};

/// One service the page links to.
struct Service {
  std::string_view name;             ///< its name in README.md
  std::string_view host;             ///< one of convert/service_hosts.h
  AddressForm address;               ///< after the host
  std::string_view caption;          ///< the link's text on the page
  bool HtmOptions::*box;             ///< the box that ticks it on the page
  const ServiceGroup* group;         ///< its group, whose services stand together
  std::string_view tail = " , ";     ///< after "</a>" on the page's line of the link
  bool on_console = false;           ///< on the console's page too
  std::string_view console_caption = {};  ///< its text there when it is not `caption`
};

/// The table of services, in the order of the page.
std::span<const Service> Services();

/// Writes the links of the services that `options` tick, group by group, for the
/// point at `lat`, `lon` (ANSI) through the page's line buffer, which must be empty:
/// 0 to 15 lines in UTF-8.
void WriteServiceLinks(std::string_view lat, std::string_view lon, const HtmOptions& options,
                       HtmLine& line);

/// Writes the console's link lines for the point at `lat`, `lon` (ANSI) through the
/// page's line buffer, which must be empty: one line per group, whatever `options` tick.
void WriteConsoleLinks(std::string_view lat, std::string_view lon, const HtmOptions& options,
                       HtmLine& line);

}  // namespace vexil
