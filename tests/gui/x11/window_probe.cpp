// The window or one message box with the real dialogs, for the test on a real X server
// (tests/gui/x11/run.sh), which drives it with key and mouse events from outside.
//   window_probe window FOLDER   the window, its program file FOLDER/vexilw. Prints the
//                                centres of the open and HTM-options buttons (device
//                                pixels in the window), then the current file after
//                                every press of the open button.
//   window_probe message TEXT    one message box with TEXT; ends when it is closed.
// Each line is written at once, so that the test can wait for it.
#include <QApplication>
#include <QToolButton>
#include <cmath>
#include <iostream>
#include <string>
#include <string_view>

#include "gui/desktop_shell.h"
#include "gui/main_window.h"

namespace {

void PrintCentre(const char* name, const QWidget& button) {
  const QPointF centre = QRectF(button.geometry()).center() * button.devicePixelRatioF();
  std::cout << "button " << name << ' ' << std::lround(centre.x()) << ' '
            << std::lround(centre.y()) << std::endl;
}

}  // namespace

int main(int argc, char** argv) {
  QApplication application(argc, argv);
  QApplication::setApplicationName(QStringLiteral("vexilw"));
  const std::string_view mode = argc == 3 ? argv[1] : "";
  vexil::DesktopShell shell;
  if (mode == "message") {
    shell.ShowMessage(QString::fromUtf8(argv[2]));
    return 0;
  }
  if (mode != "window") {
    std::cerr << "usage: window_probe window FOLDER | message TEXT\n";
    return 2;
  }
  vexil::TForm1 form(shell, vexil::FormSetup{std::string(argv[2]) + "/vexilw", 0, {}});
  // Connected after the window's own handler, so it runs after the press.
  QObject::connect(form.SpeedButton1, &QToolButton::clicked, [&form] {
    std::cout << "current: " << form.SourceFileName() << std::endl;
  });
  form.show();
  PrintCentre("open", *form.SpeedButton1);
  PrintCentre("options", *form.SpeedButton6);
  return QApplication::exec();
}
