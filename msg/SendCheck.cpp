/*
 * Decides, before anything is sent, whether a password and a URL would go out unchanged; if not,
 * it returns the message shown to the user. Refusal checks for a NUL first, then for text that is
 * not UTF-8, then for the frame size FrameSize computes. A text with several faults therefore gets
 * only the first fault's message.
 */
#include "SendCheck.h"

#include "ByteText.h"
#include "MsgClient.h"

#include <QCoreApplication>

namespace SendCheck {

// Counts UTF-8 bytes per UTF-16 unit, then the decimal digits of that count, never fewer than
// four. For example, "é" is 2 bytes and 1 digit, giving 4 + 2 = 6; 12345 bytes take 5 digits,
// giving 12350.
qsizetype FrameSize(QStringView Text)
{
    qsizetype Bytes = 0;
    for (const QChar Character : Text) {
        const char16_t Code = Character.unicode();
        // A surrogate pair is four bytes, two for each half.
        Bytes += Code < 0x80 ? 1 : Code < 0x800 ? 2 : Character.isSurrogate() ? 2 : 3;
    }
    qsizetype Digits = 1;
    for (qsizetype Left = Bytes / 10; Left > 0; Left /= 10)
        ++Digits;
    return qMax<qsizetype>(Digits, 4) + Bytes;
}

QString Refusal(TPart Part, QStringView Text)
{
    const bool Password = Part == TPart::Password;
    if (Text.contains(QChar::Null))
        return Password
            ? QCoreApplication::translate("SendCheck", "Password cannot hold a NUL character; nothing was sent")
            : QCoreApplication::translate("SendCheck", "URL cannot hold a NUL character; nothing was sent");
    if (ByteText::HoldsStandIns(Text) || !Text.isValidUtf16())
        return Password ? QCoreApplication::translate(
                   "SendCheck", "Password is not UTF-8 text, so it cannot be sent as it is; nothing was sent")
                        : QCoreApplication::translate(
                            "SendCheck", "URL is not UTF-8 text, so it cannot be sent as it is; nothing was sent");
    // Each character is at least one byte: a longer text is not counted.
    if (Text.size() <= TMsgClient::MaxFrameSize && FrameSize(Text) <= TMsgClient::MaxFrameSize)
        return QString();
    return TooLong(Part);
}

QString TooLong(TPart Part)
{
    //: %1 is the most one write may carry (65535); a frame is the text's
    //: length in digits, then its bytes.
    return (Part == TPart::Password ? QCoreApplication::translate("SendCheck",
                "Password is too long: its frame would take more than the %1 bytes one write may carry; "
                "nothing was sent")
                                    : QCoreApplication::translate("SendCheck",
                                        "URL is too long: its frame would take more than the %1 bytes one write "
                                        "may carry; nothing was sent"))
        .arg(TMsgClient::MaxFrameSize);
}

QString Refusal(QStringView Password, QStringView Url)
{
    // The URL is judged only when the password passes, so a refusal always names the password
    // first.
    QString Why = Refusal(TPart::Password, Password);
    if (Why.isEmpty())
        Why = Refusal(TPart::Url, Url);
    return Why;
}

} // namespace SendCheck
