// The real dialogs, driven offscreen: each is answered from inside its own modal loop.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QApplication>
#include <QFileDialog>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QTimer>
#include <QToolButton>
#include <QTranslator>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "gui/desktop_shell.h"
#include "gui/main_window.h"
#include "support/test_files.h"

namespace vexil::test {
namespace {

QString Q(const char* utf8) { return QString::fromUtf8(utf8); }

// Runs `answer` on the modal dialog that the next call opens, then cancels the dialog,
// or accepts it when `accept` is set.
template <typename Dialog>
void AnswerNextDialog(std::function<void(Dialog&)> answer, bool accept = false) {
  QTimer::singleShot(0, [answer, accept] {
    auto* dialog = qobject_cast<Dialog*>(QApplication::activeModalWidget());
    ASSERT_NE(dialog, nullptr);
    answer(*dialog);
    if (accept)
      static_cast<QDialog*>(dialog)->accept();  // public there
    else
      dialog->reject();
  });
}

// The program's windows of the popup kind (menus, completion lists) still on screen.
int ShownPopups() {
  int shown = 0;
  for (const QWidget* widget : QApplication::topLevelWidgets())
    if (widget->isVisible() && widget->windowType() == Qt::Popup) ++shown;
  return shown;
}

struct MessageCase {
  const char* name;
  void (DesktopShell::*show)(const QString&);
  QMessageBox::Icon icon;
};
const MessageCase kMessageCases[] = {
    {"Message", &DesktopShell::ShowMessage, QMessageBox::NoIcon},
    {"Failure", &DesktopShell::ShowFailure, QMessageBox::Critical},
};
class MessageBoxTest : public testing::TestWithParam<MessageCase> {};

TEST_P(MessageBoxTest, ShowsAFileNameAsPlainText) {
  DesktopShell shell;
  const QString text = Q("Нет файла: /tmp/<b>pts.txt");
  bool answered = false;
  AnswerNextDialog<QMessageBox>([&](QMessageBox& box) {
    answered = true;
    EXPECT_EQ(box.windowTitle(), "Vexilon");
    EXPECT_EQ(box.text(), text);
    EXPECT_EQ(box.textFormat(), Qt::PlainText);
    EXPECT_EQ(box.icon(), GetParam().icon);
    EXPECT_EQ(box.standardButtons(), QMessageBox::Ok);
  });
  (shell.*GetParam().show)(text);
  EXPECT_TRUE(answered);
}
// A file name without a break wraps inside the box, which stands in the middle of the
// screen and no wider than it.
TEST_P(MessageBoxTest, ALongFileNameWrapsInsideTheCentredBox) {
  DesktopShell shell;
  QString name;
  for (int i = 0; i < 40; ++i) name += Q("ОченьДлинноеИмя");
  const QString text = Q("Нет файла: /tmp/") + name + Q(".txt");
  bool answered = false;
  AnswerNextDialog<QMessageBox>([&](QMessageBox& box) {
    answered = true;
    EXPECT_EQ(box.text(), text);
    const QRect screen = box.screen()->availableGeometry();
    EXPECT_LE(box.frameGeometry().width(), screen.width());
    EXPECT_LE((box.frameGeometry().center() - screen.center()).manhattanLength(), 2);
    int text_height = 0;
    for (const QWidget* child : box.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
      if (!child->isVisible()) continue;
      EXPECT_TRUE(box.rect().contains(child->geometry())) << child->metaObject()->className();
      if (child->objectName() == "message_text") text_height = child->height();
    }
    // "Нет файла: /tmp/" on its line, the name on several more.
    EXPECT_GE(text_height, 3 * box.fontMetrics().height());
  });
  (shell.*GetParam().show)(text);
  EXPECT_TRUE(answered);
}

INSTANTIATE_TEST_SUITE_P(Table, MessageBoxTest, testing::ValuesIn(kMessageCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(OpenDialog, HasItsTitleAndKeepsTheFilterChosenLast) {
  TempDir dir;
  DesktopShell shell;
  TForm1 form(shell, FormSetup{dir.File("vexilw"), 1.0, {}});
  QStringList selected;
  auto choose = [&](const char* filter) {
    AnswerNextDialog<QFileDialog>([&selected, filter](QFileDialog& dialog) {
      EXPECT_EQ(dialog.windowTitle(), Q("Выберите файл:"));
      selected << dialog.selectedNameFilter();
      dialog.selectNameFilter(Q(filter));
    });
    form.SpeedButton1->click();
  };
  choose("Страницы (*.htm)");
  choose("Все файлы (*)");
  choose("Все файлы (*)");
  EXPECT_EQ(selected, QStringList({Q("Текстовые файлы (*.txt)"), Q("Страницы (*.htm)"),
                                   Q("Все файлы (*)")}));
  EXPECT_EQ(form.SourceFileName(), "");  // every opening was cancelled
}

// Each press shows a fresh dialog: a name typed and accepted before is not in the name
// field again, no popup of the dialog stays, and the folder of the chosen file is kept.
TEST(OpenDialog, ATypedNameDoesNotStandInTheNextDialog) {
  TempDir dir;
  WriteFile(dir.File("first.txt"), "");
  DesktopShell shell;
  TForm1 form(shell, FormSetup{dir.File("vexilw"), 1.0, {}});
  AnswerNextDialog<QFileDialog>(
      [&](QFileDialog& dialog) {
        EXPECT_TRUE(dialog.testOption(QFileDialog::DontUseNativeDialog));
        dialog.findChild<QLineEdit*>(Q("fileNameEdit"))->setText(Q(dir.File("first.txt").c_str()));
      },
      true);
  form.SpeedButton1->click();
  EXPECT_EQ(form.SourceFileName(), dir.File("first.txt"));
  EXPECT_EQ(ShownPopups(), 0);
  QString typed = Q("stale");
  AnswerNextDialog<QFileDialog>([&](QFileDialog& dialog) {
    typed = dialog.findChild<QLineEdit*>(Q("fileNameEdit"))->text();
    EXPECT_EQ(dialog.directory().absolutePath(), Q(dir.path().string().c_str()));
  });
  form.SpeedButton1->click();
  EXPECT_EQ(typed, "");
  EXPECT_EQ(form.SourceFileName(), dir.File("first.txt"));  // cancelled
  EXPECT_EQ(ShownPopups(), 0);
  EXPECT_EQ(form.findChildren<QFileDialog*>().size(), 0);  // each dialog went
}

// Qt's own texts speak Russian like the window, whatever the locale of the tests.
TEST(QtTranslations, TheWindowLoadsQtsRussianTexts) {
  TempDir dir;
  DesktopShell shell;
  TForm1 form(shell, FormSetup{dir.File("vexilw"), 1.0, {}});
  EXPECT_EQ(QCoreApplication::translate("QFileDialog", "&Open"), Q("&Открыть"));
  const std::unique_ptr<QMenu> menu(form.Edit1->createStandardContextMenu());
  std::vector<std::string> texts;
  for (const QAction* action : menu->actions()) texts.push_back(action->text().toStdString());
  EXPECT_THAT(texts, testing::Contains(testing::StartsWith("&Копировать")));
  TForm1 second(shell, FormSetup{dir.File("vexilw"), 1.0, {}});  // installed once
  EXPECT_EQ(qApp->findChildren<QTranslator*>(Q("qtbase_ru")).size(), 1);
}

}  // namespace
}  // namespace vexil::test
