#include "MsgClient.h"

TMsgClient::TMsgClient(QObject *Owner)
    : TSockTransport(Owner)
{
    SetPort(DefaultPort);
}

TMsgClient::~TMsgClient()
{
    BeginDestroy();
}

QByteArray TMsgClient::EncodeFrame(const QByteArray &Bytes)
{
    return QByteArray::number(Bytes.size()).rightJustified(4, '0') + Bytes;
}

QString TMsgClient::Post(const QString &Message)
{
    Connect();

    QByteArray Reply;
    try {
        Write(EncodeFrame(m_fromName.toLocal8Bit()));
        Write(EncodeFrame(Message.toLocal8Bit()));
        if (OnMessageSent)
            OnMessageSent(this);
        Reply = Read(ReplySize);
    } catch (...) {
        Disconnect();
        throw;
    }
    Disconnect();
    return QString::fromLocal8Bit(Reply);
}

void TMsgClient::Abort()
{
    if (Connected()) {
        Cancel();
        Disconnect();
    }
}
