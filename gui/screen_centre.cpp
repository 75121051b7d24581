// gui/screen_centre.cpp: centring a window on its screen.
#include "gui/screen_centre.h"

#include <QEvent>
#include <QObject>
#include <QScreen>
#include <QWidget>
#include <QWindow>
#include <utility>

namespace vexil {
namespace {

// How often the frame is read while a window settles, and for how long after the frame
// came (or after the show, when no frame comes).
constexpr int kSettleTickMs = 50;
constexpr qint64 kSettleAfterFrameMs = 1500;
constexpr qint64 kSettleWithoutFrameMs = 10000;

// A message box fits itself to its text after it was shown, and its frame and a busy
// window manager's own placing come later still: while the frame settles, the window is
// centred again at every event and tick at which a known frame puts it off centre. A
// later move is the user's and stays.
class FrameWatcher : public QObject {
 public:
  explicit FrameWatcher(QWidget& window) : QObject(&window), window_(window) {}

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    switch (event->type()) {
      case QEvent::Show:
        if (!started_) {
          started_ = true;
          settling_.Start();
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
    if (!settling_.active()) return;
    const std::optional<QMargins> frame = KnownFrame(window_);
    settling_.Note(frame);
    if (frame && window_.isVisible()) CentreOnScreen(window_);
  }

  QWidget& window_;
  FrameSettling settling_{[this] { Follow(); }};
  bool started_ = false;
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

FrameSettling::FrameSettling(std::function<void()> follow) : follow_(std::move(follow)) {
  timer_.setInterval(kSettleTickMs);
  QObject::connect(&timer_, &QTimer::timeout, &timer_, [this] {
    follow_();
    if (clock_.elapsed() >= (frame_known_ ? kSettleAfterFrameMs : kSettleWithoutFrameMs)) {
      active_ = false;
      timer_.stop();
    }
  });
}

void FrameSettling::Start() {
  active_ = true;
  frame_known_ = false;
  clock_.start();
  timer_.start();
}

void FrameSettling::Note(const std::optional<QMargins>& frame) {
  if (active_ && frame && !frame->isNull() && !frame_known_) {
    frame_known_ = true;
    clock_.start();
  }
}

void KeepCentredUntilFramed(QWidget& window) {
  CentreOnScreen(window);
  // Qt owns the watcher through the window.
  window.installEventFilter(new FrameWatcher(window));
}

}  // namespace vexil
