// gui/window_shell.h: the window's modal dialogs and the desktop's "open" behind one
// interface, so that tests can run the window offscreen and answer them.
#pragma once

#include <QString>
#include <QUrl>
#include <optional>

class QFileDialog;

namespace vexil {

/// The application title: the window caption and the caption of every message box.
inline constexpr char kApplicationTitle[] = "Vexilon";

/// The window's modal dialogs and the desktop's "open".
class WindowShell {
 public:
  virtual ~WindowShell() = default;
  /// A message box: caption "Vexilon", the text as plain text, one OK button, no icon.
  virtual void ShowMessage(const QString& text) = 0;
  /// The error report of an unexpected failure, its text plain text.
  virtual void ShowFailure(const QString& text) = 0;
  /// Shows the prepared open dialog; the chosen full path, or nothing on Cancel.
  virtual std::optional<QString> ExecuteOpenDialog(QFileDialog& dialog) = 0;
  /// Hands a file or an address to the desktop's associated program, unchecked.
  virtual void ShellOpen(const QUrl& target) = 0;
};

}  // namespace vexil
