// convert/gpx.cpp: operation 15, the Navitel Navigator GPX export.
#include "convert/gpx.h"

#include "textlib/errors.h"

namespace vexil {

void cvNavitelGpxToTxt(LineReader&, LineWriter&) { throw Error("operation 15 is not implemented yet"); }

}  // namespace vexil
