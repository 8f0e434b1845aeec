#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringList>

#include <cstdint>

// What a web browser and its native messaging host say to each other, as bytes
// and texts only: no input or output happens here, so that every way a
// request can be wrong is tried in a table and by a fuzzer.
//
// Each message is a 32-bit length in the machine's byte order, then that many
// bytes of UTF-8 JSON. The browser asks {"url": "...", "lang": "pt-BR"}, where
// "lang" is the browser's own language and may be missing; the host answers
// {"reply": "..."}, {"error": "..."}, or {"error": "...", "maybeReceived": true}
// when the link went out and then the exchange failed, so that the user knows
// the service may have it and does not simply send it again.
namespace NativeMessage {

constexpr qsizetype HeaderSize = 4;
// Far more than any link, and small enough that a length the browser never
// meant (a stray write, a corrupted stream) cannot make the host hold gigabytes.
constexpr std::uint32_t MaxRequestSize = 1024 * 1024;
// Answers are short; a longer text (a settings file's long path in a message,
// say) is cut here so that no answer comes near the browsers' 1 MB limit.
constexpr qsizetype MaxAnswerText = 4096;

// Where the bytes read so far stand: the first message is whole, not yet
// whole, or announces a length that is refused.
struct TFrame
{
    enum TState { Incomplete, Complete, TooLong };
    TState State = Incomplete;
    std::uint32_t Length = 0; // known once the header is whole
    QByteArrayView Payload;   // Complete: the message's bytes, inside the buffer given
    qsizetype Consumed = 0;   // Complete: header and payload
};
TFrame ReadFrame(QByteArrayView Buffer);

// The link a request asks to send, or why the request is refused.
struct TRequest
{
    QString Url;
    QString Error; // empty when Url is to be sent
};
TRequest ParseRequest(QByteArrayView Payload);

// Why the link must not be sent, or empty when it may: only http, https, ftp
// and magnet links reach the service; local files, scripts, inline data and
// the browser's own pages never leave the browser.
QString LinkRefusal(const QString &Url);

// The language tag a request names in "lang" ("de", "pt-BR", "zh-Hans-CN"), or
// empty when the payload is no JSON object of UTF-8, has no "lang" text, or
// names no tag: a language that cannot be read is no reason to refuse a link.
QString RequestLanguage(QByteArrayView Payload);

// The language of the host's to answer Tag in: English, one of Available
// ("de", "pt_BR"), or empty when the host has none of Tag's, so that it keeps
// the one the user's environment gave it.
QString AnswerLanguage(const QString &Tag, const QStringList &Available);

// A whole answer, header included. Text goes into JSON as it is; the caller
// makes it plain (StandardStreams::Escape) first.
QByteArray EncodeReply(const QString &Text);
QByteArray EncodeError(const QString &Text);
// An error after the link went out: the service may have received it.
QByteArray EncodeMaybeReceived(const QString &Text);

// The errors of a stream that cannot go on: after these nothing more is read.
QString TooLongText(std::uint32_t Length);
// Unfinished: what the input held of a message when it ended.
QString CutShortText(QByteArrayView Unfinished);

} // namespace NativeMessage
