// gui/main_window.cpp: the controls of Form1 and its nine handlers.
#include "gui/main_window.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QFileDialog>
#include <QFileInfo>
#include <QFrame>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPlainTextEdit>
#include <QScreen>
#include <QStringList>
#include <QToolButton>
#include <QUrl>
#include <QValidator>
#include <QWindow>
#include <algorithm>
#include <cmath>
#include <exception>
#include <filesystem>
#include <initializer_list>
#include <optional>
#include <system_error>

#include "convert/file_names.h"
#include "convert/service_hosts.h"
#include "gui/about_text.h"
#include "gui/screen_centre.h"
#include "gui/open_dialog.h"
#include "gui/qt_translations.h"
#include "gui/settings.h"
#include "textlib/cp1251.h"
#include "textlib/ud_lib.h"
#include "textlib/utf8.h"

namespace vexil {
namespace {

// The open dialog's filter, five entries of description and pattern.
constexpr char kOpenFilter[] =
    "Текстовые файлы (*.txt)|*.txt|Файл путевых точек (*.wpt)|*.wpt|"
    "Файл путевых точек (*.gpx)|*.gpx|Страницы (*.htm)|*.htm|Все файлы (*.*)|*.*";

constexpr QRgb kNavy = qRgb(0, 0, 128);
constexpr QRgb kMaroon = qRgb(128, 0, 0);
constexpr QRgb kOlive = qRgb(128, 128, 0);
constexpr QRgb kMemoBackground = qRgb(254, 255, 242);

// Pixels added to the bottom of the last visible control for the window's height;
// they are not scaled.
constexpr int kHeightMargin = 70;

// The window's design width.
constexpr int kDesignWidth = 746;

QString Text(const char* utf8) { return QString::fromUtf8(utf8); }

// The filter as Qt's name filters: the description with its pattern, "*.*" (every
// file on Windows) as "*", which also matches names without a dot.
QStringList NameFilters(const QString& filter) {
  const QStringList parts = filter.split(QLatin1Char('|'));
  QStringList entries;
  for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
    QString description = parts[i];
    const qsizetype paren = description.lastIndexOf(QStringLiteral(" ("));
    if (paren >= 0) description.truncate(paren);
    const QString pattern = parts[i + 1] == QStringLiteral("*.*") ? QStringLiteral("*") : parts[i + 1];
    entries << description + QStringLiteral(" (") + pattern + QLatin1Char(')');
  }
  return entries;
}

// The check box of operation `op`.
QCheckBox* OperationBox(const TForm1& form, int op) {
  switch (op) {
    case kXCTrackToTxt: return form.CheckBox1;
    case kNavitelGpxToTxt: return form.CheckBox15;
    case kTxtToXCTrack: return form.CheckBox2;
    case kTxtToNavitel: return form.CheckBox3;
    case kTxtToHtm: return form.CheckBox4;
    case kTxtToLK8000: return form.CheckBox5;
    default: return nullptr;
  }
}

// The text of an unexpected failure for a message box. The engine's messages hold
// UTF-8 paths and may hold bytes of an ANSI input; bytes that are no UTF-8 are read as
// Windows-1251.
QString FailureText(std::string_view what) {
  if (!IsWellFormedUtf8(what)) return QString::fromStdString(AnsiToUtf8(what));
  return QString::fromUtf8(what.data(), static_cast<qsizetype>(what.size()));
}

void SetTextColour(QWidget* widget, QRgb colour) {
  QPalette palette = widget->palette();
  palette.setColor(QPalette::WindowText, QColor(colour));
  palette.setColor(QPalette::ButtonText, QColor(colour));
  widget->setPalette(palette);
}

void SetLook(QWidget* widget, const QFont& base, bool bold, bool italic) {
  QFont font = base;
  font.setBold(bold);
  font.setItalic(italic);
  widget->setFont(font);
}

// The engine's messages as message boxes.
class WindowChannel : public UserChannel {
 public:
  explicit WindowChannel(WindowShell& shell) : shell_(shell) {}
  void ShowMessage(std::string_view ansi_text) override {
    shell_.ShowMessage(QString::fromStdString(AnsiToUtf8(ansi_text)));
  }

