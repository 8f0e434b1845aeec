#pragma once

#include <QByteArray>
#include <QString>

// The C library's descriptions of errno values in the language the program
// speaks, whatever the process's locale: the English text is the C locale's,
// and a translation is the one the C library's own catalogue (libc.mo) holds
// for that text, so that it reads exactly as the system's does. Where the
// catalogue is missing or lacks the text, the English text is given.
namespace L10n {

// In the language spoken now (CurrentLanguage()).
QString SystemErrorText(int Errno);
// In Language ("en", "de", "pt_BR", ...).
QString SystemErrorText(int Errno, const QString &Language);

// The C library catalogue's translation of one of the C library's English
// texts into Language, or English itself where it has none.
QString SystemCatalogueText(const QByteArray &English, const QString &Language);

} // namespace L10n
