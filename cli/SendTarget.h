#pragma once

#include "SendOptions.h"

#include <QByteArray>
#include <QString>

#include <optional>

// Where the URLs go and with which password: the options first, then the
// environment, then what the window keeps. The settings file is only ever read.
namespace SendCommand {

struct TTarget
{
    QString Host;
    int Port = 0;
    int TimeOut = DefaultTimeOut;
    QString Password;
};

// $VARNELLO_PASSWORD, or nothing when it is not set (set and empty is an empty
// password).
std::optional<QByteArray> EnvironmentPassword();

// The target the options in Args and EnvironmentPassword give, the rest read
// from the settings the window keeps: with no options and no environment
// password (TArguments(), std::nullopt) it is the window's own host, port and
// stored password. A password option reads its file or standard input here.
// Raises EUsageError for a value that cannot be used, and for a settings file
// that cannot be used when anything is to be read from it: the window carries
// on with its defaults and shows why, but here nobody may be watching, and a
// URL sent to the default service instead of the one configured could pass
// for a success.
TTarget ResolveTarget(const TArguments &Args, const std::optional<QByteArray> &EnvironmentPassword);

} // namespace SendCommand
