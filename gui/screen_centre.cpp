// gui/screen_centre.cpp: centring a window on its screen.
#include "gui/screen_centre.h"

#include <QElapsedTimer>
#include <QEvent>
#include <QObject>
#include <QScreen>
#include <QWidget>

namespace vexil {
namespace {

// A window manager's frame is first known when the window is moved, resized, painted or
// activated after it was mapped, and a message box fits itself to its text after it was
// shown: whenever the outer size has changed, the window is centred again. A window
// manager that is still framing the window may also place it anew shortly after a
// centring: a move within half a second of it is corrected, a few times at most. A later
// move is the user's and stays.
class FrameWatcher : public QObject {
 public:
  explicit FrameWatcher(QWidget& window) : QObject(&window), window_(window) {}

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    switch (event->type()) {
      case QEvent::Show:
      case QEvent::Resize:
      case QEvent::Move:
      case QEvent::Paint:
      case QEvent::WindowActivate:
        if (window_.isVisible()) Follow();
        break;
      default:
        break;
    }
    return QObject::eventFilter(watched, event);
  }

 private:
  static constexpr int kCorrections = 5;
  static constexpr qint64 kSettlingMs = 500;

  void Follow() {
    const QRect outer = window_.frameGeometry();
    if (outer.size() != outer_size_) {
      outer_size_ = outer.size();
      corrections_ = 0;
      Centre();
    } else if (outer.topLeft() != placed_at_ && corrections_ < kCorrections &&
               since_centred_.elapsed() < kSettlingMs) {
      ++corrections_;
      Centre();
    }
  }

  void Centre() {
    CentreOnScreen(window_);
    placed_at_ = window_.frameGeometry().topLeft();
    since_centred_.start();
  }

  QWidget& window_;
  QSize outer_size_;  // the outer size at the last centring
  QPoint placed_at_;  // where the last centring put the frame
  QElapsedTimer since_centred_;
  int corrections_ = 0;
};

}  // namespace

void CentreOnScreen(QWidget& window) {
  if (const QScreen* screen = window.screen()) {
    const QRect area = screen->availableGeometry();
    const QRect frame = window.frameGeometry();
    window.move(area.x() + (area.width() - frame.width()) / 2,
                area.y() + (area.height() - frame.height()) / 2);
  }
}

void KeepCentredUntilFramed(QWidget& window) {
  CentreOnScreen(window);
  // Qt owns the watcher through the window.
  window.installEventFilter(new FrameWatcher(window));
}

}  // namespace vexil
