// tests/support/waypoint_headers.h: the fixed header lines of the waypoint files, written
// out by hand for the tests.
#pragma once

#include <string_view>

namespace vexil::test {

/// The header line of the XCTrack GEO file (and of its export).
inline constexpr std::string_view kGeoHeader = "$FormatGEO\r\n";
/// The four header lines of the OziExplorer waypoint file (Navitel Navigator).
inline constexpr std::string_view kOziHeader =
    "OziExplorer Waypoint File Version 1.0\r\nWGS 84\r\nReserved 2\r\nReserved 3\r\n";
/// The two header lines of the LK8000 file.
inline constexpr std::string_view kLk8000Header = "G  WGS 84\r\nU  1\r\n";

}  // namespace vexil::test
