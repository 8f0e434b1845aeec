// Any bytes as a handover from another process: reading never fails; what
// reads as a handover is written out again as one that reads the same; the
// bytes before its last are read as a handover so far, never dropped, however
// the socket cuts them. And any handover a launch writes reads back as itself.
#include "HandoverMessage.h"

#include <fuzzer/FuzzedDataProvider.h>

#include <cstdlib>

namespace {

using TRead = THandoverMessage::TRead;

void CheckRead(QByteArrayView Bytes, std::size_t Cut)
{
    THandoverMessage Message;
    if (THandoverMessage::Parse(Bytes, Message) != TRead::Complete)
        return;
    THandoverMessage Again;
    if (THandoverMessage::Parse(Message.Encode(), Again) != TRead::Complete || Again != Message)
        std::abort();
    // One cut the fuzzer picks, and the byte before the last.
    THandoverMessage Part;
    if (THandoverMessage::Parse(Bytes.first(qsizetype(Cut % std::size_t(Bytes.size()))), Part) != TRead::Incomplete
        || THandoverMessage::Parse(Bytes.chopped(1), Part) != TRead::Incomplete)
        std::abort();
}

bool IsToken(const QByteArray &Token)
{
    if (Token.size() > THandoverMessage::MaxTokenSize)
        return false;
    for (char Byte : Token) {
        if (Byte < 0x21 || Byte > 0x7e)
            return false;
    }
    return true;
}

void CheckWrite(FuzzedDataProvider &Input)
{
    THandoverMessage Message;
    Message.Version = Input.ConsumeBool() ? THandoverMessage::TVersion::AwaitsTaken
                                          : THandoverMessage::TVersion::ActedOnAtOnce;
    const std::string Token = Input.ConsumeRandomLengthString(THandoverMessage::MaxTokenSize + 8);
    Message.Token = QByteArray(Token.data(), qsizetype(Token.size()));
    const std::string Url = Input.ConsumeRemainingBytesAsString();
    Message.Url = QString::fromUtf8(Url.data(), qsizetype(Url.size()));

    const QByteArray Bytes = Message.Encode();
    THandoverMessage Got;
    const TRead Read = THandoverMessage::Parse(Bytes, Got);
    // A URL longer than the window takes fails as the window drops it.
    if (Message.Url.toUtf8().size() > THandoverMessage::MaxUrlSize) {
        if (Read != TRead::Malformed)
            std::abort();
        return;
    }
    if (!IsToken(Message.Token))
        Message.Token.clear();
    if (Read != TRead::Complete || Got != Message)
        std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *Data, std::size_t Size)
{
    const QByteArrayView Bytes(reinterpret_cast<const char *>(Data), qsizetype(Size));
    CheckRead(Bytes, Size < 2 ? 0 : Data[0] | std::size_t(Data[1]) << 8);
    FuzzedDataProvider Input(Data, Size);
    CheckWrite(Input);
    return 0;
}
