/*
 * Works out where varnello-send delivers its URLs and with which password. ResolveTarget first
 * picks the password source, reads the stored settings only when the host, the port or the
 * password must come from them, and turns any settings problem into EUsageError before a value is
 * used. Each field then comes from its option when given, otherwise from the stored settings.
 * EnvironmentPassword tells an unset variable from an empty one, which PasswordSourceOf relies on.
 */
#include "SendTarget.h"

#include "PasswordInput.h"
#include "ServiceSettings.h"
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
    // With host, port and a password option or environment password all given, the settings file
    // is never read, so a broken one does not stop the run.
    const bool NeedsSettings = !Args.Host || !Args.Port || PasswordSource == TPasswordSource::Settings;
    ServiceSettings::TService Stored;
    if (NeedsSettings) {
        Stored = ServiceSettings::Read(ServiceSettings::TMissingHost::UseDefault);
        if (!Stored.Problem.isEmpty())
            throw EUsageError(Stored.Problem);
    }

    TTarget Target;
    Target.Host = Args.Host ? OptionText(*Args.Host, "--host") : Stored.Host;

    if (Args.Port)
        Target.Port = PortFrom(OptionText(*Args.Port, "--port"), QStringLiteral("--port"));
    else
        Target.Port = PortFrom(Stored.Port,
            //: Where a stored port came from: %1 is the setting's name (Port), %2 the settings file's path.
            QCoreApplication::translate("varnello-send", "%1 in %2").arg(Settings::PortKey, Settings::FileName()));

    if (Args.TimeOut)
        Target.TimeOut = TimeOutFrom(*Args.TimeOut);

    switch (PasswordSource) {
    case TPasswordSource::File:
        // Target.TimeOut is passed here, which is why --timeout is resolved above; the reader is
        // also told whether a "-" URL will read standard input too.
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
        Target.Password = Stored.Password;
        break;
    }
    return Target;
}

} // namespace SendCommand
