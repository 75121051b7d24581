// gui/desktop_shell.h: the real dialogs of the window: message boxes, the modal open
// dialog and the desktop's associated programs.
#pragma once

#include "gui/window_shell.h"

namespace vexil {

/// The real dialogs: QMessageBox, QFileDialog::exec and QDesktopServices.
class DesktopShell : public WindowShell {
 public:
  /// A modal QMessageBox centred on the screen.
  void ShowMessage(const QString& text) override;
  /// A modal QMessageBox with the error icon.
  void ShowFailure(const QString& text) override;
  /// Runs the dialog modally.
  std::optional<QString> ExecuteOpenDialog(QFileDialog& dialog) override;
  /// QDesktopServices::openUrl; its result is not examined.
  void ShellOpen(const QUrl& target) override;
};

}  // namespace vexil
