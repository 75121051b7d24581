// The main window: its controls, the folding rule, the About text and the handlers.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QFileDialog>
#include <QFrame>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QScreen>
#include <QStyle>
#include <QTest>
#include <QToolButton>
#include <QWindow>
#include <filesystem>
#include <set>
#include <string_view>

#include "convert/service_hosts.h"
#include "gui/window_fixture.h"
#include "support/waypoint_headers.h"
#include "textlib/errors.h"

namespace vexil::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Builds the QString from the view's explicit length, so the view need not end in a null byte and
// a std::string such as a File path can be passed straight in.
QString Q(std::string_view utf8) {
  return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
}

// The six operation boxes in the order the convert run uses them: 1, 15, 2, 3, 4, 5. Enabled and
// Ticked report names in this order, so every ElementsAre and vector comparison of their results
// depends on this order and not on the boxes' numbers.
const char* const kOperationBoxes[] = {"CheckBox1", "CheckBox15", "CheckBox2",
                                       "CheckBox3", "CheckBox4",  "CheckBox5"};

// findChild searches all descendants by default, so controls placed on Panel1 are found as well as
// the form's direct children. It returns null when no widget has the name, which the control and
// look tests assert before using the result.
QWidget* Control(TForm1& form, const char* name) {
  return form.findChild<QWidget*>(QString::fromLatin1(name));
}

// QCheckBox derives from QAbstractButton, so checkboxes take the button branch. Frames and line
// edits fall through to the empty string, which is why their rows in the control table carry "".
QString Caption(QWidget* control) {
  if (auto* label = qobject_cast<QLabel*>(control)) return label->text();
  if (auto* button = qobject_cast<QAbstractButton*>(control)) return button->text();
  return {};
}

// The operation boxes that are enabled, and those that are ticked.
std::vector<std::string> Enabled(TForm1& form) {
  // Walks the fixed box list rather than the form's children, so the result is always a
  // subsequence of kOperationBoxes in its order. For example, after opening a .txt file it is
  // CheckBox2, CheckBox3, CheckBox4, CheckBox5.
  std::vector<std::string> names;
  for (const char* name : kOperationBoxes)
    if (Control(form, name)->isEnabled()) names.emplace_back(name);
  return names;
}
std::vector<std::string> Ticked(TForm1& form) {
  // A box keeps its tick while disabled, so a name can appear here without appearing in Enabled,
  // as the cover tests rely on.
  std::vector<std::string> names;
  for (const char* name : kOperationBoxes)
    if (static_cast<QCheckBox*>(Control(form, name))->isChecked()) names.emplace_back(name);
  return names;
}

// ---- the controls -------------------------------------------------------------------

// Every control with its caption and design place; labels that grow with their text
// keep their place and at least their design width.
struct ControlCase {
  // This name both finds the widget and becomes the test instance's suffix, so each row's name
  // must be unique and usable in a test name.
  const char* name;
  const char* caption;
  // Design pixels at scale 1, relative to the parent widget. The rows after Panel1 are relative to
  // the panel, which is why cRS sits at 112, 15.
  int left, top, width, height;
};
// Panel1 comes before every control placed on it, and the test derives each control's parent from
// that order. A new panel control must therefore go after Panel1, and a new form control before
// it.
constexpr ControlCase kControls[] = {
    {"Label1", "Файл:", 24, 24, 44, 16},
    {"SpeedButton1", "Открыть ", 24, 56, 89, 25},
    {"SpeedButton3", "Конвертировать", 128, 56, 153, 25},
    {"SpeedButton2", "Просмотр", 296, 56, 105, 25},
    {"SpeedButton5", "О Программе", 494, 56, 131, 25},
    {"SpeedButton4", "Сайт", 640, 56, 66, 25},
    {"Label2", "Выберите операции:", 24, 113, 154, 16},
    {"CheckBox1", "Из экспорта XCTrack формата .WPT в текстовый формат .TXT    (ANSI)", 24, 144,
     500, 17},
    {"CheckBox15",
     "Из экспорта Navitel Navigator формата .GPX  в текстовый формат .TXT    (ANSI)", 24, 178,
     561, 17},
    {"Bevel1", "", 24, 215, 680, 9},
    {"CheckBox2", "Из текстового файла .TXT в файл импорта формата .WPT для XCTrack    (UTF-8)",
     24, 238, 561, 17},
    {"CheckBox5",
     "Из текстового файла .TXT в файл путевых точек (waypoints) формата .WPT для LK8000    "
     "(ANSI)",
     24, 272, 657, 17},
    {"CheckBox3",
     "Из текстового файла .TXT в файл импорта автонавигатора Navitel Navigator формата .WPT    "
     "(ANSI)",
     24, 305, 697, 17},
    {"CheckBox4", "Из текстового файла .TXT в .HTM файл для сайта или телефона     (UTF-8)", 24,
     339, 521, 17},
    {"SpeedButton6", "Доп. настройка HTM", 548, 335, 158, 25},
    {"Panel1", "", 24, 374, 681, 267},
    {"cRS", "Раскрывающийся список", 112, 15, 217, 17},
    {"cRS2", "открыт", 338, 15, 87, 17},
    {"cFI", "Фильтр", 446, 15, 99, 17},
    {"Label3", "Погода:", 15, 45, 59, 16},
    {"CheckBox6", "Windy", 88, 45, 73, 17},
    {"CheckBox7", " АэроДиаграмма", 166, 45, 153, 17},
    {"CheckBox8", "Yandex", 323, 45, 81, 17},
    {"CheckBox20", "Meteonova", 419, 45, 105, 17},
    {"CheckBox9", " Карта ветров", 536, 45, 130, 17},
    {"CheckBox13", "нов. строка", 16, 71, 110, 17},
    {"Label4", "На карте:", 16, 95, 72, 16},
    {"CheckBox10", "Google", 108, 95, 84, 17},
    {"CheckBox11", "Yandex", 199, 95, 86, 17},
    {"CheckBox14", "нов. строка", 16, 121, 110, 17},
    {"Label5", "Карта:", 16, 145, 49, 16},
    {"CheckBox12", "Термиков", 78, 145, 108, 17},
    {"CheckBox21", "Высот", 199, 145, 84, 17},
    {"Label6",
     "----------------------------------------------------- Приложения: "
     "------------------------------------------------------",
     16, 169, 640, 16},
    {"CheckBox16", "Просмотр IGC и GPX ", 16, 198, 166, 17},
    {"CheckBox17", "Конвертер треков", 199, 198, 154, 17},
    {"CheckBox18", "Конвертер координат", 368, 198, 177, 17},
    {"CheckBox19", "Проверка штрафов:", 16, 230, 161, 17},
    {"Label7", "номер", 180, 230, 41, 16},
    {"Edit1", "", 241, 226, 64, 24},
    {"Label8", "регион", 311, 230, 46, 16},
    {"Edit2", "", 380, 226, 37, 24},
    {"Label9", "свид-во рег ТС", 423, 230, 97, 16},
    {"Edit3", "", 542, 226, 91, 24},
};

