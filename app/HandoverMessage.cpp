#include "HandoverMessage.h"

#include "ByteText.h"

const QByteArray HandoverAcknowledgement = QByteArrayLiteral("ok\n");
const QByteArray HandoverTaken = QByteArrayLiteral("taken\n");

namespace {

const QByteArray Magic = QByteArrayLiteral("remote-varnello-client handover 2\n");
const QByteArray MagicVersion1 = QByteArrayLiteral("remote-varnello-client handover 1\n");

// The header that a launch writes is always short: the first line, a token,
// the longest URL's length and two line ends.
static_assert(
    sizeof "remote-varnello-client handover 2\n" - 1 + THandoverMessage::MaxTokenSize + 1 + sizeof "262144" - 1 + 1
    < THandoverMessage::MaxHeaderSize);
static_assert(THandoverMessage::MaxUrlSize == 262144);

// The same on both sides: what a launch would not send, the window does not
// pass on.
bool IsToken(QByteArrayView Token)
{
    if (Token.size() > THandoverMessage::MaxTokenSize)
        return false;
    for (char Byte : Token) {
        if (Byte < 0x21 || Byte > 0x7e)
            return false;
    }
    return true;
}

} // namespace

QByteArray THandoverMessage::Encode() const
{
    const QByteArray Bytes = ByteText::ToBytes(Url);
    const QByteArray Sent = IsToken(Token) ? Token : QByteArray();
    const QByteArray &Head = Version == TVersion::ActedOnAtOnce ? MagicVersion1 : Magic;
    return Head + Sent + '\n' + QByteArray::number(Bytes.size()) + '\n' + Bytes;
}

THandoverMessage::TRead THandoverMessage::Parse(QByteArrayView Data, THandoverMessage &Message)
{
    static_assert(sizeof "remote-varnello-client handover 1\n" == sizeof "remote-varnello-client handover 2\n");
    const QByteArrayView Head = Data.first(qMin(Data.size(), Magic.size()));
    TVersion Version;
    if (Magic.startsWith(Head))
        Version = TVersion::AwaitsTaken;
    else if (MagicVersion1.startsWith(Head))
        Version = TVersion::ActedOnAtOnce;
    else
        return TRead::Malformed;
    const qsizetype TokenEnd = Data.indexOf('\n', Magic.size());
    const qsizetype LengthEnd = TokenEnd < 0 ? -1 : Data.indexOf('\n', TokenEnd + 1);
    // Whether the header came whole or in parts, a long one is no handover.
    if (LengthEnd < 0)
        return Data.size() < MaxHeaderSize ? TRead::Incomplete : TRead::Malformed;
    if (LengthEnd >= MaxHeaderSize)
        return TRead::Malformed;
    bool Number = false;
    const QByteArray LengthText = Data.sliced(TokenEnd + 1, LengthEnd - TokenEnd - 1).toByteArray();
    const qsizetype Length = LengthText.toLongLong(&Number);
    if (!Number || Length < 0 || Length > MaxUrlSize || LengthText.startsWith('+'))
        return TRead::Malformed;
    const qsizetype Expected = LengthEnd + 1 + Length;
    if (Data.size() < Expected)
        return TRead::Incomplete;
    if (Data.size() > Expected)
        return TRead::Malformed;
    Message.Version = Version;
    const QByteArrayView Token = Data.sliced(Magic.size(), TokenEnd - Magic.size());
    Message.Token = IsToken(Token) ? Token.toByteArray() : QByteArray();
    // Bytes that are not UTF-8 are kept, for the window to refuse by name.
    Message.Url = ByteText::FromBytes(Data.sliced(LengthEnd + 1));
    return TRead::Complete;
}

THandoverMessage::TRead ReadHandoverWord(QByteArrayView Data, QByteArrayView Word)
{
    const QByteArrayView Head = Data.first(qMin(Data.size(), Word.size()));
    if (!Word.startsWith(Head))
        return THandoverMessage::TRead::Malformed;
    return Head.size() < Word.size() ? THandoverMessage::TRead::Incomplete : THandoverMessage::TRead::Complete;
}
