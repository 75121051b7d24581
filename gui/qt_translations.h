// gui/qt_translations.h: Qt's own texts (the file dialog, the edit fields' menus, the
// buttons of the message boxes) in Russian, as the window speaks.
#pragma once

namespace vexil {

/// Installs Qt's Russian translations into the running application once, whatever the
/// user's locale. Without the translation files Qt's texts stay as they are.
void InstallQtTranslations();

}  // namespace vexil