 private:
  WindowShell& shell_;
};

// Keeps an edit field on one line, as a single-line edit on Windows
// does: a pasted text keeps only what stands before its first line break. A break in
// an edit text would split its line in the settings file.
class SingleLineValidator : public QValidator {
 public:
  using QValidator::QValidator;
  State validate(QString& input, int& pos) const override {
    for (qsizetype i = 0; i < input.size(); ++i) {
      if (input[i] == QLatin1Char('\r') || input[i] == QLatin1Char('\n')) {
        input.truncate(i);
        pos = std::min(pos, static_cast<int>(i));
        break;
      }
    }
    return Acceptable;
  }
};

// A bevel of which only the top edge is drawn: a sunken horizontal line.
class TopEdgeBevel : public QFrame {
 public:
  using QFrame::QFrame;

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    painter.setPen(palette().color(QPalette::Dark));
    painter.drawLine(0, 0, width() - 1, 0);
    painter.setPen(palette().color(QPalette::Light));
    painter.drawLine(0, 1, width() - 1, 1);
  }
};

}  // namespace

std::string ProgramPath() {
  std::error_code error;
  const std::filesystem::path path = std::filesystem::read_symlink("/proc/self/exe", error);
  if (error) return QCoreApplication::applicationFilePath().toStdString();
  return path.string();
}

TForm1::TForm1(WindowShell& shell, FormSetup setup, QWidget* parent)
    : QWidget(parent),
      shell_(shell),
      program_path_(std::move(setup.program_path)),
      settings_path_(SettingsPath(program_path_)),
      scale_(setup.scale),
      convert_(std::move(setup.convert)) {
  if (scale_ <= 0) {
    const QScreen* screen = QGuiApplication::primaryScreen();
    scale_ = screen != nullptr ? screen->logicalDotsPerInch() / 120.0 : 1.0;
  }
  if (!convert_) convert_ = ConvertFile;
  InstallQtTranslations();  // before the controls, so that the dialog is built in Russian
  BuildControls();
  SetTabOrder();
  FormCreate();
}

TForm1::~TForm1() = default;

int TForm1::Scaled(int design) const { return static_cast<int>(std::lround(design * scale_)); }

void TForm1::Place(QWidget* widget, int left, int top, int width, int height) const {
  widget->setGeometry(Scaled(left), Scaled(top), Scaled(width), Scaled(height));
}

template <typename T>
T* TForm1::Create(QWidget* parent, const char* name) {
  // Qt owns the control through its parent.
  T* control = new T(parent);
  control->setObjectName(QString::fromLatin1(name));
  components_.push_back(control);
  return control;
}

template <typename T>
T* TForm1::Captioned(QWidget* parent, const char* name, const char* caption, int left, int top,
                     int width, int height) {
  T* control = Create<T>(parent, name);
  control->setText(Text(caption));
  Place(control, left, top, width, height);
  return control;
}

