// tests/gui/window_fixture.cpp: the recording shell and the window fixture.
#include "gui/window_fixture.h"

#include <QFileDialog>
#include <QToolButton>

namespace vexil::test {

void FakeShell::ShowMessage(const QString& text) {
  events.push_back("message: " + text.toStdString());
}

void FakeShell::ShowFailure(const QString& text) {
  events.push_back("failure: " + text.toStdString());
}

// The dialog's setup is recorded before filter_to_choose is applied, so dialog_selected_filter
// shows the window's own choice. Each call uses up at most one queued answer.
std::optional<QString> FakeShell::ExecuteOpenDialog(QFileDialog& dialog) {
  events.push_back("dialog");
  dialog_directory = dialog.directory().absolutePath();
  dialog_suffix = dialog.defaultSuffix();
  dialog_title = dialog.windowTitle();
  dialog_filters = dialog.nameFilters();
  dialog_selected_filter = dialog.selectedNameFilter();
  dialog_file_mode = dialog.fileMode();
  dialog_is_qts_own = dialog.testOption(QFileDialog::DontUseNativeDialog);
  if (!filter_to_choose.isEmpty()) dialog.selectNameFilter(filter_to_choose);
  if (answers.empty()) return std::nullopt;
  const QString answer = answers.front();
  answers.pop_front();
  // A null QString in the queue stands for Cancel, which lets a test cancel one dialog and answer
  // the next.
  if (answer.isNull()) return std::nullopt;
  return answer;
}

void FakeShell::ShellOpen(const QUrl& target) {
  events.push_back("open: " + target.toString().toStdString());
}

WindowFixture::WindowFixture(double scale, ConvertFunction convert) {
  Restart(scale, std::move(convert));
}

// The old window is destroyed before the new one is built on the same "vexilw" path, so the new
// one reads the settings file that the previous close left. The shell is kept, so its events and
// answers carry across restarts.
void WindowFixture::Restart(double scale, ConvertFunction convert) {
  form_.reset();
  form_ = std::make_unique<TForm1>(shell, FormSetup{dir.File("vexilw"), scale, std::move(convert)});
  form_->show();
}

void WindowFixture::Close() { form_->close(); }

// The answer is queued before the click because ExecuteOpenDialog treats an empty queue as Cancel.
void WindowFixture::Open(std::string_view name) {
  shell.answers.push_back(QString::fromStdString(dir.File(name)));
  form_->SpeedButton1->click();
}

}  // namespace vexil::test
