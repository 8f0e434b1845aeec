#pragma once

#include <QString>
#include <QStringView>

// Whether a password and a URL can go out exactly as given, asked before any
// connection is made: varnello-send and varnello-browser-host refuse with the
// same words what the message client would send altered, or fail on only
// once it has connected and written the password. No input or output here.
//
// A text is refused when it
//   - holds a NUL, which a service reads as the end of the text;
//   - is not UTF-8: it holds stand-ins for bytes that are not (ByteText.h),
//     or a lone surrogate, which would go out as U+FFFD's bytes;
//   - would make a frame (its length digits and its UTF-8 together) longer
//     than the TMsgClient::MaxFrameSize bytes one write may carry.
//
// TMsgClient itself does not ask this: the window sends what its fields hold
// and reports what the client raises.
namespace SendCheck {

enum class TPart { Password, Url };

// The bytes of Text's frame: at least four length digits, then its UTF-8.
// Text must hold no stand-ins.
qsizetype FrameSize(QStringView Text);

// Why Text cannot go out as the frame of Part, ending "; nothing was sent";
// empty when it can.
QString Refusal(TPart Part, QStringView Text);

// The refusal of a text too long for a frame, whatever it holds: for one of
// which only the start was read.
QString TooLong(TPart Part);

// The first refusal of the password, then of the URL; empty when both can go.
QString Refusal(QStringView Password, QStringView Url);

} // namespace SendCheck