void TForm1::BuildControls() {
  setObjectName(QStringLiteral("Form1"));
  setWindowTitle(Text(kApplicationTitle));
  QFont base;
  base.setFamilies({QStringLiteral("MS Sans Serif"), QStringLiteral("DejaVu Sans")});
  base.setPixelSize(Scaled(13));
  base.setBold(true);
  setFont(base);
  resize(Scaled(kDesignWidth), Scaled(708));

  auto label = [this](auto... args) { return Captioned<QLabel>(args...); };
  auto box = [this](auto... args) { return Captioned<QCheckBox>(args...); };
  auto button = [this](auto... args) {
    auto* control = Captioned<QToolButton>(this, args...);
    control->setFocusPolicy(Qt::NoFocus);
    return control;
  };
  auto edit = [this](auto... args) {
    auto* control = Captioned<QLineEdit>(Panel1, args...);
    control->setValidator(new SingleLineValidator(control));
    return control;
  };

  // The top row and the operation boxes, in the order of the form description.
  Label1 = label(this, "Label1", "Файл:", 24, 24, 44, 16);
  Label1->setTextFormat(Qt::PlainText);  // a path is shown as it is
  SpeedButton1 = button("SpeedButton1", "Открыть ", 24, 56, 89, 25);
  SpeedButton3 = button("SpeedButton3", "Конвертировать", 128, 56, 153, 25);
  SpeedButton2 = button("SpeedButton2", "Просмотр", 296, 56, 105, 25);
  Label2 = label(this, "Label2", "Выберите операции:", 24, 113, 154, 16);
  CheckBox4 = box(this, "CheckBox4",
                  "Из текстового файла .TXT в .HTM файл для сайта или телефона     (UTF-8)", 24,
                  339, 521, 17);
  CheckBox3 = box(this, "CheckBox3",
                  "Из текстового файла .TXT в файл импорта автонавигатора Navitel Navigator "
                  "формата .WPT    (ANSI)",
                  24, 305, 697, 17);
  CheckBox5 = box(this, "CheckBox5",
                  "Из текстового файла .TXT в файл путевых точек (waypoints) формата .WPT для "
                  "LK8000    (ANSI)",
                  24, 272, 657, 17);
  CheckBox2 = box(this, "CheckBox2",
                  "Из текстового файла .TXT в файл импорта формата .WPT для XCTrack    (UTF-8)", 24,
                  238, 561, 17);
  CheckBox1 = box(this, "CheckBox1",
                  "Из экспорта XCTrack формата .WPT в текстовый формат .TXT    (ANSI)", 24, 144,
                  500, 17);
  SpeedButton5 = button("SpeedButton5", "О Программе", 494, 56, 131, 25);
  SpeedButton4 = button("SpeedButton4", "Сайт", 640, 56, 66, 25);
  SpeedButton6 = button("SpeedButton6", "Доп. настройка HTM", 548, 335, 158, 25);

  // The options panel and its controls.
  Panel1 = Create<QFrame>(this, "Panel1");
  Panel1->setFrameShape(QFrame::Panel);
  Panel1->setFrameShadow(QFrame::Sunken);
  Place(Panel1, 24, 374, 681, 267);
  Label3 = label(Panel1, "Label3", "Погода:", 15, 45, 59, 16);
  CheckBox6 = box(Panel1, "CheckBox6", "Windy", 88, 45, 73, 17);
  CheckBox7 = box(Panel1, "CheckBox7", " АэроДиаграмма", 166, 45, 153, 17);
  CheckBox8 = box(Panel1, "CheckBox8", "Yandex", 323, 45, 81, 17);
  CheckBox9 = box(Panel1, "CheckBox9", " Карта ветров", 536, 45, 130, 17);
  Label4 = label(Panel1, "Label4", "На карте:", 16, 95, 72, 16);
  CheckBox10 = box(Panel1, "CheckBox10", "Google", 108, 95, 84, 17);
  CheckBox11 = box(Panel1, "CheckBox11", "Yandex", 199, 95, 86, 17);
  Label5 = label(Panel1, "Label5", "Карта:", 16, 145, 49, 16);
  CheckBox12 = box(Panel1, "CheckBox12", "Термиков", 78, 145, 108, 17);
  CheckBox13 = box(Panel1, "CheckBox13", "нов. строка", 16, 71, 110, 17);
  CheckBox14 = box(Panel1, "CheckBox14", "нов. строка", 16, 121, 110, 17);
  Label6 = label(Panel1, "Label6",
                 "----------------------------------------------------- Приложения: "
                 "------------------------------------------------------",
                 16, 169, 640, 16);
  CheckBox16 = box(Panel1, "CheckBox16", "Просмотр IGC и GPX ", 16, 198, 166, 17);
  CheckBox17 = box(Panel1, "CheckBox17", "Конвертер треков", 199, 198, 154, 17);
  CheckBox18 = box(Panel1, "CheckBox18", "Конвертер координат", 368, 198, 177, 17);
  CheckBox19 = box(Panel1, "CheckBox19", "Проверка штрафов:", 16, 230, 161, 17);
  Edit1 = edit("Edit1", "а123вс", 241, 226, 64, 24);
  Edit2 = edit("Edit2", "77", 380, 226, 37, 24);
  Edit3 = edit("Edit3", "77АА123456", 542, 226, 91, 24);
  Label7 = label(Panel1, "Label7", "номер", 180, 230, 41, 16);
  Label8 = label(Panel1, "Label8", "регион", 311, 230, 46, 16);
  Label9 = label(Panel1, "Label9", "свид-во рег ТС", 423, 230, 97, 16);
  cRS = box(Panel1, "cRS", "Раскрывающийся список", 112, 15, 217, 17);
  cFI = box(Panel1, "cFI", "Фильтр", 446, 15, 99, 17);
  cRS2 = box(Panel1, "cRS2", "открыт", 338, 15, 87, 17);
  CheckBox20 = box(Panel1, "CheckBox20", "Meteonova", 419, 45, 105, 17);
  CheckBox21 = box(Panel1, "CheckBox21", "Высот", 199, 145, 84, 17);

  // The last operation box, the bevel, the About text over everything.
  CheckBox15 = box(this, "CheckBox15",
                   "Из экспорта Navitel Navigator формата .GPX  в текстовый формат .TXT    (ANSI)",
                   24, 178, 561, 17);
  Bevel1 = Create<TopEdgeBevel>(this, "Bevel1");
  Place(Bevel1, 24, 215, 680, 9);
  Memo1 = Create<QPlainTextEdit>(this, "Memo1");
  Place(Memo1, 0, 0, 729, 25);

  // Looks: navy bold for the file controls, regular text elsewhere, maroon and olive
  // on the panel.
  for (QWidget* w : std::initializer_list<QWidget*>{Label1, SpeedButton1, SpeedButton3,
                                                   SpeedButton2, Label2})
    SetTextColour(w, kNavy);
  for (QWidget* w : {SpeedButton5, SpeedButton4}) SetLook(w, base, false, false);
  SetLook(SpeedButton6, base, false, true);
  for (QWidget* w : {CheckBox1, CheckBox15, CheckBox2, CheckBox5, CheckBox3, CheckBox4})
    SetLook(w, base, false, false);
  SetLook(Panel1, base, false, false);
  for (QWidget* w : {Label3, Label4, Label5, Label6}) SetLook(w, base, true, false);
  for (QCheckBox* w : {cRS, cFI}) {
    SetLook(w, base, true, true);
    SetTextColour(w, kMaroon);
    w->setLayoutDirection(Qt::RightToLeft);  // caption to the left of the box
  }
  SetTextColour(cRS2, kMaroon);
  cRS2->setToolTip(Text("изначально открыт (развернут)"));
  CheckBox19->setToolTip(Text("запишите данные ващего авто"));
  for (QCheckBox* w : {CheckBox13, CheckBox14}) {
    SetLook(w, base, false, true);
    SetTextColour(w, kOlive);
  }
  for (QLabel* w : {Label7, Label8, Label9}) w->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
  // The other labels grow with their text, as their fonts give it.
  for (QLabel* w : {Label1, Label2, Label3, Label4, Label5, Label6})
    w->resize(std::max(w->width(), w->sizeHint().width()), w->height());
  Panel1->hide();

  Memo1->setPlainText(AboutText());
  Memo1->setLineWrapMode(QPlainTextEdit::NoWrap);
  Memo1->setTabChangesFocus(true);  // Tab moves on: the text has no use for tab characters
  Memo1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  Memo1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  QPalette memo_palette = Memo1->palette();
  memo_palette.setColor(QPalette::Base, QColor(kMemoBackground));
  Memo1->setPalette(memo_palette);
  Memo1->viewport()->installEventFilter(this);
  Memo1->hide();

  connect(SpeedButton1, &QToolButton::clicked, this, &TForm1::SpeedButton1Click);
  connect(SpeedButton2, &QToolButton::clicked, this, &TForm1::SpeedButton2Click);
  connect(SpeedButton3, &QToolButton::clicked, this, &TForm1::SpeedButton3Click);
  connect(SpeedButton4, &QToolButton::clicked, this, &TForm1::SpeedButton4Click);
  connect(SpeedButton5, &QToolButton::clicked, this, &TForm1::SpeedButton5Click);
  connect(SpeedButton6, &QToolButton::clicked, this, &TForm1::SpeedButton6Click);
}

