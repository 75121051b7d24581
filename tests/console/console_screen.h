// tests/console/console_screen.h: the console's fixed screen texts, written out by hand.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

namespace vexil::test {

/// `lines`, each followed by CR LF.
inline std::string Lines(std::initializer_list<std::string_view> lines) {
  std::string text;
  for (std::string_view line : lines) {
    text += line;
    text += "\r\n";
  }
  return text;
}

/// The empty line, the banner and the version line that open every run.
inline const std::string kHeadScreen =
    Lines({"", "Vexilon waypoint converter (C) the Vexilon makers", "ver.14.03.2024"});

/// The 22 usage lines.
inline const std::string kUsageScreen = Lines({
    "",
    "Examples: vexil.exe file.ext N",
    "",
    "From XCTrack to TXT (ANSI)",
    "vexil.exe xctrack-internal.wpt 1",
    "result: xctrack-internal.txt",
    "",
    "From TXT to XCTrack (UTF-8)",
    "vexil.exe name.txt 2",
    "result: name.wpt",
    "",
    "From TXT to Navitel Navigator (ANSI)",
    "vexil.exe name.txt 3",
    "result: name_nav.wpt",
    "",
    "From TXT to HTM meteo+map+thermal (UTF-8)",
    "vexil.exe name.txt 4",
    "result: name.htm",
    "",
    "From TXT to LK8000 (ANSI)",
    "vexil.exe name.txt 5",
    "result: name_lk8.wpt",
});

/// The five lines of the begin block.
inline std::string BeginScreen(std::string_view in_name, std::string_view out_name) {
  return Lines({"", "--- begin ---", "Input:  " + std::string(in_name),
                "Output: " + std::string(out_name), ""});
}

/// The end line.
inline const std::string kEndScreen = Lines({"---- end ----"});

/// The end for an input that cannot be opened.
inline std::string NotFileScreen(std::string_view in_name) {
  return Lines({"", "Not file: " + std::string(in_name)});
}

/// The failure report.
inline std::string FailureScreen(std::string_view what) {
  return Lines({"Failure: " + std::string(what)});
}

}  // namespace vexil::test
