// convert/geo.cpp: operations 1 and 2, the XCTrack GEO file.
#include "convert/geo.h"

#include "textlib/errors.h"

namespace vexil {

void cvXCTrackToTxt(LineReader&, LineWriter&) { throw Error("operation 1 is not implemented yet"); }
void cvTxtToXCTrack(LineReader&, LineWriter&, UserChannel&) {
  throw Error("operation 2 is not implemented yet");
}

}  // namespace vexil
