#pragma once

#include "MsgClient.h"

#include <QByteArray>
#include <QByteArrayView>

#include <optional>

// The URLs in what standard input brings, one a line.
namespace SendCommand {

// A longer input line could not be sent in any frame: only this much of it is kept.
constexpr qsizetype MaxLineBytes = TMsgClient::MaxFrameSize;

struct TLine
{
    QByteArray Text;
    bool Cut = false; // longer than the limit: only its start is in Text, its rest was skipped
};

// Splits input into lines as it comes in pieces, so that a script can go on
// feeding URLs while the first ones are sent. Lines end at LF; a last line
// without one counts once the input has ended. Memory stays bounded whatever
// the input: a line is kept up to MaxBytes.
class TLineSplitter
{
public:
    explicit TLineSplitter(qsizetype MaxBytes = MaxLineBytes)
        : m_maxBytes(MaxBytes)
    {
    }

    // The next piece of input; call it only when Next has nothing.
    void Feed(QByteArrayView Piece);
    // No more input comes.
    void End() { m_ended = true; }

    // The next line without its LF, or nothing until more input is fed (or,
    // after End, when every line has been taken).
    std::optional<TLine> Next();

private:
    qsizetype m_maxBytes;
    QByteArray m_piece;
    qsizetype m_position = 0;
    TLine m_line;
    bool m_lineStarted = false;
    bool m_ended = false;
};

// The URL a line holds, or nothing for a line that holds none (empty, or
// spaces and tabs alone). One CR before the LF goes; blanks around a URL are
// part of it. A cut line is kept as it is, so that it is reported.
std::optional<TLine> UrlOfLine(TLine Line);

} // namespace SendCommand
