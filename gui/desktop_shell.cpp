// gui/desktop_shell.cpp: the real dialogs. Message texts name files, so they are plain
// text: a file named "<b>pts.txt" shows as that name.
#include "gui/desktop_shell.h"

#include <QDesktopServices>
#include <QFileDialog>
#include <QFontMetrics>
#include <QGridLayout>
#include <QLabel>
#include <QMessageBox>
#include <QPainter>
#include <QStringList>
#include <QTextLayout>
#include <algorithm>
#include <cmath>

#include "gui/screen_centre.h"

namespace vexil {
namespace {

// The widest a message's text is laid out before it wraps, in pixels at 96 per inch.
constexpr int kTextWrapWidth = 500;
// A title bar holds, besides the caption, the window's icon and up to five buttons: room
// for eight slots of the caption's line height keeps the caption whole.
constexpr int kTitleBarSlots = 8;

// A message's text, wrapped at blanks where it can be and anywhere else where a word is
// wider than the box (a long file name), so that nothing is cut at the box's edge.
class WrappedText : public QWidget {
 public:
  WrappedText(const QString& text, QWidget* parent) : QWidget(parent), text_(text) {
    setObjectName(QStringLiteral("message_text"));
    QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
  }

  QSize minimumSizeHint() const override {
    const int one_line = std::max(1, static_cast<int>(std::ceil(Lay(0, nullptr))));
    const int width = std::min(one_line, WrapWidth());
    return {width, heightForWidth(width)};
  }
  QSize sizeHint() const override { return minimumSizeHint(); }
  bool hasHeightForWidth() const override { return true; }
  int heightForWidth(int width) const override {
    int height = 0;
    Lay(std::max(width, 1), &height);
    return height;
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    painter.setPen(palette().color(QPalette::WindowText));
    Lay(width(), nullptr, &painter);
  }

 private:
  int WrapWidth() const {
    return static_cast<int>(std::lround(kTextWrapWidth * logicalDpiX() / 96.0));
  }

  static constexpr qreal kUnbounded = 1e6;

  // Lays the text out at `width` (0: each paragraph on one line) and paints it when a
  // painter is given. Gives the widest line; `height` receives the total height.
  qreal Lay(int width, int* height, QPainter* painter = nullptr) const {
    QTextOption option;
    option.setWrapMode(width > 0 ? QTextOption::WrapAtWordBoundaryOrAnywhere
                                 : QTextOption::ManualWrap);
    qreal y = 0, widest = 0;
    for (const QString& paragraph : text_.split(QLatin1Char('\n'))) {
      QTextLayout layout(paragraph, font());
      layout.setTextOption(option);
      layout.beginLayout();
      for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(width > 0 ? width : kUnbounded);
        line.setPosition(QPointF(0, y));
        y += line.height();
        widest = std::max(widest, line.naturalTextWidth());
      }
      layout.endLayout();
      if (painter != nullptr) layout.draw(painter, QPointF(0, 0));
    }
    if (height != nullptr) *height = static_cast<int>(std::ceil(y));
    return widest;
  }

  QString text_;
};

void ShowBox(QMessageBox::Icon icon, const QString& text) {
  QMessageBox box(icon, QString::fromUtf8(kApplicationTitle), QString(), QMessageBox::Ok);
  box.setTextFormat(Qt::PlainText);
  box.setText(text);
  // The box's own label cuts a word wider than the box at its edge: the text is shown
  // by a wrapping one in its place, and the label keeps the text (Ctrl+C copies it).
  auto* grid = qobject_cast<QGridLayout*>(box.layout());
  auto* label = box.findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
  if (grid != nullptr && label != nullptr) {
    int row = 0, column = 0, rows = 0, columns = 0;
    grid->getItemPosition(grid->indexOf(label), &row, &column, &rows, &columns);
    label->hide();
    // Qt owns the widget and the spacer through the box's layout.
    grid->addWidget(new WrappedText(text, &box), row, column, rows, columns);
    // The box is at least as wide as its caption needs in a window manager's title bar.
    QFont caption_font = box.font();
    caption_font.setBold(true);
    const QFontMetrics caption(caption_font);
    const int caption_width = caption.horizontalAdvance(box.windowTitle()) +
                              kTitleBarSlots * caption.height();
    grid->addItem(new QSpacerItem(caption_width, 0, QSizePolicy::Minimum, QSizePolicy::Minimum),
                  grid->rowCount(), 0, 1, grid->columnCount());
  }
  KeepCentredUntilFramed(box);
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
