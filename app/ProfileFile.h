#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

// A profile (INI) file read and written the way people write them by hand:
// "[Section]" lines, then one "Key=Value" line each. Section and key names match
// whatever their case. A value is taken raw: trimmed of blanks, then one pair
// of enclosing double quotes is removed; nothing else is unquoted or unescaped.
// A write changes only its own line and leaves every other byte as it was.
//
// Nothing is cached: each call reads the file anew, so several holders of the
// same file never work from stale copies.
class TProfileFile
{
public:
    explicit TProfileFile(const QString &FileName);

    QString FileName() const { return m_fileName; }

    // The stored value, or Default when the file, section or key is missing or
    // the file cannot be read. Never fails.
    QString ReadString(const QString &Section, const QString &Key, const QString &Default) const;
    // Integer conversion of the stored value; Default when missing or not a number.
    int ReadInteger(const QString &Section, const QString &Key, int Default) const;
    bool ReadBool(const QString &Section, const QString &Key, bool Default) const;

    // Stores the value at once, atomically, in a file only its owner can read.
    // Raises "Unable to write to <name>" when the value holds a line break or the
    // file system refuses; the file then stays as it was.
    void WriteString(const QString &Section, const QString &Key, const QString &Value);

    // The line a value is written as: quoted only where reading would otherwise
    // lose blanks or quotes at its ends.
    static QByteArray EncodeValue(const QString &Value);
    static QString DecodeValue(const QByteArray &Raw);

private:
    struct TLine
    {
        QByteArray Text; // without its line end
        QByteArray Ending;
    };

    QList<TLine> Load() const;
    [[noreturn]] void RaiseWriteError() const;

    QString m_fileName;
};
