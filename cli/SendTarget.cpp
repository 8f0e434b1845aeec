#include "SendTarget.h"

#include "PasswordInput.h"
#include "ProfileFile.h"
#include "Settings.h"

#include <QCoreApplication>
#include <unistd.h>

namespace SendCommand {

std::optional<QByteArray> EnvironmentPassword()
{
    if (!qEnvironmentVariableIsSet(PasswordVariable))
        return std::nullopt;
    return qgetenv(PasswordVariable);
}

TTarget ResolveTarget(const TArguments &Args, const std::optional<QByteArray> &EnvironmentPassword)
{
    const TPasswordSource PasswordSource = PasswordSourceOf(Args, EnvironmentPassword.has_value());
    const TProfileFile Profile(Settings::FileName());
    const bool NeedsSettings = !Args.Host || !Args.Port || PasswordSource == TPasswordSource::Settings;
    if (NeedsSettings) {
        const QString Unusable = Profile.Unusable();
        if (!Unusable.isEmpty())
            throw EUsageError(Unusable);
    }

    TTarget Target;
    Target.Host = Args.Host ? OptionText(*Args.Host, "--host")
                            : Profile.ReadString(Settings::Section, Settings::HostKey, Settings::DefaultHost);

    if (Args.Port)
        Target.Port = PortFrom(OptionText(*Args.Port, "--port"), QStringLiteral("--port"));
    else
        Target.Port = PortFrom(
            Profile.ReadString(Settings::Section, Settings::PortKey, QString::number(Settings::DefaultPort)),
            //: Where a stored port came from: %1 is the setting's name (Port), %2 the settings file's path.
            QCoreApplication::translate("varnello-send", "%1 in %2").arg(Settings::PortKey, Settings::FileName()));

    if (Args.TimeOut)
        Target.TimeOut = TimeOutFrom(*Args.TimeOut);

    switch (PasswordSource) {
    case TPasswordSource::File:
        Target.Password = ReadPasswordFile(*Args.PasswordFile, Args.Urls.contains("-"), Target.TimeOut);
        break;
    case TPasswordSource::StandardInput:
        //: Where the password was read from, in "cannot read the password from %1" and "the password from %1".
        Target.Password = ReadPassword(STDIN_FILENO, QCoreApplication::translate("varnello-send", "standard input"));
        break;
    case TPasswordSource::Environment:
        Target.Password = PasswordFromEnvironment(*EnvironmentPassword);
        break;
    case TPasswordSource::Settings:
        if (Profile.ReadBool(Settings::Section, Settings::SavePassKey, Settings::DefaultSavePass))
            Target.Password = Profile.ReadString(Settings::Section, Settings::PasswordKey, QString());
        break;
    }
    return Target;
}

} // namespace SendCommand