// Printing only the object name keeps gtest's parameter dumps short.
void PrintTo(const ControlCase& c, std::ostream* os) { *os << c.name; }
class ControlTest : public testing::TestWithParam<ControlCase> {};

TEST_P(ControlTest, HasItsCaptionAndDesignPlace) {
  // Each row builds its own window, so no state carries from one case to the next.
  WindowFixture window;
  const ControlCase& c = GetParam();
  QWidget* control = Control(window.form(), c.name);
  ASSERT_NE(control, nullptr) << c.name;
  // Compared through Q, so Cyrillic text and spacing must match exactly, including trailing blanks
  // such as the one after "Открыть".
  EXPECT_EQ(Caption(control), Q(c.caption));
  EXPECT_EQ(control->x(), c.left);
  EXPECT_EQ(control->y(), c.top);
  EXPECT_EQ(control->height(), c.height);
  // A label's or checkbox's width follows its text, so it may exceed the design width. Every other
  // control must match its design width exactly.
  if (qobject_cast<QLabel*>(control) != nullptr || qobject_cast<QCheckBox*>(control) != nullptr)
    EXPECT_GE(control->width(), c.width);
  else
    EXPECT_EQ(control->width(), c.width);
  // The table lists the panel's controls after the panel itself.
  bool on_panel = false, past_panel = false;
  // on_panel takes past_panel's value at the control's own row. past_panel turns true only after
  // Panel1's own row has been checked, so Panel1 itself expects the form as parent and every later
  // row expects the panel.
  for (const ControlCase& entry : kControls) {
    if (std::string_view(entry.name) == c.name) on_panel = past_panel;
    if (std::string_view(entry.name) == "Panel1") past_panel = true;
  }
  EXPECT_EQ(control->parentWidget(),
            on_panel ? static_cast<QWidget*>(window.form().Panel1) : &window.form());
}

