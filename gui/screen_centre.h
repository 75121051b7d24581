// gui/screen_centre.h: a window centred on its screen, its frame included, also when a
// window manager adds the frame only after the window was shown.
#pragma once

#include <QMargins>
#include <optional>

class QWidget;

namespace vexil {

/// The window manager's frame of `window` as Qt reads it now: none (null margins) before
/// the window is mapped or without a window manager, nothing while the frame is still
/// being built and Qt reads it from a frame smaller than the window.
std::optional<QMargins> KnownFrame(const QWidget& window);

/// Moves `window` so that its frame, as far as it is known, stands in the middle of its
/// screen's available area.
void CentreOnScreen(QWidget& window);

/// Centres `window` now, and again while its frame settles after it is shown (the frame
/// arrives, the window fits itself to its contents, the window manager places it on its
/// own): for a window about to be shown that does not centre itself.
void KeepCentredUntilFramed(QWidget& window);

}  // namespace vexil
