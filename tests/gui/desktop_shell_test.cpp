// The real dialogs, driven offscreen: each is answered from inside its own modal loop.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QApplication>
#include <QDialogButtonBox>
#include <QFileSystemModel>
#include <QFileDialog>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QTranslator>
#include <filesystem>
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

// Runs `answer` on the modal dialog that the next call opens, then cancels the dialog
// if it is still shown, or accepts it when `accept` is set.
template <typename Dialog>
void AnswerNextDialog(std::function<void(Dialog&)> answer, bool accept = false) {
  QTimer::singleShot(0, [answer, accept] {
    auto* dialog = qobject_cast<Dialog*>(QApplication::activeModalWidget());
    ASSERT_NE(dialog, nullptr);
    answer(*dialog);
    if (accept)
      static_cast<QDialog*>(dialog)->accept();  // public there
    else if (dialog->isVisible())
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

// Names typed into the open dialog's name field, each followed by Enter, as a user types
// them. A folder opens and empties the field; a name is taken in the folder the dialog
// shows, with ".txt" when it has no extension and is no folder there, whatever the
// program's working folder holds.
struct TypedCase {
  const char* title;
  std::vector<const char*> typed;  // "@" stands for the test's folder and "/"
  const char* chosen;  // below the test's folder; nullptr: the dialog still shows...
  const char* shown;   // ...this folder, its name field empty
};
const TypedCase kTypedCases[] = {
    {"AFolderThenAName", {"@data/sub", "charlie"}, "data/sub/charlie.txt", nullptr},
    {"AFolderWithASlashThenAName", {"@data/sub/", "charlie"}, "data/sub/charlie.txt", nullptr},
    {"RelativeFoldersThenAName", {"data", "sub", "charlie"}, "data/sub/charlie.txt", nullptr},
    {"ANameWithAnExtension", {"@data/sub", "new.gpx"}, "data/sub/new.gpx", nullptr},
    {"ANewNameWithABlank", {"data/sub", "new list"}, "data/sub/new list.txt", nullptr},
    {"UpAFolder", {"@data/sub", "..", "x.wpt"}, "data/x.wpt", nullptr},
    {"AWholePathAfterAFolder", {"@data/sub", "@data/other.txt"}, "data/other.txt", nullptr},
    // "delta" is a folder in data/sub only; "charlie" one in the working folder only.
    {"AFolderOfTheShownFolderOnly", {"@data/sub", "delta"}, nullptr, "data/sub/delta"},
    {"ANameThatIsAFolderOnlyInTheWorkingFolder", {"data", "charlie"}, "data/charlie.txt",
     nullptr},
    // "echo.txt" is a folder in data/sub: the name with its suffix opens it.
    {"ANameWhoseSuffixMakesAFolder", {"data/sub", "echo", "f"}, "data/sub/echo.txt/f.txt",
     nullptr},
};
void PrintTo(const TypedCase& c, std::ostream* os) { *os << c.title; }
class TypedNameTest : public testing::TestWithParam<TypedCase> {};
TEST_P(TypedNameTest, IsTakenInTheFolderTheDialogShows) {
  TempDir dir;
  for (const char* folder : {"data/sub/delta", "data/sub/echo.txt", "work/charlie", "work/data"})
    std::filesystem::create_directories(dir.File(folder));
  WriteFile(dir.File("data/sub/charlie.txt"), "");
  // The program runs in a folder of its own, whose names must not count.
  const std::filesystem::path started_in = std::filesystem::current_path();
  std::filesystem::current_path(dir.File("work"));
  DesktopShell shell;
  TForm1 form(shell, FormSetup{dir.File("vexilw"), 1.0, {}});
  const QString root = Q(dir.path().string().c_str());
  QString shown;
  QString field = Q("unread");
  bool still_open = false;
  AnswerNextDialog<QFileDialog>([&](QFileDialog& dialog) {
    auto* name_field = dialog.findChild<QLineEdit*>(Q("fileNameEdit"));
    ASSERT_NE(name_field, nullptr);
    // The keys go to the field as it has the focus, as when a user types.
    dialog.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
    name_field->setFocus();
    ASSERT_TRUE(name_field->hasFocus());
    for (std::size_t i = 0; i < GetParam().typed.size(); ++i) {
      QString typed = Q(GetParam().typed[i]);
      if (typed.startsWith(QLatin1Char('@'))) typed = root + QLatin1Char('/') + typed.mid(1);
      QTest::keyClicks(name_field, typed);
      QTest::keyClick(name_field, Qt::Key_Return);
      if (i + 1 < GetParam().typed.size()) {
        ASSERT_TRUE(dialog.isVisible()) << "closed after " << typed.toStdString();
        ASSERT_EQ(name_field->text(), "") << "after " << typed.toStdString();
      }
    }
    still_open = dialog.isVisible();
    shown = dialog.directory().absolutePath();
    field = name_field->text();
  });
  form.SpeedButton1->click();
  std::filesystem::current_path(started_in);
  if (GetParam().chosen != nullptr) {
    EXPECT_FALSE(still_open);
    EXPECT_EQ(form.SourceFileName(), dir.File(GetParam().chosen));
  } else {
    EXPECT_TRUE(still_open);
    EXPECT_EQ(shown, Q(dir.File(GetParam().shown).c_str()));
    EXPECT_EQ(field, "");
    EXPECT_EQ(form.SourceFileName(), "");  // then cancelled
  }
}
INSTANTIATE_TEST_SUITE_P(Table, TypedNameTest, testing::ValuesIn(kTypedCases),
                         [](const auto& info) { return std::string(info.param.title); });

// A folder clicked in the file list, then the open button: the folder opens, as in Qt's
// dialog, even with a name left in the field from before.
TEST(OpenDialog, AFolderSelectedInTheListOpensWithTheOpenButton) {
  TempDir dir;
  std::filesystem::create_directory(dir.File("sub"));
  DesktopShell shell;
  TForm1 form(shell, FormSetup{dir.File("vexilw"), 1.0, {}});
  bool still_open = false;
  QString shown, field;
  AnswerNextDialog<QFileDialog>([&](QFileDialog& dialog) {
    dialog.findChild<QLineEdit*>(Q("fileNameEdit"))->setText(Q("charlie.txt"));
    auto* list = dialog.findChild<QAbstractItemView*>(Q("listView"));
    auto* model = qobject_cast<QFileSystemModel*>(list->model());
    ASSERT_NE(model, nullptr);
    list->selectionModel()->select(model->index(Q(dir.File("sub").c_str())),
                                   QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    dialog.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Open)->click();
    still_open = dialog.isVisible();
    shown = dialog.directory().absolutePath();
    field = dialog.findChild<QLineEdit*>(Q("fileNameEdit"))->text();
  });
  form.SpeedButton1->click();
  EXPECT_TRUE(still_open);
  EXPECT_EQ(shown, Q(dir.File("sub").c_str()));
  EXPECT_EQ(field, "");
  EXPECT_EQ(form.SourceFileName(), "");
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
