#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

// What a later launch sends the window already open for its user and display,
// and the two words of their exchange. These are bytes from another process:
// a handover is taken whole or not at all, so that no part of a URL, and
// nothing after it, reaches the window.
//
// A handover is the line "remote-varnello-client handover 2", the activation
// token on a line of its own, the URL's length in bytes on another, then the
// URL in UTF-8. A URL a launch was given as bytes that are not UTF-8 goes as
// those bytes, and reads back with ByteText's stand-ins for them, so that the
// window refuses it by name instead of taking it altered. The length lets a URL hold any character, line breaks
// included, and the window take it whole. Version 1, from before "taken", is the same but for its number.
struct THandoverMessage
{
    enum class TVersion {
        ActedOnAtOnce = 1, // from a launch before "taken": acted on once read
        AwaitsTaken = 2,   // acted on only once the launch has answered "taken"
    };

    // How far the bytes read so far make a handover.
    enum class TRead {
        Malformed,  // no handover, whatever may follow
        Incomplete, // a handover so far; more bytes are needed
        Complete,   // exactly one handover, nothing after it
    };

    // The longest URL a handover carries. A URL longer than any frame can carry
    // fails when sent anyway.
    static constexpr int MaxUrlSize = 256 * 1024;
    // A header (the first line, the token, the length) is short: this many
    // bytes without the end of the length line are no handover.
    static constexpr int MaxHeaderSize = 1024;
    // An activation token is printable ASCII and short; a launch leaves out
    // any other, and the window passes none other on.
    static constexpr int MaxTokenSize = 512;

    TVersion Version = TVersion::AwaitsTaken;
    QByteArray Token; // the launch's activation token; empty when it had none
    QString Url;      // empty when the launch had none; see ByteText.h

    // The handover's bytes.
    QByteArray Encode() const;

    // Reads the bytes that came so far; Message is set only when they are
    // Complete.
    static TRead Parse(QByteArrayView Data, THandoverMessage &Message);

    friend bool operator==(const THandoverMessage &A, const THandoverMessage &B)
    {
        return A.Version == B.Version && A.Token == B.Token && A.Url == B.Url;
    }
    friend bool operator!=(const THandoverMessage &A, const THandoverMessage &B) { return !(A == B); }
};

// The window's answer to a whole version 2 handover, and the launch's answer
// to that; version 1 gets the first only.
extern const QByteArray HandoverAcknowledgement; // "ok\n"
extern const QByteArray HandoverTaken;           // "taken\n"

// Reads Word at the start of Data; what follows it is not looked at.
THandoverMessage::TRead ReadHandoverWord(QByteArrayView Data, QByteArrayView Word);
