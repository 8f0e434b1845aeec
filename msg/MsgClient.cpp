#include "MsgClient.h"

#include <QCoreApplication>
#include <QStringDecoder>
#include <QStringEncoder>

#include <cstring>

TMsgClient::TMsgClient(QObject *Owner)
    : TSockTransport(Owner)
{
    SetPort(DefaultPort);
}

QByteArrayView TMsgClient::EncodeFrame(QStringView Text, QByteArray &Buffer)
{
    // Every character takes at least one byte, so a longer text cannot fit a
    // frame; it is refused before any memory is spent on it.
    if (Text.size() > MaxFrameSize)
        throw ERangeError(QCoreApplication::translate("MessageClient", "Range check error"));

    // The bytes go in first, behind room for the digits, which come last
    // because they count the bytes.
    constexpr qsizetype DigitRoom = 8;
    // Spelled as UTF-8 rather than System, which gives the same bytes here but
    // takes Qt's slower path: a frame of 64 KiB took half again as long.
    QStringEncoder Encoder(QStringEncoder::Utf8);
    const qsizetype Needed = DigitRoom + Encoder.requiredSpace(Text.size());
    if (Buffer.size() < Needed)
        Buffer.resize(Needed);
    char *const Bytes = Buffer.data() + DigitRoom;
    char *const End = Encoder.appendToBuffer(Bytes, Text);

    // "%.4d": at least four digits, zero-padded; written backwards in front of the bytes.
    char *Start = Bytes;
    qsizetype Length = End - Bytes;
    do {
        *--Start = char('0' + Length % 10);
        Length /= 10;
    } while (Length > 0 || Bytes - Start < 4);
    return QByteArrayView(Start, End - Start);
}

// The frame of Text, built before anything goes out, and whether its bytes
// hold a NUL: in UTF-8 a zero byte stands for U+0000 and nothing else, and
// looking for it in the bytes costs far less than a second pass over the text.
TMsgClient::TFrame TMsgClient::BuildFrame(QStringView Text, QByteArray &Buffer)
{
    TFrame Frame;
    if (Text.size() > MaxFrameSize) {
        // Not refused here but when the exchange reaches this frame, after the
        // ones before it: a connection failure is reported before a length.
        Frame.TooLong = true;
        Frame.HasNul = Text.contains(QChar::Null);
        return Frame;
    }
    Frame.Bytes = EncodeFrame(Text, Buffer);
    Frame.HasNul = std::memchr(Frame.Bytes.data(), 0, size_t(Frame.Bytes.size())) != nullptr;
    return Frame;
}

void TMsgClient::WriteFrame(const TFrame &Frame)
{
    if (Frame.TooLong)
        throw ERangeError(QCoreApplication::translate("MessageClient", "Range check error"));
    Write(Frame.Bytes);
}

QByteArray TMsgClient::PostForBytes(const QString &Message)
{
    const TFrame NameFrame = BuildFrame(m_fromName, m_nameFrameBuffer);
    const TFrame MessageFrame = BuildFrame(Message, m_frameBuffer);
    // A service reads a frame as text and would end it at the NUL, and the
    // user cannot see one in a field: refused whole, before anything goes out.
    if (NameFrame.HasNul)
        throw ESockError(
            QCoreApplication::translate("MessageClient", "Password cannot hold a NUL character; nothing was sent"));
    if (MessageFrame.HasNul)
        throw ESockError(
            QCoreApplication::translate("MessageClient", "URL cannot hold a NUL character; nothing was sent"));

    TOperation Exchange(*this);
    Connect();

    QByteArray Reply;
    try {
        WriteFrame(NameFrame);
        WriteFrame(MessageFrame);
        if (OnMessageSent)
            OnMessageSent(this);
        // From here on both frames are out: the service may have queued the URL
        // even if its reply never comes whole, and the user who sees the URL
        // still in its field must know that before sending it again.
        Reply = Read(ReplySize,
            QCoreApplication::translate("MessageClient", "Reply Timed out; the service may have received the URL"));
        if (Reply.size() < ReplySize)
            throw ESockError(
                //: %1 is the number of bytes that came, fewer than 16.
                QCoreApplication::translate(
                    "MessageClient", "Incomplete Reply: %1 of 16 bytes; the service may have received the URL")
                    .arg(Reply.size()));
    } catch (...) {
        Disconnect();
        throw;
    }
    Disconnect();
    return Reply;
}

QString TMsgClient::Post(const QString &Message)
{
    const QByteArray Reply = PostForBytes(Message);
    // Taken as it came: a reply that begins with U+FEFF keeps it.
    QStringDecoder Decoder(
        QStringDecoder::Utf8, QStringDecoder::Flag::Stateless | QStringDecoder::Flag::ConvertInitialBom);
    return Decoder.decode(Reply);
}

void TMsgClient::Abort()
{
    if (Connected()) {
        Cancel();
        Disconnect();
    }
}
