// convert/service_hosts.h: the hosts of the outside services the pages link to, and
// the product's own page. Kept together here so that a change of service is one edit.
#pragma once

#include <string_view>

namespace vexil {

inline constexpr std::string_view WeatherMapHost = "www.windy.com";
inline constexpr std::string_view NowcastMapHost = "yandex.ru";
inline constexpr std::string_view ForecastHost = "www.meteonova.ru";
inline constexpr std::string_view WindMapHost = "earth.nullschool.net";
inline constexpr std::string_view PlaceMapHost = "www.google.com";
inline constexpr std::string_view ThermalMapHost = "thermal.kk7.ch";
inline constexpr std::string_view HeightsMapHost = "en-gb.topographic-map.com";
inline constexpr std::string_view TrackViewerHost = "www.gpsvisualizer.com";
inline constexpr std::string_view TrackConversionHost = "www.gpsvisualizer.com";
inline constexpr std::string_view CoordConversionHost = "www.earthpoint.us";
/// The traffic-fines host, in UTF-8 as the page writes it.
inline constexpr std::string_view FinesCheckHostUtf8 = "гибдд.рф";
/// The address the window's site button opens.
inline constexpr std::string_view ProductPageAddress = "http://vexilon.example";

}  // namespace vexil
