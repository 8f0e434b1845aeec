#include "Settings.h"

#include <QDir>
#include <QStandardPaths>

namespace Settings {

const QString Section = QStringLiteral("Client");
const QString HostKey = QStringLiteral("Host");
const QString PortKey = QStringLiteral("Port");
const QString SavePassKey = QStringLiteral("SavePass");
const QString PasswordKey = QStringLiteral("Password");
const QString DefaultHost = QStringLiteral("127.0.0.1");

QString FileName()
{
    // A relative folder would be taken from wherever the program was started,
    // a new settings file each time; the base-directory rules say to ignore it.
    const QString ConfigHome = qEnvironmentVariable("XDG_CONFIG_HOME");
    if (!QStandardPaths::isTestModeEnabled() && !ConfigHome.isEmpty() && QDir::isRelativePath(ConfigHome))
        return QDir::homePath() + QStringLiteral("/.config/Varnello.ini");
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + QStringLiteral("/Varnello.ini");
}

} // namespace Settings
