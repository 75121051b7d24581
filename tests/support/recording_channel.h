// tests/support/recording_channel.h: a UserChannel that keeps what the engine tells.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "convert/convert_file.h"

namespace vexil::test {

/// Keeps every message and report line, each on its own and all in order in `text`
/// ("message: " before a message, CR LF after each, as the driver would show them).
class RecordingChannel : public UserChannel {
 public:
  void ShowMessage(std::string_view ansi_text) override {
    messages.emplace_back(ansi_text);
    text += "message: ";
    text += ansi_text;
    text += "\r\n";
  }
  void ReportLine(std::string_view bytes) override {
    reports.emplace_back(bytes);
    text += bytes;
    text += "\r\n";
  }
  std::vector<std::string> messages;  ///< message texts (ANSI)
  std::vector<std::string> reports;   ///< report lines without line ends
  std::string text;                   ///< everything in order
};

}  // namespace vexil::test
