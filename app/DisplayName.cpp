#include "DisplayName.h"

#include <QDir>
#include <QFileInfo>

QString DisplayName(const QString &WaylandDisplay, const QString &XDisplay, const QString &RuntimeFolder)
{
    QString Display = WaylandDisplay;
    if (QDir::isAbsolutePath(Display)) {
        // A Wayland client looks for "wayland-0" in XDG_RUNTIME_DIR: the same
        // socket named by its whole path is the same display.
        const QFileInfo Socket(QDir::cleanPath(Display));
        if (QDir::isAbsolutePath(RuntimeFolder) && Socket.absolutePath() == QDir::cleanPath(RuntimeFolder))
            Display = Socket.fileName();
    }
    if (Display.isEmpty()) {
        Display = XDisplay;
        // ":0", ":0.0" and "unix:0" name the same X display: one window for all.
        const qsizetype Colon = Display.lastIndexOf(QLatin1Char(':'));
        const qsizetype Screen = Display.indexOf(QLatin1Char('.'), Colon + 1);
        if (Colon >= 0 && Screen > Colon)
            Display.truncate(Screen);
        if (Display.startsWith(QLatin1String("unix:")))
            Display.remove(0, 4);
    }
    if (Display.isEmpty())
        Display = QStringLiteral("none");
    // A display name may hold a path or a colon; the file name takes neither.
    for (QChar &Character : Display) {
        if (!Character.isLetterOrNumber() && Character != u'.' && Character != u'-')
            Character = u'_';
    }
    return Display;
}
