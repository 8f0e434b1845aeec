#pragma once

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

} // namespace TextSafety
