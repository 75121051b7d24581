// gui/screen_centre.cpp: centring a window on its screen.
#include "gui/screen_centre.h"

#include <QElapsedTimer>
#include <QEvent>
#include <QObject>
#include <QScreen>
#include <QTimer>
#include <QWidget>
#include <QWindow>

namespace vexil {
namespace {

// How often the frame is read while the window settles, and for how long after the
// frame came (or after the show, when no frame comes).
constexpr int kSettleTickMs = 50;
constexpr qint64 kSettleAfterFrameMs = 1500;
constexpr qint64 kSettleWithoutFrameMs = 10000;

// The frame a window manager adds is known only some time after the window was mapped,
// a message box fits itself to its text after it was shown, and a busy window manager
// may place the window on its own meanwhile; events do not always tell. So after the
// show the window is centred again at every event and on a short timer, whenever a known
// frame puts it off centre, until a while after the frame came. A later move is the
// user's and stays.
class FrameWatcher : public QObject {
 public:
  explicit FrameWatcher(QWidget& window) : QObject(&window), window_(window) {
    timer_.setInterval(kSettleTickMs);
    connect(&timer_, &QTimer::timeout, this, &FrameWatcher::Follow);
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    switch (event->type()) {
      case QEvent::Show:
        if (!timer_.isActive() && !settled_) {
          clock_.start();
          timer_.start();
        }
        [[fallthrough]];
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
  void Follow() {
    if (settled_ || !clock_.isValid()) return;
    const std::optional<QMargins> frame = KnownFrame(window_);
    if (frame && !frame->isNull() && !frame_known_) {
      frame_known_ = true;
      clock_.start();
    }
    if (clock_.elapsed() >= (frame_known_ ? kSettleAfterFrameMs : kSettleWithoutFrameMs)) {
      settled_ = true;
      timer_.stop();
      return;
    }
    if (frame && window_.isVisible()) CentreOnScreen(window_);
  }

  QWidget& window_;
  QTimer timer_;
  QElapsedTimer clock_;  // since the show, then since the frame came
  bool frame_known_ = false;
  bool settled_ = false;
};

}  // namespace

std::optional<QMargins> KnownFrame(const QWidget& window) {
  const QWindow* handle = window.windowHandle();
  if (handle == nullptr) return QMargins();
  const QMargins frame = handle->frameMargins();
  if (frame.left() < 0 || frame.top() < 0 || frame.right() < 0 || frame.bottom() < 0)
    return std::nullopt;
  return frame;
}

void CentreOnScreen(QWidget& window) {
  if (const QScreen* screen = window.screen()) {
    const QRect area = screen->availableGeometry();
    const QRect frame = window.frameGeometry();
    const QPoint centred(area.x() + (area.width() - frame.width()) / 2,
                         area.y() + (area.height() - frame.height()) / 2);
    // Moving a window to where it stands would only add events.
    if (frame.topLeft() != centred) window.move(centred);
  }
}

void KeepCentredUntilFramed(QWidget& window) {
  CentreOnScreen(window);
  // Qt owns the watcher through the window.
  window.installEventFilter(new FrameWatcher(window));
}

}  // namespace vexil
