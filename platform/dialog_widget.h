#pragma once
// The screen side of a dialog (platform-internal).

#include <QWidget>

#include "platform/dialog.h"

namespace platform {

// The dialog's screen widget; null while it is not made.
QWidget* DialogWidget(const Dialog& dialog);

}  // namespace platform