// Each instance is named by its object name, e.g.
// Table/ControlTest.HasItsCaptionAndDesignPlace/CheckBox15.
INSTANTIATE_TEST_SUITE_P(Table, ControlTest, testing::ValuesIn(kControls),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(MainWindow, PlacesAreScaledFromTheDesignResolution) {
  WindowFixture window(1.5);
  TForm1& form = window.form();
  // Each design value is multiplied by 1.5 with halves rounded up: 128×1.5 = 192, 153×1.5 = 229.5
  // gives 230, and 25×1.5 = 37.5 gives 38. The folded height below uses SpeedButton6's top,
  // 335×1.5 = 502.5, giving 503.
  EXPECT_EQ(form.SpeedButton3->geometry(), QRect(192, 84, 230, 38));  // 128, 56, 153, 25
  EXPECT_EQ(form.Panel1->geometry(), QRect(36, 561, 1022, 401));      // 24, 374, 681, 267
  EXPECT_EQ(form.Edit2->geometry(), QRect(570, 339, 56, 36));         // 380, 226, 37, 24
  // The form's font scales the same way: 13×1.5 = 19.5 rounds to 20.
  EXPECT_EQ(form.font().pixelSize(), 20);                             // 13 pixels, bold
  // The folded height: the scaled bottom of SpeedButton6 and 70 pixels unscaled.
  EXPECT_EQ(form.frameGeometry().height(), 503 + 38 + 70);
}

TEST(MainWindow, ScaleComesFromTheScreenAndSettingsFromTheProgramsPath) {
  WindowFixture window(0);
  // The fixture is given 0 here, and the form's scale is expected to be the primary screen's
  // logical DPI over 120. So 144 dpi gives 1.2 and 120 dpi gives exactly 1.0.
  EXPECT_DOUBLE_EQ(window.form().Scale(),
                   QGuiApplication::primaryScreen()->logicalDotsPerInch() / 120.0);
  // The settings file is expected in the same folder that File resolves names against.
  EXPECT_EQ(window.form().SettingsFile(), window.File("vexilw.ini"));
  EXPECT_THAT(ProgramPath(), testing::EndsWith("/gui_tests"));
}

// The look of a control: weight, slant and text colour (0 for the default colour).
struct LookCase {
  const char* name;
  bool bold, italic;
  // Expected text colour as 0xRRGGBB. The value 0 means the control keeps the style's standard
  // window text colour, so an explicit black cannot be expressed in this table.
  unsigned colour;
};
constexpr LookCase kLooks[] = {
    {"Label1", true, false, 0x000080},      {"SpeedButton1", true, false, 0x000080},
    {"SpeedButton3", true, false, 0x000080}, {"SpeedButton2", true, false, 0x000080},
    {"Label2", true, false, 0x000080},      {"SpeedButton5", false, false, 0},
    {"SpeedButton4", false, false, 0},      {"SpeedButton6", false, true, 0},
    {"CheckBox1", false, false, 0},         {"CheckBox15", false, false, 0},
    {"CheckBox4", false, false, 0},         {"cRS", true, true, 0x800000},
    {"cRS2", false, false, 0x800000},       {"cFI", true, true, 0x800000},
    {"Label3", true, false, 0},             {"Label6", true, false, 0},
    {"CheckBox6", false, false, 0},         {"CheckBox13", false, true, 0x808000},
    {"CheckBox14", false, true, 0x808000},  {"CheckBox19", false, false, 0},
    {"Label7", false, false, 0},            {"Edit1", false, false, 0},
    {"Memo1", true, false, 0},
};
void PrintTo(const LookCase& c, std::ostream* os) { *os << c.name; }
class LookTest : public testing::TestWithParam<LookCase> {};
TEST_P(LookTest, HasItsWeightSlantAndColour) {
  WindowFixture window;
  QWidget* control = Control(window.form(), GetParam().name);
  ASSERT_NE(control, nullptr);
  EXPECT_EQ(control->font().bold(), GetParam().bold);
  EXPECT_EQ(control->font().italic(), GetParam().italic);
  // Tool buttons draw their caption with the ButtonText role and every other control with
  // WindowText, so the role read depends on the widget's type.
  const QColor text = control->palette().color(
      qobject_cast<QToolButton*>(control) != nullptr ? QPalette::ButtonText : QPalette::WindowText);
  // QRgb carries alpha in its top byte, and masking with 0xFFFFFF leaves only the colour bytes the
  // table lists.
  if (GetParam().colour != 0)
    EXPECT_EQ(text.rgb() & 0xFFFFFF, GetParam().colour);
  else
    EXPECT_EQ(text, window.form().style()->standardPalette().color(QPalette::WindowText));
}
INSTANTIATE_TEST_SUITE_P(Table, LookTest, testing::ValuesIn(kLooks),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(MainWindow, WindowAndSpecialControls) {
  WindowFixture window;
  TForm1& form = window.form();
  // At scale 1 the form is 746 wide with a 13-pixel bold font. The look table lists the controls
  // whose weight, slant or colour differ from that.
  EXPECT_EQ(form.objectName(), "Form1");
  EXPECT_EQ(form.windowTitle(), "Vexilon");
  EXPECT_EQ(form.width(), 746);
  EXPECT_EQ(form.font().pixelSize(), 13);
  EXPECT_TRUE(form.font().bold());
  // Both the options panel and the About text start hidden, which is the folded state the folding
  // tests measure from.
  EXPECT_TRUE(form.Panel1->isHidden());
  EXPECT_TRUE(form.Memo1->isHidden());
  EXPECT_EQ(form.Panel1->frameShadow(), QFrame::Sunken);
  EXPECT_EQ(form.cRS->layoutDirection(), Qt::RightToLeft);  // caption left of the box
  EXPECT_EQ(form.cFI->layoutDirection(), Qt::RightToLeft);
  EXPECT_EQ(form.cRS2->layoutDirection(), Qt::LeftToRight);
  EXPECT_EQ(form.cRS2->toolTip(), Q("изначально открыт (развернут)"));
  EXPECT_EQ(form.CheckBox19->toolTip(), Q("запишите данные ващего авто"));
  EXPECT_TRUE(form.Label7->alignment() & Qt::AlignHCenter);
  // The About text has its own base colour and both scrollbars always on, and it stays editable.
  // That is why the About tests must check that no tab character gets typed into it.
  EXPECT_EQ(form.Memo1->palette().color(QPalette::Base), QColor(254, 255, 242));
  EXPECT_EQ(form.Memo1->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
  EXPECT_EQ(form.Memo1->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
  EXPECT_FALSE(form.Memo1->isReadOnly());
  const QPoint centre = form.screen()->availableGeometry().center();
  // Allows up to two pixels of Manhattan distance between the frame's centre and the screen's
  // available centre, absorbing rounding on odd sizes.
  EXPECT_LE((form.frameGeometry().center() - centre).manhattanLength(), 2);  // centred
  // Every tool button has NoFocus, so Tab never stops on a button, which is also why none of them
  // appears in the tab-order list.
  for (QToolButton* button : {form.SpeedButton1, form.SpeedButton2, form.SpeedButton3,
                              form.SpeedButton4, form.SpeedButton5, form.SpeedButton6})
    EXPECT_EQ(button->focusPolicy(), Qt::NoFocus);
}

TEST(MainWindow, TabOrderRunsThroughTheBoxesThenTheMemoThenThePanel) {
  WindowFixture window;
  TForm1& form = window.form();
  std::vector<std::string> order;
  // Follows Qt's focus chain from CheckBox1 until it comes back. The size check also ends the walk
  // once 100 names are collected, in case the chain keeps yielding counted widgets without
  // returning.
  QWidget* widget = form.CheckBox1;
  do {
    // Only widgets listed by the form's Components() count, so any other widget in the focus chain
    // is passed over.
    const bool owned = std::find(form.Components().begin(), form.Components().end(), widget) !=
                       form.Components().end();
    // Widgets are filtered by focus policy, not visibility, so the hidden Memo1 and the hidden
    // panel's controls are expected in the list.
    if (owned && (widget->focusPolicy() & Qt::TabFocus) != 0)
      order.push_back(widget->objectName().toStdString());
    widget = widget->nextInFocusChain();
  } while (widget != form.CheckBox1 && order.size() < 100);
  // The six operation boxes in on-screen order, with CheckBox5 before CheckBox3, then Memo1, then
  // the panel's controls row by row, ending with the three edits.
  EXPECT_THAT(order,
              ElementsAre("CheckBox1", "CheckBox15", "CheckBox2", "CheckBox5", "CheckBox3",
                          "CheckBox4", "Memo1", "cRS", "cRS2", "cFI", "CheckBox6", "CheckBox7",
                          "CheckBox8", "CheckBox20", "CheckBox9", "CheckBox13", "CheckBox10",
                          "CheckBox11", "CheckBox14", "CheckBox12", "CheckBox21", "CheckBox16",
                          "CheckBox17", "CheckBox18", "CheckBox19", "Edit1", "Edit2", "Edit3"));
}

// ---- folding, About ------------------------------------------------------------------

TEST(MainWindow, OptionsButtonFoldsAndUnfoldsByTheHeightRule) {
  WindowFixture window;
  TForm1& form = window.form();
  // Measured on the frame geometry, the outer height, not on the client height.
  EXPECT_EQ(form.frameGeometry().height(), 430);  // 335 + 25 + 70
  // Unfolding shows the panel and sets the outer height to the panel's bottom plus 70.
  form.SpeedButton6->click();
  EXPECT_FALSE(form.Panel1->isHidden());
  EXPECT_EQ(form.frameGeometry().height(), 711);  // 374 + 267 + 70
  // The fold afterwards sets the rule's 430 again over this user height, while the user's width of
  // 600 stays.
  form.resize(600, 300);  // the user's own size
  form.SpeedButton6->click();
  EXPECT_TRUE(form.Panel1->isHidden());
  EXPECT_EQ(form.frameGeometry().height(), 430);
  EXPECT_EQ(form.width(), 600);
}

// The window with a frame or without one, as a window manager gives or takes it after
// the window was shown.
void SetFramed(TForm1& form, bool framed) {
  // Hiding and destroying the native window make the next show create a fresh platform window with
  // the new frameless flag.
  form.hide();
  form.setWindowFlag(Qt::FramelessWindowHint, !framed);
  form.windowHandle()->destroy();
  form.show();
  // Lets the show's geometry and frame updates arrive before the caller measures.
  QCoreApplication::processEvents();
}

// A window manager adds its frame after the first show, and may change it later: the
// outer height stays the rule's while it is the rule's, and a height the user set stays.
TEST(MainWindow, AFrameThatComesAfterTheHeightKeepsTheOuterHeight) {
  WindowFixture window;
  TForm1& form = window.form();
  // The frame's thickness, outer height minus client height, is measured once while framed; the
  // loop expects it back whenever the frame returns.
  const int framed = form.frameGeometry().height() - form.height();
  ASSERT_GT(framed, 0);  // the offscreen platform draws a thin frame
  // The frame is taken away, then given back. Each time the outer height stays 430, so the client
  // grows by the frame's thickness when the frame goes and shrinks when it returns.
  for (bool with_frame : {false, true}) {
    SetFramed(form, with_frame);
    EXPECT_EQ(form.frameGeometry().height() - form.height(), with_frame ? framed : 0);
    EXPECT_EQ(form.frameGeometry().height(), 430) << with_frame;
  }
  // A client height the user chose, here 300, survives the frame being taken away.
  form.resize(form.width(), 300);
  SetFramed(form, false);
  EXPECT_EQ(form.height(), 300);
  // Folding after an unfold gives the first show's height.
  SetFramed(form, true);
  // Unfold then fold: the fold restores the outer 430 even though the user had set 300 before.
  form.SpeedButton6->click();
  form.SpeedButton6->click();
  EXPECT_EQ(form.frameGeometry().height(), 430);
}

// At a fractional device pixel ratio the client's height reads rounded (536 device
// pixels are 357 at 1.5): one pixel off is still the rule's height when the frame
// comes; more is the user's.
struct ShortClientCase {
  // How many pixels below 430 the frameless client is made before the frame returns.
  int short_by;
  bool rule_height_kept;
};
// One pixel short lies within the rounding the comment above describes and still counts as the
// rule's height. Two pixels short counts as a height the user chose.
constexpr ShortClientCase kShortClientCases[] = {{1, true}, {2, false}};
class ShortClientTest : public testing::TestWithParam<ShortClientCase> {};
TEST_P(ShortClientTest, AFrameThatComesThenKeepsTheRulesOuterHeightOnlyWithinAPixel) {
  WindowFixture window;
  TForm1& form = window.form();
  SetFramed(form, false);
  // Without a frame the client and outer heights coincide, so 430 here is the rule's height.
  ASSERT_EQ(form.height(), 430);
  form.resize(form.width(), 430 - GetParam().short_by);
  SetFramed(form, true);
  // Kept means the outer height is 430 again. Otherwise the client keeps the shortened height,
  // e.g. 428, and the frame adds to it.
  if (GetParam().rule_height_kept)
    EXPECT_EQ(form.frameGeometry().height(), 430);
  else
    EXPECT_EQ(form.height(), 430 - GetParam().short_by);
}
INSTANTIATE_TEST_SUITE_P(Table, ShortClientTest, testing::ValuesIn(kShortClientCases));

// The About text takes the focus, and Tab, which has no other control to go to while the
// text covers the window, types no tab character into it.
TEST(MainWindow, TabInTheAboutTextTypesNoTabCharacter) {
  WindowFixture window;
  TForm1& form = window.form();
  form.SpeedButton5->click();
  ASSERT_EQ(form.focusWidget(), form.Memo1);
  // Both directions are sent, since either could move the focus out of the text or insert a
  // character into it.
  QTest::keyClick(form.Memo1, Qt::Key_Tab);
  QTest::keyClick(form.Memo1, Qt::Key_Backtab);
  EXPECT_EQ(form.focusWidget(), form.Memo1);
  EXPECT_FALSE(form.Memo1->toPlainText().contains(QLatin1Char('\t')));
}

TEST(MainWindow, AboutWhileUnfoldedFoldsFirstAndAClickHidesTheText) {
  WindowFixture window;
  TForm1& form = window.form();
  // Unfold first, so About has to fold before it covers the window.
  form.SpeedButton6->click();
  form.SpeedButton5->click();
  EXPECT_TRUE(form.Panel1->isHidden());
  EXPECT_EQ(form.frameGeometry().height(), 430);
  EXPECT_FALSE(form.Memo1->isHidden());
  // The text fills the client rect at the start and again after a resize to 800 by 500.
  EXPECT_EQ(form.Memo1->geometry(), form.rect());
  form.resize(800, 500);
  EXPECT_EQ(form.Memo1->geometry(), form.rect());  // it keeps filling the client area

  // The click goes to the viewport, which receives QPlainTextEdit's mouse events. The panel stays
  // hidden afterwards, so closing the text does not unfold again.
  QTest::mouseClick(form.Memo1->viewport(), Qt::LeftButton);
  EXPECT_TRUE(form.Memo1->isHidden());
  EXPECT_TRUE(form.Panel1->isHidden());
  form.SpeedButton5->click();  // About again while folded: the height stays
  EXPECT_FALSE(form.Memo1->isHidden());
  // The user's 500 stays, since About only folds a window that is unfolded.
  EXPECT_EQ(form.height(), 500);
}

// While the About text covers the window, Tab and Space reach no operation box under
// it; when it closes, each box is enabled as the open file's type made it, and keeps its
// focus policy.
struct CoverCase {
  const char* title;
  const char* file;  // opened before About; nullptr: none, the boxes as the start left them
  const char* focused;  // the box that has the focus when About is pressed
};
// AfterAPage names no focused box because an .htm file enables none, as the extension table shows.
// The key presses then start from whatever widget holds the focus after About.
constexpr CoverCase kCoverCases[] = {
    {"AtTheStart", nullptr, "CheckBox1"},
    {"AfterAList", "pts.txt", "CheckBox3"},
    {"AfterAnExport", "x.wpt", "CheckBox1"},
    {"AfterAPage", "page.htm", nullptr},
};
void PrintTo(const CoverCase& c, std::ostream* os) { *os << c.title; }
class AboutCoverTest : public testing::TestWithParam<CoverCase> {};
TEST_P(AboutCoverTest, TheKeyboardReachesNoCoveredBoxAndTheBoxesComeBackAsTheyWere) {
  WindowFixture window;
  TForm1& form = window.form();
  if (GetParam().file != nullptr) {
    window.Open(GetParam().file);
    form.CheckBox1->setChecked(true);  // a tick on a disabled box stays unseen, not lost
  }
  if (GetParam().focused != nullptr) Control(form, GetParam().focused)->setFocus();
  // These snapshots are compared after About closes. Whatever About does to the boxes while it
  // covers them, closing must restore the enabled set, the ticks and each box's focus policy
  // exactly.
  const std::vector<std::string> enabled = Enabled(form), ticked = Ticked(form);
  std::vector<Qt::FocusPolicy> policies;
  for (const char* name : kOperationBoxes) policies.push_back(Control(form, name)->focusPolicy());

  form.SpeedButton5->click();
  // Even presses send Tab and odd presses send Space, each to the current focus widget, so a Tab
  // that escaped the text would be followed by a Space that changes a tick.
  for (int press = 0; press < 12; ++press) {
    QWidget* focus = form.focusWidget();
    ASSERT_NE(focus, nullptr);
    QTest::keyClick(focus, press % 2 == 0 ? Qt::Key_Tab : Qt::Key_Space);
    EXPECT_EQ(form.focusWidget(), form.Memo1) << "after press " << press;
  }
  // A final Backtab checks the reverse direction. The tick comparison right after it shows that no
  // Space reached a box.
  QTest::keyClick(form.focusWidget(), Qt::Key_Backtab);
  EXPECT_EQ(form.focusWidget(), form.Memo1);
  EXPECT_EQ(Ticked(form), ticked);
  EXPECT_FALSE(form.Memo1->toPlainText().contains(QLatin1Char('\t')));

  QTest::mouseClick(form.Memo1->viewport(), Qt::LeftButton);
  ASSERT_TRUE(form.Memo1->isHidden());
  EXPECT_EQ(Enabled(form), enabled);
  EXPECT_EQ(Ticked(form), ticked);
  for (std::size_t i = 0; i < policies.size(); ++i)
    EXPECT_EQ(Control(form, kOperationBoxes[i])->focusPolicy(), policies[i]) << kOperationBoxes[i];
  // The keyboard reaches the boxes again.
  if (!enabled.empty()) {
    // Space toggles the first enabled box, so the ticks differ from the snapshot whether that box
    // started ticked or not. At the start all six are ticked, so CheckBox1 gets unticked.
    Control(form, enabled.front().c_str())->setFocus();
    QTest::keyClick(form.focusWidget(), Qt::Key_Space);
    EXPECT_NE(Ticked(form), ticked);
  }
}
INSTANTIATE_TEST_SUITE_P(Table, AboutCoverTest, testing::ValuesIn(kCoverCases),
                         [](const auto& info) { return std::string(info.param.title); });

TEST(MainWindow, AboutTextHasItsSeventyFourLines) {
  WindowFixture window;
  // Splitting on '\n' must give exactly 74 pieces. A trailing newline would add an empty 75th, so
  // the count also fixes how the text ends.
  const QStringList lines = window.form().Memo1->toPlainText().split('\n');
  ASSERT_EQ(lines.size(), 74);
  EXPECT_EQ(lines[2], Q("         Vexilon для лётных программ XCTrack, LK8000"));
  EXPECT_EQ(lines[3], Q("                и автонавигатора Navitel Navigator"));
  EXPECT_EQ(lines[66], Q("                       ЗАКРЫТЬ справку - КЛИКНИ по ней"));
  EXPECT_TRUE(lines[60].contains(Q(ProductPageAddress)));
  EXPECT_FALSE(lines[62].isEmpty());
  const std::set<int> written = {3,  4,  7,  9,  11, 13, 15, 17, 19, 20, 21, 22, 24, 26,
                                 27, 29, 30, 31, 32, 33, 34, 36, 37, 39, 40, 41, 43, 44,
                                 45, 46, 47, 48, 50, 51, 52, 53, 54, 56, 58, 61, 63};
  for (int number = 1; number <= 62; ++number)
    EXPECT_EQ(lines[number - 1].isEmpty(), written.count(number) == 0) << "line " << number;
  for (int number : {64, 65, 66, 68, 69, 70, 71, 72, 73, 74})
    EXPECT_EQ(lines[number - 1], " ") << "line " << number;
  for (int number : {7, 9, 13, 15, 17, 19, 31, 32, 33, 34})
    EXPECT_TRUE(lines[number - 1].startsWith("- ")) << "line " << number;
  for (int number : {51, 52}) EXPECT_TRUE(lines[number - 1].startsWith(" - ")) << number;
  for (int number : {53, 54}) EXPECT_TRUE(lines[number - 1].startsWith("   ")) << number;
  EXPECT_TRUE(lines[6].contains("\"xctrack-internal.wpt\""));
  EXPECT_TRUE(lines[8].contains("\"Exported Waypoints.gpx\""));
  EXPECT_TRUE(lines[43].contains(Q("\"<Ю ЮВ>\"")));
  EXPECT_TRUE(lines[50].contains(Q("\"[гиперссылка|название]\"")));
  EXPECT_TRUE(lines[51].contains(Q("\"{номер телефона|название}\"")));
}

// ---- open, the extension test ---------------------------------------------------------

TEST(OpenButton, FirstStartHasEveryOperationBoxTickedAndEnabled) {
  // A first start with no file: no source file name, and all six boxes enabled and ticked.
  WindowFixture window;
  EXPECT_EQ(window.form().SourceFileName(), "");
  EXPECT_THAT(Enabled(window.form()), testing::SizeIs(6));
  EXPECT_THAT(Ticked(window.form()), testing::SizeIs(6));
  for (QLineEdit* edit : {window.form().Edit1, window.form().Edit2, window.form().Edit3})
    EXPECT_EQ(edit->text(), "");  // the design texts are never seen
  // Convert without a file yields this one message and no other recorded event.
  window.form().SpeedButton3->click();
  EXPECT_THAT(window.shell.events, ElementsAre("message: Выберите файл, нажмите [Окрыть]"));
}

TEST(OpenButton, SetsUpTheDialogAndCancelLeavesNoFileAndNoBoxes) {
  WindowFixture window;
  // The shell records each dialog's settings, and this click ends as a Cancel.
  window.form().SpeedButton1->click();
  EXPECT_THAT(window.shell.events, ElementsAre("dialog"));
  // The first dialog starts in the fixture's folder, defaults to the txt suffix and preselects the
  // first of five filters.
  EXPECT_EQ(window.shell.dialog_directory, QString::fromStdString(window.dir.path().string()));
  EXPECT_EQ(window.shell.dialog_suffix, "txt");
  EXPECT_EQ(window.shell.dialog_title, Q("Выберите файл:"));
  EXPECT_EQ(window.shell.dialog_filters,
            QStringList({Q("Текстовые файлы (*.txt)"), Q("Файл путевых точек (*.wpt)"),
                         Q("Файл путевых точек (*.gpx)"), Q("Страницы (*.htm)"),
                         Q("Все файлы (*)")}));
  EXPECT_EQ(window.shell.dialog_selected_filter, Q("Текстовые файлы (*.txt)"));
  EXPECT_EQ(window.shell.dialog_file_mode, QFileDialog::AnyFile);  // need not exist
  EXPECT_TRUE(window.shell.dialog_is_qts_own);  // under every desktop theme
  // After the Cancel the label keeps its bare caption and, unlike at the first start, every
  // operation box is disabled and unticked.
  EXPECT_EQ(window.form().Label1->text(), Q("Файл:"));
  EXPECT_EQ(window.form().SourceFileName(), "");
  EXPECT_THAT(Enabled(window.form()), IsEmpty());
  EXPECT_THAT(Ticked(window.form()), IsEmpty());
}

TEST(OpenButton, TheDialogKeepsTheFilterChosenLast) {
  WindowFixture window;
  // filter_to_choose is the filter the simulated user picks. Each dialog must open preselected on
  // the filter picked in the dialog before it, so the second opening shows the .htm filter.
  window.shell.filter_to_choose = Q("Страницы (*.htm)");
  window.form().SpeedButton1->click();
  EXPECT_EQ(window.shell.dialog_selected_filter, Q("Текстовые файлы (*.txt)"));  // first opening
  window.shell.filter_to_choose = Q("Файл путевых точек (*.gpx)");
  window.form().SpeedButton1->click();
  EXPECT_EQ(window.shell.dialog_selected_filter, Q("Страницы (*.htm)"));
  window.shell.filter_to_choose.clear();
  window.form().SpeedButton2->click();  // the view button opens the same dialog
  EXPECT_EQ(window.shell.dialog_selected_filter, Q("Файл путевых точек (*.gpx)"));
  EXPECT_EQ(window.shell.dialog_filters.size(), 5);
}

TEST(OpenButton, TheDialogStartsInTheFolderOfTheFileChosenLast) {
  WindowFixture window;
  std::filesystem::create_directory(window.File("lists"));
  // Opening a file in a subfolder makes the next dialog start in that subfolder.
  window.Open("lists/pts.txt");
  window.form().SpeedButton1->click();  // Cancel
  EXPECT_EQ(window.shell.dialog_directory, Q(window.File("lists")));
  window.form().SpeedButton1->click();  // a Cancel leaves the folder as it was
  EXPECT_EQ(window.shell.dialog_directory, Q(window.File("lists")));
}

struct ExtensionCase {
  const char* file;  // below the fixture's folder
  // Listed in kOperationBoxes order, since it is compared with Enabled's result.
  std::vector<std::string> enabled;
};
// Extensions match regardless of case and only on the last suffix. "pts.Txt" and "a.b.TXT" count
// as text files, a dot in a folder name gives nothing, and neither "pts.txt2" nor a suffix written
// in Cyrillic letters matches.
const ExtensionCase kExtensionCases[] = {
    {"pts.Txt", {"CheckBox2", "CheckBox3", "CheckBox4", "CheckBox5"}},
    {"a.b.TXT", {"CheckBox2", "CheckBox3", "CheckBox4", "CheckBox5"}},
    {"xctrack-internal.wpt", {"CheckBox1"}},
    {"Exported Waypoints.gpx", {"CheckBox15"}},
    {"page.htm", {}},
    {"pts", {}},
    {"my.dir/pts", {}},
    {"pts.txt2", {}},
    {"точки.тхт", {}},
    {"<b>pts.txt", {"CheckBox2", "CheckBox3", "CheckBox4", "CheckBox5"}},
};
void PrintTo(const ExtensionCase& c, std::ostream* os) { *os << c.file; }
class ExtensionTest : public testing::TestWithParam<ExtensionCase> {};
TEST_P(ExtensionTest, EnablesTheBoxesOfTheExtensionUnticked) {
  WindowFixture window;
  window.Open(GetParam().file);
  TForm1& form = window.form();
  // The source file name must equal the absolute path of the name below the fixture's folder.
  EXPECT_EQ(form.SourceFileName(), window.File(GetParam().file));
  EXPECT_EQ(form.Label1->text(), Q("Файл: ") + Q(window.File(GetParam().file)));
  EXPECT_EQ(form.Label1->textFormat(), Qt::PlainText);  // "<b>" is part of the name
  // The label grows to at least its size hint, so the whole path fits.
  EXPECT_GE(form.Label1->width(), form.Label1->sizeHint().width());  // grows with the text
  EXPECT_EQ(Enabled(form), GetParam().enabled);
  // Every open leaves all boxes unticked, even the ones it enables.
  EXPECT_THAT(Ticked(form), IsEmpty());
  // When the extension enables no box, Convert only asks the user to choose operations.
  if (GetParam().enabled.empty()) {
    window.shell.events.clear();
    form.SpeedButton3->click();
    EXPECT_THAT(window.shell.events, ElementsAre("message: Выберите операции"));
  }
}
INSTANTIATE_TEST_SUITE_P(Table, ExtensionTest, testing::ValuesIn(kExtensionCases));

TEST(OpenButton, CancelAfterATextFileKeepsTheFileAndLosesTheTicks) {
  WindowFixture window;
  window.Open("pts.txt");
  window.form().CheckBox3->setChecked(true);
  // The Cancel keeps pts.txt current with its four enabled boxes but clears the tick set just
  // before.
  window.form().SpeedButton1->click();  // Cancel
  EXPECT_EQ(window.form().SourceFileName(), window.File("pts.txt"));
  EXPECT_EQ(window.form().Label1->text(), Q("Файл: ") + Q(window.File("pts.txt")));
  EXPECT_THAT(Ticked(window.form()), IsEmpty());
  EXPECT_THAT(Enabled(window.form()),
              ElementsAre("CheckBox2", "CheckBox3", "CheckBox4", "CheckBox5"));
}

// ---- view, site -----------------------------------------------------------------------

TEST(ViewButton, OpensAnExistingFileInTheDesktopsProgram) {
  WindowFixture window;
  WriteFile(window.File("pts.txt"), "x\r\n");
  window.Open("pts.txt");
  window.form().SpeedButton2->click();
  EXPECT_THAT(window.shell.events,
              ElementsAre("dialog", "open: file://" + window.File("pts.txt")));
}

TEST(ViewButton, AMissingFileOrAFolderIsReported) {
  WindowFixture window;
  window.Open("missing.txt");
  window.form().SpeedButton2->click();
  // A folder with a .txt name is reported exactly like a missing file.
  std::filesystem::create_directory(window.File("folder.txt"));
  window.Open("folder.txt");
  window.form().SpeedButton2->click();
  EXPECT_THAT(window.shell.events,
              ElementsAre("dialog", "message: Нет файла: " + window.File("missing.txt"), "dialog",
                          "message: Нет файла: " + window.File("folder.txt")));
}

TEST(ViewButton, WithoutAFileRunsTheOpenDialogFirst) {
  WindowFixture window;
  window.form().SpeedButton2->click();  // Cancel
  // With no file the view runs the dialog first, and after the Cancel it reports a missing file
  // with an empty name.
  EXPECT_THAT(window.shell.events, ElementsAre("dialog", "message: Нет файла: "));
  EXPECT_THAT(Enabled(window.form()), IsEmpty());

  WriteFile(window.File("a.gpx"), "");
  // Queues the path the next dialog returns.
  window.shell.answers.push_back(QString::fromStdString(window.File("a.gpx")));
  window.shell.events.clear();
  window.form().SpeedButton2->click();  // not asked again once a file is current
  window.form().SpeedButton2->click();
  EXPECT_THAT(window.shell.events, ElementsAre("dialog",
                                               "open: file://" + window.File("a.gpx"),
                                               "open: file://" + window.File("a.gpx")));
}

TEST(SiteButton, OpensTheProductPage) {
  WindowFixture window;
  // The site button opens the product page address as it is, with no dialog before it.
  window.form().SpeedButton4->click();
  EXPECT_THAT(window.shell.events, ElementsAre("open: " + std::string(ProductPageAddress)));
}

// ---- convert --------------------------------------------------------------------------

// An engine that records its calls, and fails at the operation `fail_at`.
struct Call {
  // The operation number as the engine receives it, matching the box number: 15 for CheckBox15.
  int op;
  std::string source;
  // Held by value, so the record keeps the panel's settings as they were at the call.
  HtmOptions options;
};
// The returned function holds a reference to calls, so the vector must outlive every conversion.
// Each test declares it before the window, so the window is destroyed first.
ConvertFunction Recorder(std::vector<Call>& calls, int fail_at = 0) {
  return [&calls, fail_at](int op, const std::string& source, const HtmOptions& options,
                           UserChannel& channel) {
    calls.push_back({op, source, options});
    channel.ShowMessage("op " + std::to_string(op));
    // The call is logged and its "op N" message shown before the throw, so a failure event always
    // follows its own message. The default fail_at of 0 matches none of the operation numbers used
    // here.
    if (op == fail_at) throw IoError("/x/out.wpt", "cannot create file: Is a directory");
  };
}
// Operation numbers in call order, for comparing a run with a vector literal.
std::vector<int> Ops(const std::vector<Call>& calls) {
  std::vector<int> ops;
  for (const Call& call : calls) ops.push_back(call.op);
  return ops;
}

TEST(ConvertButton, RunsTheTickedOperationsInTheFixedOrder) {
  std::vector<Call> calls;
  WindowFixture window(1.0, Recorder(calls));
  window.Open("pts.txt");
  // All six boxes are ticked, including CheckBox1 and CheckBox15, which a .txt file leaves
  // disabled. All six still run, so the run follows ticks, not enabled state.
  for (const char* name : kOperationBoxes) static_cast<QCheckBox*>(Control(window.form(), name))->setChecked(true);
  window.shell.events.clear();
  window.form().SpeedButton3->click();
  // The order matches kOperationBoxes, and every call gets the same absolute source path.
  EXPECT_EQ(Ops(calls), std::vector<int>({1, 15, 2, 3, 4, 5}));
  for (const Call& call : calls) EXPECT_EQ(call.source, window.File("pts.txt"));
  // The closing message comes only after the last operation's own message.
  EXPECT_THAT(window.shell.events,
              ElementsAre("message: op 1", "message: op 15", "message: op 2", "message: op 3",
                          "message: op 4", "message: op 5", "message: Конвертация закончена"));
}

TEST(ConvertButton, BoxesOneAndFourRunInThatOrderWithThePanelsOptions) {
  std::vector<Call> calls;
  WindowFixture window(1.0, Recorder(calls));
  window.Open("pts.txt");
  TForm1& form = window.form();
  // Ticked in the order 4 then 1, yet the run is expected as 1 then 4.
  form.CheckBox4->setChecked(true);
  form.CheckBox1->setChecked(true);
  form.cRS->setChecked(false);
  form.cRS2->setChecked(true);
  form.CheckBox21->setChecked(false);
  form.Edit1->setText(Q("а123вс"));
  form.Edit3->setText(Q("№ 5"));
  form.SpeedButton3->click();
  ASSERT_EQ(Ops(calls), std::vector<int>({1, 4}));
  // calls[1] is operation 4's record. Panel fields left untouched keep their start values: true
  // for cFI, CheckBox6 and CheckBox20, and empty for Edit2.
  const HtmOptions& options = calls[1].options;
  EXPECT_FALSE(options.cRS);
  EXPECT_TRUE(options.cRS2);
  EXPECT_TRUE(options.cFI);
  EXPECT_TRUE(options.CheckBox6);
  EXPECT_TRUE(options.CheckBox20);
  EXPECT_FALSE(options.CheckBox21);
  // The six characters of Edit1 arrive as six bytes, one byte per character, rather than as
  // multi-byte UTF-8.
  EXPECT_EQ(options.Edit1, "\xE0" "123\xE2\xF1");  // Windows-1251
  EXPECT_EQ(options.Edit2, "");
  EXPECT_EQ(options.Edit3, "\xB9 5");
}

TEST(ConvertButton, AFailureStopsTheRunWithoutTheClosingMessage) {
  std::vector<Call> calls;
  // fail_at 2 makes the first of the two ticked operations throw.
  WindowFixture window(1.0, Recorder(calls, 2));
  window.Open("pts.txt");
  window.form().CheckBox2->setChecked(true);
  window.form().CheckBox5->setChecked(true);
  window.shell.events.clear();
  window.form().SpeedButton3->click();
  // Only operation 2 ran; operation 5, which comes after it, is skipped.
  EXPECT_EQ(Ops(calls), std::vector<int>({2}));
  // The failure event carries the IoError's text with its prefix, path and reason, and no closing
  // message follows it.
  EXPECT_THAT(window.shell.events,
              ElementsAre("message: op 2",
                          "failure: I/O error: /x/out.wpt: cannot create file: Is a directory"));
  // The window goes on working: the file and the ticks stay.
  EXPECT_EQ(window.form().SourceFileName(), window.File("pts.txt"));
  EXPECT_THAT(Ticked(window.form()), ElementsAre("CheckBox2", "CheckBox5"));
}

TEST(ConvertButton, MissingInputIsReportedByEachOperationThenTheRunEnds) {
  // No recorder here, so the operations themselves run.
  WindowFixture window;
  window.Open("missing.txt");
  window.form().CheckBox3->setChecked(true);
  window.form().CheckBox5->setChecked(true);
  window.shell.events.clear();
  window.form().SpeedButton3->click();
  const std::string no_file = "message: Нет файла " + window.File("missing.txt");
  // Each ticked operation reports the missing input on its own. These are messages, not failures,
  // so the run goes on to the closing message.
  EXPECT_THAT(window.shell.events, ElementsAre(no_file, no_file, "message: Конвертация закончена"));
  // Operation 3 names its output after the input's stem plus _nav.wpt, and no such file may
  // appear.
  EXPECT_FALSE(std::filesystem::exists(window.File("missing_nav.wpt")));
}

TEST(ConvertButton, WritesTheNavitelFileOfTheExampleList) {
  WindowFixture window;
  // The example list is copied into the fixture's folder, so the outputs are written there.
  std::filesystem::copy_file(std::string(VEXIL_EXAMPLES_DIR) + "/points.txt",
                             window.File("points.txt"));
  window.Open("points.txt");
  window.form().CheckBox3->setChecked(true);
  window.shell.events.clear();
  window.form().SpeedButton3->click();
  EXPECT_THAT(window.shell.events, ElementsAre("message: Конвертация закончена"));
  const std::string written = ReadFile(window.File("points_nav.wpt"));
  // Only the start of the output is checked, against kOziHeader.
  EXPECT_EQ(written.substr(0, kOziHeader.size()), kOziHeader);
}

TEST(ConvertButton, AnOutputThatCannotBeCreatedStopsTheRunAfterThatOperation) {
  WindowFixture window;
  std::filesystem::copy_file(std::string(VEXIL_EXAMPLES_DIR) + "/points.txt",
                             window.File("points.txt"));
  // A folder at operation 3's output path makes its write fail.
  std::filesystem::create_directory(window.File("points_nav.wpt"));
  window.Open("points.txt");
  window.form().CheckBox3->setChecked(true);
  window.form().CheckBox5->setChecked(true);
  window.shell.events.clear();
  window.form().SpeedButton3->click();
  // Exactly one event: the failure naming the output path, with no message before it and no
  // closing message after it.
  ASSERT_EQ(window.shell.events.size(), 1u);
  EXPECT_THAT(window.shell.events[0], testing::StartsWith("failure: "));
  EXPECT_THAT(window.shell.events[0], testing::HasSubstr(window.File("points_nav.wpt")));
  EXPECT_FALSE(std::filesystem::exists(window.File("points_lk8.wpt")));  // operation 5 not run
  // The window stays visible after a failed run.
  EXPECT_TRUE(window.form().isVisible());
}

TEST(ConvertButton, BoxesOneAndFourOnTheListStopAtTheFirstWhoseOutputIsTheInput) {
  WindowFixture window;
  // Writing the list back gives an identical copy whose bytes can be compared after the run.
  const std::string list = ReadFile(std::string(VEXIL_EXAMPLES_DIR) + "/points.txt");
  WriteFile(window.File("points.txt"), list);
  window.Open("points.txt");
  window.form().CheckBox4->setChecked(true);
  window.form().CheckBox1->setChecked(true);  // its output points.txt is the input itself
  window.shell.events.clear();
  // Operation 1 runs before 4 and would write points.txt over its own input. It fails naming that
  // path, the input keeps its bytes, and operation 4 never runs, so points.htm is absent.
  window.form().SpeedButton3->click();
  ASSERT_EQ(window.shell.events.size(), 1u);
  EXPECT_THAT(window.shell.events[0], testing::StartsWith("failure: "));
  EXPECT_THAT(window.shell.events[0], testing::HasSubstr(window.File("points.txt")));
  EXPECT_EQ(ReadFile(window.File("points.txt")), list);
  EXPECT_FALSE(std::filesystem::exists(window.File("points.htm")));  // operation 4 not run
}

}  // namespace
}  // namespace vexil::test
