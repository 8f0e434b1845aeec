/*
 * Splits input arriving in pieces into LF-ended lines capped at a byte limit, and picks the URL
 * out of a line; Feed replaces the piece, and Next drains it, carrying a partial line across
 * pieces until an LF or End completes it.
 */
#include "InputLines.h"

#include <algorithm>
#include <utility>

namespace SendCommand {

void TLineSplitter::Feed(QByteArrayView Piece)
{
    // Into the room the last piece had: no allocation per read.
    m_piece.resize(0);
    m_piece.append(Piece);
    m_position = 0;
}

std::optional<TLine> TLineSplitter::Next()
{
    while (m_position < m_piece.size()) {
        m_lineStarted = true;
        const qsizetype NewLine = m_piece.indexOf('\n', m_position);
        const qsizetype End = NewLine < 0 ? m_piece.size() : NewLine;
        // Bytes of the limit still free: with a limit of 4, Text "ab" and piece "cdef\n", Take is
        // 2, Text becomes "abcd" and Cut is set, yet the position still moves past the skipped
        // "ef".
        const qsizetype Room = m_maxBytes - m_line.Text.size();
        const qsizetype Take = std::min(End - m_position, Room);
        m_line.Text.append(m_piece.constData() + m_position, Take);
        if (End - m_position > Room)
            m_line.Cut = true;
        m_position = End;
        if (NewLine >= 0) {
            ++m_position;
            m_lineStarted = false;
            return std::exchange(m_line, TLine());
        }
    }
    // Without m_lineStarted, input that ends just after an LF would yield one extra empty line
    // here.
    if (m_ended && m_lineStarted) {
        m_lineStarted = false;
        return std::exchange(m_line, TLine());
    }
    return std::nullopt;
}

std::optional<TLine> UrlOfLine(TLine Line)
{
    if (Line.Cut)
        return Line;
    if (Line.Text.endsWith('\r'))
        Line.Text.chop(1);
    const bool OnlyBlanks = std::all_of(
        Line.Text.cbegin(), Line.Text.cend(), [](char Byte) { return Byte == ' ' || Byte == '\t'; });
    if (OnlyBlanks)
        return std::nullopt;
    return Line;
}

} // namespace SendCommand
