// tests/gui/window_fixture.h: a window built in a temporary folder, its dialogs
// answered by a recording shell.
#pragma once

#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <QFileDialog>
#include <QString>
#include <QStringList>

#include "gui/main_window.h"
#include "support/test_files.h"

namespace vexil::test {

/// Records every message box, failure report and shell "open" as one line each
/// ("message: ", "failure: ", "open: ", "dialog"), and answers the open dialog from a
/// queue (nothing queued, or a null QString, means Cancel).
class FakeShell : public WindowShell {
 public:
  void ShowMessage(const QString& text) override;
  void ShowFailure(const QString& text) override;
  std::optional<QString> ExecuteOpenDialog(QFileDialog& dialog) override;
  void ShellOpen(const QUrl& target) override;

  std::vector<std::string> events;
  std::deque<QString> answers;
  // A filter the user picks in the open dialog before answering; empty: none.
  QString filter_to_choose;
  // The open dialog as it was set up the last time it was shown.
  QString dialog_directory, dialog_suffix, dialog_title, dialog_selected_filter;
  QStringList dialog_filters;
  QFileDialog::FileMode dialog_file_mode = QFileDialog::ExistingFile;
  bool dialog_is_qts_own = false;  // DontUseNativeDialog
};

/// A folder with a program path "vexilw" in it (so the settings file is vexilw.ini
/// there), a shell and a window.
class WindowFixture {
 public:
  /// Builds the window at `scale` with the engine `convert` (empty: ConvertFile).
  explicit WindowFixture(double scale = 1.0, ConvertFunction convert = {});
  /// Builds a fresh window on the same folder, as a new start of the program.
  void Restart(double scale = 1.0, ConvertFunction convert = {});
  /// Closes the window as the user does (the settings are written).
  void Close();

  TForm1& form() { return *form_; }
  std::string File(std::string_view name) const { return dir.File(name); }
  std::string SettingsFile() const { return dir.File("vexilw.ini"); }
  /// Answers the next open dialog with `name` in the folder and presses the open button.
  void Open(std::string_view name);

  TempDir dir;
  FakeShell shell;

 private:
  std::unique_ptr<TForm1> form_;
};

}  // namespace vexil::test
