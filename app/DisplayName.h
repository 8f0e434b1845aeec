#pragma once

#include <QString>

// The display a launch runs on, as the window's socket is named after it: one
// name for every spelling of one display, since a browser and a terminal may
// spell it differently and must still find one window, and nothing in it that
// a file name cannot hold. "none" without a display.
//
// The arguments are WAYLAND_DISPLAY, DISPLAY and XDG_RUNTIME_DIR as the launch
// found them; a Wayland display, when named, is the one the window shows on.
QString DisplayName(const QString &WaylandDisplay, const QString &XDisplay, const QString &RuntimeFolder);
