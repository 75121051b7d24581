// tests/support/recording_channel.h: a UserChannel that keeps what the engine tells
// (the tests and the fuzz targets share it).
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "convert/convert_file.h"
#include "textlib/cp1251.h"

namespace vexil::test {

/// Keeps every message and report line, each on its own and all in order in `text`:
/// "message: " and the message in UTF-8, or "report: " and the report line, each
/// followed by "\n" (the form of the golden cases' `messages` files).
class RecordingChannel : public UserChannel {
 public:
  void ShowMessage(std::string_view ansi_text) override {
    messages.emplace_back(ansi_text);
    text += "message: ";
    text += AnsiToUtf8(ansi_text);
    text += '\n';
  }
  void ReportLine(std::string_view bytes) override {
    reports.emplace_back(bytes);
    text += "report: ";
    text += bytes;
    text += '\n';
  }
  std::vector<std::string> messages;  ///< message texts (ANSI)
  std::vector<std::string> reports;   ///< report lines without line ends
  std::string text;                   ///< everything in order
};

}  // namespace vexil::test
