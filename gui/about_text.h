// gui/about_text.h: the About text that Memo1 shows over the window.
#pragma once

#include <QString>

namespace vexil {

/// The About text of Memo1: 74 lines, joined by "\n".
QString AboutText();

}  // namespace vexil
