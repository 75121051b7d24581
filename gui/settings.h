// gui/settings.h: the window's settings, its check boxes and edit fields kept in a
// profile file (convert/profile_file.h) keyed by their object names.
#pragma once

#include <string>
#include <vector>

#include "convert/profile_file.h"

class QObject;

namespace vexil {

/// Sets every check box (QCheckBox) and edit field (QLineEdit) of `components`, in
/// their order, from the settings file `path`, keyed by object name. A missing value
/// ticks every box but "cRS2" and empties the edit fields.
void ReadSettings(const std::vector<QObject*>& components, const std::string& path);

/// Writes every check box and edit field of `components`, in their order, to the
/// settings file `path`; the first write that fails throws IoError and ends the writing.
void WriteSettings(const std::vector<QObject*>& components, const std::string& path);

}  // namespace vexil
