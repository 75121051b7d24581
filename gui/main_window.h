// gui/main_window.h: the main window of vexilw. The controls keep their designer
// names as member names and object names (the object names are the settings keys);
// places and sizes are design values at 120 pixels per inch, scaled to the screen.
// Message boxes, the open dialog and the desktop's "open" go through WindowShell, so
// that tests can run the window offscreen and answer them.
#pragma once

#include <QMargins>
#include <QRect>
#include <QString>
#include <QWidget>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "convert/convert_file.h"
#include "convert/htm_options.h"
#include "gui/screen_centre.h"
#include "gui/window_shell.h"

class QCheckBox;
class QFileDialog;
class QFrame;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QToolButton;

namespace vexil {

/// The engine call of the convert button: ConvertFile, or a stand-in in tests.
using ConvertFunction =
    std::function<void(int op, const std::string& source_file_name, const HtmOptions& options,
                       UserChannel& channel)>;

/// What the window is built with.
struct FormSetup {
  /// The program file: the settings file is this path with ".ini", and the open
  /// dialog starts in its folder.
  std::string program_path;
  /// Screen pixels per design pixel; 0 takes the screen's logical resolution / 120.
  double scale = 0;
  /// The engine; empty means vexil::ConvertFile.
  ConvertFunction convert;
};

/// The running program's own file (/proc/self/exe).
std::string ProgramPath();

/// The main window Form1.
class TForm1 : public QWidget {
  Q_OBJECT

 public:
  /// Builds the window and every control, then runs FormCreate.
  TForm1(WindowShell& shell, FormSetup setup, QWidget* parent = nullptr);
  ~TForm1() override;

  QToolButton* SpeedButton1 = nullptr;  ///< open
  QToolButton* SpeedButton2 = nullptr;  ///< view
  QFileDialog* opd1 = nullptr;          ///< the open dialog while shown; new at every press
  QLabel* Label1 = nullptr;             ///< the current file
  QToolButton* SpeedButton3 = nullptr;  ///< convert
  QCheckBox* CheckBox1 = nullptr;       ///< operation 1
  QCheckBox* CheckBox2 = nullptr;       ///< operation 2
  QCheckBox* CheckBox3 = nullptr;       ///< operation 3
  QCheckBox* CheckBox4 = nullptr;       ///< operation 4
  QCheckBox* CheckBox5 = nullptr;       ///< operation 5
  QLabel* Label2 = nullptr;             ///< heading of the operation boxes
  QToolButton* SpeedButton4 = nullptr;  ///< site
  QToolButton* SpeedButton5 = nullptr;  ///< About
  QPlainTextEdit* Memo1 = nullptr;      ///< the About text
  QToolButton* SpeedButton6 = nullptr;  ///< HTM options
  QFrame* Panel1 = nullptr;             ///< the HTM options panel
  QLabel* Label3 = nullptr;             ///< "Погода:"
  QCheckBox* CheckBox6 = nullptr;       ///< weather map
  QCheckBox* CheckBox7 = nullptr;       ///< sounding
  QCheckBox* CheckBox8 = nullptr;       ///< nowcast
  QCheckBox* CheckBox9 = nullptr;       ///< wind map
  QLabel* Label4 = nullptr;             ///< "На карте:"
  QCheckBox* CheckBox10 = nullptr;      ///< map
  QCheckBox* CheckBox11 = nullptr;      ///< second map
  QLabel* Label5 = nullptr;             ///< "Карта:"
  QCheckBox* CheckBox12 = nullptr;      ///< thermals map
  QCheckBox* CheckBox13 = nullptr;      ///< line break after the weather group
  QCheckBox* CheckBox14 = nullptr;      ///< line break after the map group
  QCheckBox* CheckBox15 = nullptr;      ///< operation 15
  QFrame* Bevel1 = nullptr;             ///< the line between export and list operations
  QLabel* Label6 = nullptr;             ///< "Приложения:"
  QCheckBox* CheckBox16 = nullptr;      ///< track viewer
  QCheckBox* CheckBox17 = nullptr;      ///< track converter
  QCheckBox* CheckBox18 = nullptr;      ///< coordinate converter
  QCheckBox* CheckBox19 = nullptr;      ///< traffic fines
  QLineEdit* Edit1 = nullptr;           ///< registration number
  QLineEdit* Edit2 = nullptr;           ///< region code
  QLineEdit* Edit3 = nullptr;           ///< registration certificate number
  QLabel* Label7 = nullptr;             ///< "номер"
  QLabel* Label8 = nullptr;             ///< "регион"
  QLabel* Label9 = nullptr;             ///< "свид-во рег ТС"
  QCheckBox* cRS = nullptr;             ///< collapsible entries
  QCheckBox* cFI = nullptr;             ///< filters
  QCheckBox* cRS2 = nullptr;            ///< entries start open
  QCheckBox* CheckBox20 = nullptr;      ///< forecast
  QCheckBox* CheckBox21 = nullptr;      ///< heights map

