// The message client's Post in a loop as a program of its own: what 1,000
// URLs through varnello-send cost once both pay a process's start.
//
// post_loop PORT PASSWORD URL COUNT
#include "MsgClient.h"

#include <QCoreApplication>

int main(int argc, char *argv[])
{
    if (argc != 5)
        return 2;
    QCoreApplication Application(argc, argv);
    TMsgClient Client;
    Client.SetHost(QStringLiteral("127.0.0.1"));
    Client.SetPort(quint16(QByteArray(argv[1]).toUInt()));
    Client.SetTimeOut(3000);
    Client.SetFromName(QString::fromLocal8Bit(argv[2]));
    const QString Url = QString::fromLocal8Bit(argv[3]);
    const int Count = QByteArray(argv[4]).toInt();
    int Failed = 0;
    for (int Index = 0; Index < Count; ++Index) {
        try {
            Client.Post(Url);
        } catch (const std::exception &) {
            ++Failed;
        }
    }
    return Failed == 0 ? 0 : 1;
}
