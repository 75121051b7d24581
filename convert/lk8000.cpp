// convert/lk8000.cpp: operation 5, the LK8000 waypoint file.
#include "convert/lk8000.h"

#include "textlib/errors.h"

namespace vexil {

void cvTxtToLK8000(LineReader&, LineWriter&) { throw Error("operation 5 is not implemented yet"); }

}  // namespace vexil