void TForm1::SetTabOrder() {
  const std::vector<QWidget*> order = {
      CheckBox1,  CheckBox15, CheckBox2,  CheckBox5,  CheckBox3,  CheckBox4,  Memo1,
      cRS,        cRS2,       cFI,        CheckBox6,  CheckBox7,  CheckBox8,  CheckBox20,
      CheckBox9,  CheckBox13, CheckBox10, CheckBox11, CheckBox14, CheckBox12, CheckBox21,
      CheckBox16, CheckBox17, CheckBox18, CheckBox19, Edit1,      Edit2,      Edit3};
  for (std::size_t i = 1; i < order.size(); ++i) QWidget::setTabOrder(order[i - 1], order[i]);
}

void TForm1::SetOuterHeight(int height) {
  outer_height_ = height;
  frame_ = KnownFrame().value_or(frame_);
  resize(width(), height - frame_.top() - frame_.bottom());
}

std::optional<QMargins> TForm1::KnownFrame() const { return vexil::KnownFrame(*this); }

QRect TForm1::DesignGeometry(const QMargins& frame) const {
  const int outer_width = Scaled(kDesignWidth) + frame.left() + frame.right();
  const QScreen* shown_on = screen();
  const QRect area = shown_on != nullptr ? shown_on->availableGeometry()
                                         : QRect(0, 0, outer_width, outer_height_);
  return {area.x() + (area.width() - outer_width) / 2 + frame.left(),
          area.y() + (area.height() - outer_height_) / 2 + frame.top(), Scaled(kDesignWidth),
          outer_height_ - frame.top() - frame.bottom()};
}

