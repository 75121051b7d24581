// convert/htm.cpp: operation 4, the HTM page.
#include "convert/htm.h"

#include "textlib/errors.h"

namespace vexil {

void cvTxtToHtm(LineReader&, LineWriter&, const std::string&, const HtmOptions&, FilterNames&) {
  throw Error("operation 4 is not implemented yet");
}
void FilterSecondPass(const std::string&, const FilterNames&, UserChannel&) {
  throw Error("the filter pass is not implemented yet");
}

}  // namespace vexil
