#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

#include <functional>

// The lines of a profile (INI) file, parsed and edited in memory: "[Section]"
// lines, then one "Key=Value" line each. Section and key names match whatever
// their case. Lines end at LF, CRLF or a lone CR, and a leading UTF-8
// byte-order mark is set aside; both come back unchanged when the text is
// written out, so an edit changes only its own line.
//
// A key that occurs more than once in a section (in one or in several sections
// of the same name) counts by its last occurrence: that is the one read and
// the one an edit replaces. Earlier versions appended a section to files whose
// first one they could not see, so the newer values are the later ones.
class TProfileText
{
public:
    static TProfileText Parse(const QByteArray &Bytes);
    QByteArray Serialize() const;

    // The raw value of the key (everything after "="), or false when missing.
    bool Find(const QString &Section, const QString &Key, QByteArray &Raw) const;
    // Replaces the key's value, or adds the key (and its section) when missing.
    // Encoded must hold no line break.
    void Set(const QString &Section, const QString &Key, const QByteArray &Encoded);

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
        TSpan After; // the section's last line with something on it
        TSpan Last; // the text's last line
        QByteArray FileEnding = "\n"; // the first line end of the text
    };
    TPlace Locate(const QString &Section, const QString &Key) const;
    QByteArray EndingOf(const TSpan &Line, const TPlace &Place) const;

    QByteArray m_byteOrderMark;
    QByteArray m_body;
};

// A profile file on disk, read and written the way people write them by hand.
// A value is taken raw: trimmed of blanks, then one pair of enclosing double
// quotes is removed; nothing else is unquoted or unescaped.
//
// Nothing is cached: each call reads the file anew, so several holders of the
// same file never work from stale copies. Only a regular UTF-8 (or ASCII) file
// of at most 16 MiB is used; anything else in its place reads as missing and
// is never written.
class TProfileFile
{
public:
    explicit TProfileFile(const QString &FileName);

    // Why the file in this place cannot be used (not a regular UTF-8 file, or
    // not readable), as a sentence for the user; empty when it can (a missing
    // file can: it is created at the first write).
    QString Unusable() const;

    // The stored value, or Default when the file, section or key is missing or
    // the file cannot be read. Never fails and never blocks.
    QString ReadString(const QString &Section, const QString &Key, const QString &Default) const;
    // Integer conversion of the stored value; Default when missing or not a number.
    int ReadInteger(const QString &Section, const QString &Key, int Default) const;
    bool ReadBool(const QString &Section, const QString &Key, bool Default) const;

    // Stores the value at once, atomically, in a file only its owner can read,
    // under a lock that other writers of the same file respect. A value equal
    // to the one stored leaves the file untouched. Raises "<Key> cannot hold a
    // line break; nothing was written" for a value with a line break, and
    // "Unable to write to <name>" when the file cannot be used or the file
    // system refuses; the file then stays byte for byte as it was. The new file
    // goes beside the file written (a link followed) as ".<name>.new-XXXXXX";
    // ones that writers which died left there are removed first.
    void WriteString(const QString &Section, const QString &Key, const QString &Value);

    // The line a value is written as: quoted only where reading would otherwise
    // lose blanks or quotes at its ends.
    static QByteArray EncodeValue(const QString &Value);
    static QString DecodeValue(const QByteArray &Raw);

    // The steps of a save, so that tests can make any one of them fail.
    enum class TSaveStep { Create, Write, Sync, Close, Rename };
    // Called before each step of every save; a non-zero result fails that step
    // with this errno. An empty function restores normal saving.
    static void SetSaveFault(std::function<int(TSaveStep)> Fault);

private:
    struct TContent;
    TContent Load() const;
    void Save(const QByteArray &Content) const;
    [[noreturn]] void RaiseWriteError() const;

    QString m_fileName;
};

// Makes a write past the file-size limit (ulimit -f) fail with EFBIG, as a full
// disk does, instead of ending the process: by default SIGXFSZ kills it, with
// what the user typed and a new file half written. Both programs call it
// first thing, before any file is opened.
void IgnoreFileSizeSignal();
