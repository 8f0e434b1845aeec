#pragma once

#include <QString>

// The program's title: the caption of its window and of every message box, and
// the application's name to the desktop.
inline const QString ApplicationTitle = QStringLiteral("Remote Varnello Client");
