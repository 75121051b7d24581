// gui/main.cpp: the windowed program vexilw: the application titled "Vexilon", its
// one window Form1 and the message loop, which runs until the window closes.
#include <QApplication>

#include "convert/run_files.h"
#include "gui/desktop_shell.h"
#include "gui/main_window.h"

int main(int argc, char** argv) {
  vexil::RemoveRunFilesOnSignal();
  QApplication application(argc, argv);
  QApplication::setApplicationName(QStringLiteral("vexilw"));
  // No display name: Qt would add it to every window title, the open dialog's included.
  // The window and the message boxes carry "Vexilon" as their own titles.
  vexil::DesktopShell shell;
  vexil::TForm1 Form1(shell, vexil::FormSetup{vexil::ProgramPath(), 0, {}});
  Form1.show();
  return QApplication::exec();
}
