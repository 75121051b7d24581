// The real dialogs, driven offscreen: each is answered from inside its own modal loop.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QApplication>
#include <QFileDialog>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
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

// Runs `answer` on the modal dialog that the next call opens.
template <typename Dialog>
void AnswerNextDialog(std::function<void(Dialog&)> answer) {
  QTimer::singleShot(0, [answer] {
    auto* dialog = qobject_cast<Dialog*>(QApplication::activeModalWidget());
    ASSERT_NE(dialog, nullptr);
    answer(*dialog);
    dialog->reject();
  });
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
