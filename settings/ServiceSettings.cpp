/*
 * Reads the service settings (host, port, SavePass and password) from one profile file in a single
 * pass, starting from the defaults and replacing each with what is stored. The overloads that take
 * a file name, or no name for the user's own settings file, build a TProfileFile and hand it to
 * the one overload that does the work.
 */
#include "ServiceSettings.h"

#include "ByteText.h"
#include "IntConv.h"
#include "ProfileFile.h"
#include "Settings.h"

#include <QCoreApplication>

namespace ServiceSettings {

TService Read(const QString &FileName, TMissingHost MissingHost)
{
    return Read(TProfileFile(FileName), MissingHost);
}

TService Read(const TProfileFile &File, TMissingHost MissingHost)
{
    const TProfileFile::TReading Reading = File.Read();
    TService Service;
    Service.Host = Settings::DefaultHost;
    Service.Port = QString::number(Settings::DefaultPort);
    Service.SavePass = Settings::DefaultSavePass;
    // An unusable file gives the defaults with Problem set, never a file that is only partly read.
    if (!Reading.Unusable.isEmpty()) {
        Service.Problem = Reading.Unusable;
        return Service;
    }

    // Keys is the number of names and indexes Names, Raw and Stored alike, so one FindEach call
    // fills all of them from the same reading.
    enum { Host, Port, SavePass, Password, Keys };
    const QString *const Names[Keys] = {
        &Settings::HostKey, &Settings::PortKey, &Settings::SavePassKey, &Settings::PasswordKey};
    QByteArray Raw[Keys];
    bool Stored[Keys] = {};
    Reading.Text.FindEach(Settings::Section, Names, Keys, Raw, Stored);
    if (Stored[Host])
        Service.Host = TProfileText::DecodeValue(Raw[Host]);
    else if (MissingHost == TMissingHost::Refuse)
        Service.Host.clear();
    if (Stored[Port])
        Service.Port = TProfileText::DecodeValue(Raw[Port]);
    int SavePassValue = 0;
    // A SavePass that is not a number leaves the default in place; "0" reads false, and any other
    // integer, such as "2", reads true.
    if (Stored[SavePass] && TryStrToInt(TProfileText::DecodeValue(Raw[SavePass]), SavePassValue))
        Service.SavePass = SavePassValue != 0;
    if (Service.SavePass && Stored[Password])
        Service.Password = ByteText::FromBytes(TProfileText::ValueBytes(Raw[Password]));

    // Checked after the reads, so a Host that is stored but empty is refused as well.
    if (Service.Host.isEmpty() && MissingHost == TMissingHost::Refuse)
        Service.Problem = QCoreApplication::translate(
            "varnello-browser-host", "No service is set up: open Remote Varnello Client and enter its address");
    return Service;
}

TService Read(TMissingHost MissingHost)
{
    return Read(Settings::FileName(), MissingHost);
}

} // namespace ServiceSettings
