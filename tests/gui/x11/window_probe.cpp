// The window or one message box with the real dialogs, for the test on a real X server
// (tests/gui/x11/run.sh), which drives it with key and mouse events from outside.
//   window_probe window FOLDER   the window, its program file FOLDER/vexilw. Prints the
//                                ticked operation boxes, the centres of the open,
//                                HTM-options and About buttons (device pixels in the
//                                window), then the current file after every press of the
//                                open button, the ticked boxes after every change of a
//                                tick, and when the About text is shown or hidden.
//   window_probe message TEXT    one message box with TEXT; ends when it is closed.
// Each line is written at once, so that the test can wait for it.
#include <QApplication>
#include <QCheckBox>
#include <QEvent>
#include <QPlainTextEdit>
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

// "operations:" and the names of the ticked operation boxes.
void PrintTicked(const vexil::TForm1& form) {
  std::cout << "operations:";
  for (const QCheckBox* box : {form.CheckBox1, form.CheckBox15, form.CheckBox2, form.CheckBox5,
                               form.CheckBox3, form.CheckBox4})
    if (box->isChecked()) std::cout << ' ' << box->objectName().toStdString();
  std::cout << std::endl;
}

// Prints "about: shown" and "about: hidden" as the About text comes and goes.
class AboutWatcher : public QObject {
 public:
  using QObject::QObject;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Show) std::cout << "about: shown" << std::endl;
    if (event->type() == QEvent::Hide) std::cout << "about: hidden" << std::endl;
    return QObject::eventFilter(watched, event);
  }
};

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
  PrintTicked(form);
  for (QCheckBox* box : {form.CheckBox1, form.CheckBox15, form.CheckBox2, form.CheckBox5,
                         form.CheckBox3, form.CheckBox4})
    QObject::connect(box, &QCheckBox::toggled, [&form] { PrintTicked(form); });
  AboutWatcher about;
  form.Memo1->installEventFilter(&about);
  form.show();
  PrintCentre("open", *form.SpeedButton1);
  PrintCentre("about", *form.SpeedButton5);
  PrintCentre("options", *form.SpeedButton6);
  return QApplication::exec();
}