void TForm1::PlaceByDesign(const QMargins& frame) {
  frame_ = frame;
  asked_ = DesignGeometry(frame);
  setGeometry(asked_);
}

void TForm1::FollowFrame() {
  const std::optional<QMargins> frame = KnownFrame();
  settling_.Note(frame);
  if (!frame) return;  // read again at the next event or tick
  if (*frame == frame_) return;
  // Still where the first show put it: size and place for the new frame.
  if (settling_.active() && geometry() == asked_ && asked_ == DesignGeometry(frame_)) {
    PlaceByDesign(*frame);
    return;
  }
  // Later the height the rule set still stands: the client gives way to the new frame. A
  // height the user has set since stays as it is. At a fractional device pixel ratio
  // the client's height may read one pixel short of what was set (536 device pixels
  // are 357 at 1.5, not 358), which is still the rule's height.
  const bool rule_height =
      std::abs(height() - (outer_height_ - frame_.top() - frame_.bottom())) <= 1;
  frame_ = *frame;
  if (rule_height) resize(width(), outer_height_ - frame_.top() - frame_.bottom());
}

HtmOptions TForm1::CurrentHtmOptions() const {
  HtmOptions options;
  for (QObject* component : components_) {
    const std::string name = component->objectName().toStdString();
    if (auto* box = qobject_cast<QCheckBox*>(component)) {
      if (bool* option = HtmCheckBox(options, name)) *option = box->isChecked();
    } else if (auto* edit = qobject_cast<QLineEdit*>(component)) {
      if (std::string* option = HtmEdit(options, name))
        *option = Utf8ToAnsi(edit->text().toStdString());
    }
  }
  return options;
}

void TForm1::FormCreate() {
  source_file_name_.clear();
  SetOuterHeight(SpeedButton6->y() + SpeedButton6->height() + kHeightMargin);
  ReadSettings(components_, settings_path_);
}

void TForm1::SpeedButton1Click() {
  // A fresh dialog at every press: of an earlier one only the folder and the filter
  // chosen last carry over, never a typed name or its completion list.
  const QStringList filters = NameFilters(Text(kOpenFilter));
  if (open_folder_.isEmpty())
    open_folder_ = QString::fromStdString(std::string(FolderOf(program_path_)));
  if (open_filter_.isEmpty()) open_filter_ = filters.front();
  std::optional<QString> chosen;
  {
    OpenDialog dialog(this);
    // Qt's own dialog also where the desktop theme brings a chooser of its own, which
    // may show one filter only and refuse a name that does not exist.
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setObjectName(QStringLiteral("opd1"));
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setDirectory(open_folder_);
    dialog.setDefaultSuffix(QStringLiteral("txt"));
    dialog.setNameFilters(filters);
    dialog.selectNameFilter(open_filter_);
    dialog.setWindowTitle(Text("Выберите файл:"));
    opd1 = &dialog;
    chosen = shell_.ExecuteOpenDialog(dialog);
    opd1 = nullptr;
    open_filter_ = dialog.selectedNameFilter();
    if (chosen) open_folder_ = QFileInfo(*chosen).absolutePath();
  }  // the dialog goes, and with it every popup of its own
  if (chosen) {
    source_file_name_ = chosen->toStdString();
    Label1->setText(Text("Файл: ") + *chosen);
    Label1->resize(Label1->sizeHint().width(), Label1->height());
  }

  // Every box unticked; enabled only where the file's extension suits the operation.
  const std::string extension = UpperCaseRu(Utf8ToAnsi(ExtensionOf(source_file_name_)));
  for (const OperationRow& operation : Operations()) {
    QCheckBox* box = OperationBox(*this, operation.number);
    box->setChecked(false);
    box->setEnabled(operation.enabled_by == extension);
  }
}

void TForm1::SpeedButton2Click() {
  if (source_file_name_.empty()) SpeedButton1Click();
  std::error_code error;
  const QString path = QString::fromStdString(source_file_name_);
  if (std::filesystem::is_regular_file(source_file_name_, error)) {
    shell_.ShellOpen(QUrl::fromLocalFile(path));
  } else {
    shell_.ShowMessage(Text("Нет файла: ") + path);
  }
}

