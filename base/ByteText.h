#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringView>

// Bytes from outside (an argument, a handover, a stored value) carried as text
// without losing any of them. Valid UTF-8 becomes its characters; every byte
// that is not part of valid UTF-8 becomes the lone low surrogate U+DC80 to
// U+DCFF that stands for it, which no valid UTF-8 ever decodes to. So a
// message or a field can hold such a value, a check can tell that it is not
// text, and the line or box that shows it can give back each byte as it came.
namespace ByteText {

// The text of Bytes, each byte that is not part of valid UTF-8 kept as its
// stand-in.
QString FromBytes(QByteArrayView Bytes);

// The bytes FromBytes read Text from: each stand-in gives back its byte, every
// other character its UTF-8 (a lone surrogate that stands for no byte as
// QString::toUtf8 gives it).
QByteArray ToBytes(QStringView Text);

// Whether Text holds a stand-in, that is, came from bytes that are not UTF-8.
bool HoldsStandIns(QStringView Text);

} // namespace ByteText
