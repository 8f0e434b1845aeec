#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

// Characters that text from outside (a reply, a pasted line, a host name)
// must not bring along as they are: one place, so that the window, the
// transport and the sender for scripts agree on them.
namespace TextSafety {

// CR, LF, VT, FF, NEL and the Unicode line and paragraph separators.
bool IsLineBreak(char32_t Code);

// Characters that draw nothing of their own but change how the rest shows: the
// control characters (C0, DEL and C1; U+009B starts an escape sequence in some
// terminals), the line and paragraph separators, and the bidirectional
// controls (U+202A to U+202E, U+2066 to U+2069), which can make text read
// backwards.
bool IsHiddenControl(char32_t Code);

// Text for a one-line label: one line whatever came in. Control characters a
// terminal would act on show as their pictures (U+2400 to U+241F, U+2421 for
// DEL), so every byte stays visible; the other hidden controls, which would
// break the line or reorder the text around them, show as U+FFFD.
QString OneVisibleLine(const QString &Text);

// Bytes for one line of a terminal's output: bytes below 0x20, 0x7F and "\"
// are written as \n, \r, \t, \\ or \xhh, and so, byte by byte, are the UTF-8
// of the other hidden controls and every byte that is not part of valid UTF-8,
// so that the bytes can neither break the line, send the terminal a control
// sequence nor read backwards. Every other character passes as it is.
QByteArray EscapeBytes(QByteArrayView Bytes);

} // namespace TextSafety
