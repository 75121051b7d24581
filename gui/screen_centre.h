// gui/screen_centre.h: a window centred on its screen, its frame included, also when a
// window manager adds the frame only after the window was shown.
#pragma once

class QWidget;

namespace vexil {

/// Moves `window` so that its frame, as far as it is known, stands in the middle of its
/// screen's available area.
void CentreOnScreen(QWidget& window);

/// Centres `window` now and whenever its outer size changes (its frame arrives, it fits
/// itself to its contents): for a window about to be shown that does not centre itself.
void KeepCentredUntilFramed(QWidget& window);

}  // namespace vexil
