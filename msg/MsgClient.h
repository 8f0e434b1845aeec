#pragma once

#include "SockTransport.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringView>

// Delivers one text message to a message service and returns its 16-byte reply.
// Each delivery is a whole exchange on a connection of its own: connect, send
// the sender name and the message as two length-prefixed frames, read the
// reply, disconnect.
class TMsgClient : public TSockTransport
{
    Q_OBJECT

public:
    static constexpr int DefaultPort = 6711;
    static constexpr int ReplySize = 16;
    static constexpr int MaxFrameSize = MaxWriteSize;

    explicit TMsgClient(QObject *Owner = nullptr);

    // Sent as the first frame of every exchange. Named for a sender's name, it
    // carries the user's password in this program.
    QString FromName() const { return m_fromName; }
    void SetFromName(const QString &Value) { m_fromName = Value; }

    // Fired after both frames are written, before the reply is read.
    TNotifyEvent OnMessageSent;

    // One complete exchange; returns the 16-byte reply. It returns only when the
    // exchange has ended, while the event loop goes on (see SockTransport.h).
    // Raises ESockError (also when the service closes before the whole reply),
    // EAbortError or ERangeError.
    QString Post(const QString &Message);
    // Post, with the reply's 16 bytes as they came: for a caller that shows
    // them byte by byte, since bytes that are not UTF-8 do not survive the text.
    QByteArray PostForBytes(const QString &Message);

    // While connected, ends the waiting operation and closes the connection.
    void Abort() override;

    // The frame of a text: the length of its bytes in the system's 8-bit
    // encoding (UTF-8: Qt 6 takes it to be that on Linux whatever the locale
    // says) as at least four decimal digits, then the bytes. It is built in
    // Buffer, which only ever grows, and stays valid until Buffer next changes.
    static QByteArrayView EncodeFrame(QStringView Text, QByteArray &Buffer);

private:
    struct TFrame
    {
        QByteArrayView Bytes;
        bool TooLong = false;
        bool HasNul = false;
    };
    static TFrame BuildFrame(QStringView Text, QByteArray &Buffer);
    void WriteFrame(const TFrame &Frame);

    QString m_fromName;
    // Kept between exchanges: building a 64 KiB frame in fresh memory each time
    // costs more than sending it. Both frames are built before connecting.
    QByteArray m_nameFrameBuffer;
    QByteArray m_frameBuffer;
};
