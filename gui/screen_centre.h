// gui/screen_centre.h: a window centred on its screen, its frame included, also when a
// window manager adds the frame only after the window was shown.
#pragma once

#include <QElapsedTimer>
#include <QMargins>
#include <QTimer>
#include <functional>
#include <optional>

class QWidget;

namespace vexil {

/// The window manager's frame of `window` as Qt reads it now: none (null margins) before
/// the window is mapped or without a window manager, nothing while the frame is still
/// being built and Qt reads it from a frame smaller than the window.
std::optional<QMargins> KnownFrame(const QWidget& window);

/// The while after a window's first show in which its window manager builds the frame
/// and may still size or place the window on its own; events do not always tell of it.
/// While it lasts, a tick every 50 ms calls `follow`; it ends 1.5 s after the first
/// frame was noted, or 10 s after the start when none comes.
class FrameSettling {
 public:
  explicit FrameSettling(std::function<void()> follow);
  /// Starts the while, at the first show.
  void Start();
  /// True while the frame settles.
  bool active() const { return active_; }
  /// Notes the frame read now (as KnownFrame gives it): the first real one sets the end.
  void Note(const std::optional<QMargins>& frame);

 private:
  std::function<void()> follow_;
  QTimer timer_;
  QElapsedTimer clock_;  // since the start, then since the first frame
  bool active_ = false;
  bool frame_known_ = false;
};

/// Moves `window` so that its frame, as far as it is known, stands in the middle of its
/// screen's available area.
void CentreOnScreen(QWidget& window);

/// Centres `window` now, and again while its frame settles after it is shown (the frame
/// arrives, the window fits itself to its contents, the window manager places it on its
/// own): for a window about to be shown that does not centre itself.
void KeepCentredUntilFramed(QWidget& window);

}  // namespace vexil
