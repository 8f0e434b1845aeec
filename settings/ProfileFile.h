#pragma once

#include "ProfileText.h"

#include <QByteArray>
#include <QString>

#include <functional>

// A profile file on disk, read and written the way people write them by hand:
// its text, values included, follows the rules of TProfileText (ProfileText.h);
// this class is the disk: which files it takes, the lock, the atomic save.
//
// Not QSettings: it splits a value with commas into a list (a stored "a,b"
// reads back as no text), tells keys and sections apart by case, escapes on
// write and unescapes on read (a backslash or a leading "@" doubled, a value
// with a comma quoted), and rewrites the whole file without its comments. Not
// QSaveFile: its commit() ignores a failed sync and renames all the same, and
// it gives the new file the old one's permissions, where this file, holding a
// password, is made its owner's alone at every write.
//
// Nothing is cached: each call reads the file anew, so several holders of the
// same file never work from stale copies. Only a regular UTF-8 (or ASCII) file
// of at most 16 MiB is used, and only one that nobody but its user (or root)
// can change: the file read, its links followed, must be this user's or
// root's, with no other user allowed to write to it, and so must the folder
// that holds it and the folder that holds the link to it, unless that folder
// is sticky (as /tmp is), where others may add files but not replace this
// one. A group counts as others unless it is the user's own group and no
// access list names another user or group. Anything else in its place reads
// as missing and is never written; the folder's rule holds for a missing file
// too, since the first write would put the password there.
class TProfileFile
{
public:
    explicit TProfileFile(const QString &FileName);

    // Why the file in this place cannot be used (not a regular UTF-8 file, not
    // readable, or open to other users), as a sentence for the user with the
    // advice that fits; empty when it can (a missing file can: it is created
    // at the first write).
    QString Unusable() const;

    // The whole file in one read: its text (empty when missing or unusable)
    // and why it cannot be used. For a caller that needs several values.
    struct TReading
    {
        QString Unusable;
        TProfileText Text;
    };
    TReading Read() const;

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

    // The steps of a save, so that tests can make any one of them fail.
    enum class TSaveStep { Create, Write, Sync, Close, Rename };
    // Called before each step of every save; a non-zero result fails that step
    // with this errno. An empty function restores normal saving.
    static void SetSaveFault(std::function<int(TSaveStep)> Fault);

private:
    struct TContent;
    TContent Load() const;
    static QString Unusable(const TContent &Content);
    void Save(const QByteArray &Content) const;
    [[noreturn]] void RaiseWriteError() const;

    // Where a name that is no link leads: the file, its folder and the
    // folder of the name itself, as text and as the system's bytes.
    struct TPaths
    {
        TPaths() = default;
        explicit TPaths(const QString &FileName);
        QByteArray Name;
        QString Target;
        QString Folder;
        QByteArray FolderBytes;
        QString NameFolder;
        QByteArray NameFolderBytes;
    };

    QString m_fileName;
    bool m_relative = false;
    TPaths m_paths; // for an absolute name; a relative one's are found at each read
};

// Makes a write past the file-size limit (ulimit -f) fail with EFBIG, as a full
// disk does, instead of ending the process: by default SIGXFSZ kills it, with
// what the user typed and a new file half written. Both programs call it
// first thing, before any file is opened.
void IgnoreFileSizeSignal();