  /// The open button: the dialog, the current file, the operation boxes by extension.
  void SpeedButton1Click();
  /// The view button: the desktop opens the current file, or "Нет файла: ".
  void SpeedButton2Click();
  /// The convert button: ConvertFile once per ticked box, in the order 1, 15, 2, 3, 4, 5.
  void SpeedButton3Click();
  /// Creation: the current file emptied, the window folded, the settings read.
  void FormCreate();
  /// The site button: the desktop opens the product's page.
  void SpeedButton4Click();
  /// The About button: folds the window and shows the About text over it.
  void SpeedButton5Click();
  /// A click on the About text hides it.
  void Memo1Click();
  /// The HTM-options button: shows or hides the options panel; the height follows.
  void SpeedButton6Click();
  /// Closing: the settings written; a failure is reported and the window still closes.
  void FormClose();

  /// The current file (UTF-8 path); empty until one is chosen.
  const std::string& SourceFileName() const { return source_file_name_; }
  /// The owned components in creation order, as the settings steps walk them.
  const std::vector<QObject*>& Components() const { return components_; }
  /// The settings file this window reads and writes.
  const std::string& SettingsFile() const { return settings_path_; }
  /// The HTM options as the panel holds them now (edit texts in Windows-1251).
  HtmOptions CurrentHtmOptions() const;
  /// Screen pixels per design pixel.
  double Scale() const { return scale_; }

 protected:
  void closeEvent(QCloseEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void showEvent(QShowEvent* event) override;
  bool event(QEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;
  bool focusNextPrevChild(bool next) override;

 private:
  template <typename T>
  T* Create(QWidget* parent, const char* name);
  template <typename T>
  T* Captioned(QWidget* parent, const char* name, const char* caption, int left, int top,
               int width, int height);
  void BuildControls();
  void SetTabOrder();
  int Scaled(int design) const;
  void Place(QWidget* widget, int left, int top, int width, int height) const;
  // Sets the window's outer height, the frame as far as it is known included.
  void SetOuterHeight(int height);
  // The window manager's frame as Qt reads it now: none before the window is mapped or
  // without a window manager, nothing while the frame is being built.
  std::optional<QMargins> KnownFrame() const;
  // The client area of the design for `frame`: the design width, the rule's outer height
  // and the centre of the screen, the frame included.
  QRect DesignGeometry(const QMargins& frame) const;
  void PlaceByDesign(const QMargins& frame);
  // Follows a frame that comes or changes: at the first show the window is sized and
  // centred anew, later only the rule's outer height is kept.
  void FollowFrame();
  // While the About text covers the client area, the controls under it are out of the
  // keyboard's reach: each is disabled, its own state kept, and given back when the
  // text is hidden.
  void CoverControls();
  void UncoverControls();

  WindowShell& shell_;
  std::string program_path_;
  std::string settings_path_;
  double scale_ = 1;
  ConvertFunction convert_;
  std::string source_file_name_;
  std::vector<QObject*> components_;
  int outer_height_ = 0;  // the outer height the rule gave last
  QMargins frame_;        // the frame counted then
  // The first show: while it settles (a while after the window manager's frame came),
  // the frame is read at every tick, and a move or size that the program did not ask for
  // is undone.
  FrameSettling settling_{[this] { FollowFrame(); }};
  QRect asked_;  // the client area the program asked for last
  bool memo_fills_client_ = false;
  bool shown_before_ = false;
  struct CoveredControl {
    QWidget* control;
    bool was_disabled;  // disabled on its own before the About text covered it
  };
  std::vector<CoveredControl> covered_;  // the controls under the About text
  QString open_folder_;  // the open dialog's folder: the program's, then the one chosen last
  QString open_filter_;  // its filter: the first entry, then the one chosen last
};

}  // namespace vexil
