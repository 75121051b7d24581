// gui/desktop_shell.cpp: the real dialogs. Message texts name files, so they are plain
// text: a file named "<b>pts.txt" shows as that name.
#include "gui/desktop_shell.h"

#include <QDesktopServices>
#include <QFileDialog>
#include <QMessageBox>
#include <QStringList>

namespace vexil {
namespace {

void ShowBox(QMessageBox::Icon icon, const QString& text) {
  QMessageBox box(icon, QString::fromUtf8(kApplicationTitle), QString(), QMessageBox::Ok);
  box.setTextFormat(Qt::PlainText);
  box.setText(text);
  box.exec();
}

}  // namespace

void DesktopShell::ShowMessage(const QString& text) { ShowBox(QMessageBox::NoIcon, text); }

void DesktopShell::ShowFailure(const QString& text) { ShowBox(QMessageBox::Critical, text); }

std::optional<QString> DesktopShell::ExecuteOpenDialog(QFileDialog& dialog) {
  if (dialog.exec() != QDialog::Accepted) return std::nullopt;
  const QStringList files = dialog.selectedFiles();
  if (files.isEmpty()) return std::nullopt;
  return files.front();
}

void DesktopShell::ShellOpen(const QUrl& target) { QDesktopServices::openUrl(target); }

}  // namespace vexil
