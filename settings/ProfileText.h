#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

// The lines of a profile (INI) file, parsed and edited in memory: "[Section]"
// lines, then one "Key=Value" line each. Section and key names match whatever
// their case. Lines end at LF, CRLF or a lone CR, and a leading UTF-8
// byte-order mark is set aside; both come back unchanged when the text is
// written out, so an edit changes only its own line. The text is UTF-8.
//
// A key that occurs more than once in a section (in one or in several sections
// of the same name) counts by its last occurrence: that is the one read and
// the one an edit replaces. Earlier versions appended a section to files whose
// first one they could not see, so the newer values are the later ones.
//
// Nothing here touches a file: TProfileFile reads and writes the disk.
class TProfileText
{
public:
    static TProfileText Parse(const QByteArray &Bytes);
    QByteArray Serialize() const;

    // The raw value of the key (everything after "="), or false when missing.
    bool Find(const QString &Section, const QString &Key, QByteArray &Raw) const;
    // Find for several keys of one section at once, in one pass over the
    // text: Raw[i] is set, and Found[i] true, for each Keys[i] there is.
    void FindEach(
        const QString &Section, const QString *const Keys[], qsizetype Count, QByteArray Raw[], bool Found[]) const;
    // Replaces the key's value, or adds the key (and its section) when missing.
    // Encoded must hold no line break.
    void Set(const QString &Section, const QString &Key, const QByteArray &Encoded);

    // A value is taken raw, the way people write them by hand: trimmed of
    // blanks, then one pair of enclosing double quotes is removed; nothing else
    // is unquoted or unescaped. It is written quoted only where reading would
    // otherwise lose blanks or quotes at its ends.
    static QByteArray EncodeValue(const QString &Value);
    static QString DecodeValue(const QByteArray &Raw);
    // The bytes DecodeValue decodes: Raw trimmed and unquoted, inside Raw.
    static QByteArrayView ValueBytes(const QByteArray &Raw);

    // Whether the bytes are UTF-16 rather than UTF-8: a UTF-16 byte-order mark,
    // or a first line in the pattern UTF-16 gives ASCII text, a NUL byte beside
    // every character. A file of NULs alone, as a crash may leave, is not.
    static bool LooksLikeUtf16(const QByteArray &Bytes);

private:
    // One line: its text from Begin to TextEnd, its line end from there to End.
    struct TSpan
    {
        qsizetype Begin = 0;
        qsizetype TextEnd = 0;
        qsizetype End = 0;
    };
    // What an edit needs to know of the text for one key.
    struct TPlace
    {
        bool KeyFound = false;
        TSpan Key; // the key's last occurrence
        qsizetype KeyNameBegin = 0;
        qsizetype KeyNameSize = 0;
        qsizetype ValueBegin = 0;
        bool SectionFound = false;
        TSpan After;                      // the section's last line with something on it
        TSpan Last;                       // the text's last line
        QByteArrayView FileEnding = "\n"; // the first line end of the text, inside it
    };
    TPlace Locate(const QString &Section, const QString &Key) const;
    QByteArray EndingOf(const TSpan &Line, const TPlace &Place) const;

    QByteArray m_byteOrderMark;
    QByteArray m_body;
};
