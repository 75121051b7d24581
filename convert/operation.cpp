// convert/operation.cpp: the user channel's report line, the missing input's message
// and the first pass's file name.
#include "convert/operation.h"

#include <cstdio>

#include "textlib/cp1251.h"

namespace vexil {

void UserChannel::ReportLine(std::string_view bytes) {
  std::fwrite(bytes.data(), 1, bytes.size(), stdout);
  std::fputs("\r\n", stdout);
  std::fflush(stdout);
}

std::string NoFileMessage() { return Utf8ToAnsi("Нет файла "); }

std::string FirstPassName(std::string_view output_name) {
  std::string name(output_name);
  name += '$';
  return name;
}

}  // namespace vexil
