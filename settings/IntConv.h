#pragma once

#include <QString>

// Converts text to a signed 32-bit integer: blanks at the start are skipped;
// then either an optional sign with decimal digits in the signed 32-bit range,
// or one of "$", "x", "X", "0x", "0X" with hexadecimal digits that fit in 32 bits
// (taken as signed). Nothing may follow; the empty text does not convert.
//
// Not QString::toInt: it takes neither "$" nor a bare "x" before hexadecimal
// digits, reads a leading 0 as octal when it guesses the base ("010" is 8,
// here 10), and accepts blanks after the number, which here make it no number.
bool TryStrToInt(const QString &Text, int &Value);

// As TryStrToInt, raising EConvertError ("'<text>' is not a valid integer value").
int StrToInt(const QString &Text);
