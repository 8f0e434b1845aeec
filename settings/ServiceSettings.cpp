#include "ServiceSettings.h"

#include "ByteText.h"
#include "IntConv.h"
#include "ProfileFile.h"
#include "Settings.h"

#include <QCoreApplication>

namespace ServiceSettings {

TService Read(const QString &FileName, TMissingHost MissingHost)
{
    const TProfileFile::TReading Reading = TProfileFile(FileName).Read();
    TService Service;
    Service.Host = Settings::DefaultHost;
    Service.Port = QString::number(Settings::DefaultPort);
    Service.SavePass = Settings::DefaultSavePass;
    if (!Reading.Unusable.isEmpty()) {
        Service.Problem = Reading.Unusable;
        return Service;
    }

    QByteArray Raw;
    const auto Stored = [&](const QString &Key) { return Reading.Text.Find(Settings::Section, Key, Raw); };
    if (Stored(Settings::HostKey))
        Service.Host = TProfileText::DecodeValue(Raw);
    else if (MissingHost == TMissingHost::Refuse)
        Service.Host.clear();
    if (Stored(Settings::PortKey))
        Service.Port = TProfileText::DecodeValue(Raw);
    int SavePass = 0;
    if (Stored(Settings::SavePassKey) && TryStrToInt(TProfileText::DecodeValue(Raw), SavePass))
        Service.SavePass = SavePass != 0;
    if (Service.SavePass && Stored(Settings::PasswordKey))
        Service.Password = ByteText::FromBytes(TProfileText::ValueBytes(Raw));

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