void TForm1::SpeedButton3Click() {
  if (source_file_name_.empty()) {
    shell_.ShowMessage(Text("Выберите файл, нажмите [Окрыть]"));
    return;
  }
  const auto ticked = [this](const OperationRow& operation) {
    return OperationBox(*this, operation.number)->isChecked();
  };
  if (std::ranges::none_of(Operations(), ticked)) {
    shell_.ShowMessage(Text("Выберите операции"));
    return;
  }
  const HtmOptions options = CurrentHtmOptions();
  WindowChannel channel(shell_);
  try {
    // The table's order is the run order: 1, 15, 2, 3, 4, 5.
    for (const OperationRow& operation : Operations())
      if (ticked(operation)) convert_(operation.number, source_file_name_, options, channel);
  } catch (const std::exception& failure) {
    // The run stops here: no further operation and no closing message.
    shell_.ShowFailure(FailureText(failure.what()));
    return;
  }
  shell_.ShowMessage(Text("Конвертация закончена"));
}

void TForm1::SpeedButton4Click() {
  shell_.ShellOpen(QUrl(QString::fromUtf8(ProductPageAddress.data(),
                                          static_cast<qsizetype>(ProductPageAddress.size()))));
}

void TForm1::SpeedButton5Click() {
  if (!Panel1->isHidden()) SpeedButton6Click();
  memo_fills_client_ = true;
  Memo1->setGeometry(rect());
  const bool covering = Memo1->isHidden();
  Memo1->show();
  Memo1->raise();
  if (covering) CoverControls();
}

void TForm1::Memo1Click() {
  UncoverControls();
  Memo1->hide();
}

void TForm1::CoverControls() {
  // The keyboard goes to the text first, so that no covered box keeps it.
  Memo1->setFocus();
  for (QWidget* control : findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
    if (control == Memo1 || control->isWindow()) continue;
    covered_.push_back({control, control->testAttribute(Qt::WA_ForceDisabled)});
    control->setEnabled(false);
  }
}

void TForm1::UncoverControls() {
  for (const auto& [control, was_disabled] : covered_) control->setEnabled(!was_disabled);
  covered_.clear();
}

void TForm1::SpeedButton6Click() {
  if (!Panel1->isHidden()) {
    Panel1->hide();
    SetOuterHeight(SpeedButton6->y() + SpeedButton6->height() + kHeightMargin);
  } else {
    Panel1->show();
    SetOuterHeight(Panel1->y() + Panel1->height() + kHeightMargin);
  }
}

void TForm1::FormClose() {
  try {
    WriteSettings(components_, settings_path_);
  } catch (const std::exception& failure) {
    shell_.ShowFailure(FailureText(failure.what()));
  }
}

void TForm1::closeEvent(QCloseEvent* event) {
  FormClose();
  event->accept();
}

void TForm1::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  if (memo_fills_client_) Memo1->setGeometry(rect());
}

void TForm1::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  if (shown_before_) return;
  shown_before_ = true;
  // Before the window is mapped: the design size and the centre, with the frame as far
  // as it is known (under a window manager, none yet).
  settling_.Start();
  PlaceByDesign(KnownFrame().value_or(QMargins()));
}

bool TForm1::event(QEvent* event) {
  const bool handled = QWidget::event(event);
  switch (event->type()) {
    case QEvent::Move:
    case QEvent::Resize:
      // A move or size the program makes is what it asks for; one that the window
      // manager makes on its own while it frames the window is undone.
      if (!event->spontaneous())
        asked_ = geometry();
      else if (settling_.active() && geometry() != asked_)
        setGeometry(asked_);
      FollowFrame();
      break;
    // A window manager's frame is first known when the window is painted, moved or
    // activated after it was mapped; a frame may also change later.
    case QEvent::Paint:
    case QEvent::WindowActivate:
      FollowFrame();
      break;
    default:
      break;
  }
  return handled;
}

bool TForm1::focusNextPrevChild(bool next) {
  // Under the About text the text is the only control in reach: Tab and Shift+Tab leave
  // the focus there, and type no tab character into it.
  if (!covered_.empty()) return true;
  return QWidget::focusNextPrevChild(next);
}

bool TForm1::eventFilter(QObject* watched, QEvent* event) {
  if (watched == Memo1->viewport() && event->type() == QEvent::MouseButtonRelease &&
      static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton)
    Memo1Click();
  return QWidget::eventFilter(watched, event);
}

}  // namespace vexil
