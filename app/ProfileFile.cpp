#include "ProfileFile.h"

#include "Errors.h"
#include "IntConv.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace {

bool IsBlank(char Character)
{
    return Character == ' ' || Character == '\t';
}

QByteArray TrimBlanks(const QByteArray &Bytes)
{
    qsizetype Begin = 0;
    qsizetype End = Bytes.size();
    while (Begin < End && IsBlank(Bytes[Begin]))
        ++Begin;
    while (End > Begin && IsBlank(Bytes[End - 1]))
        --End;
    return Bytes.mid(Begin, End - Begin);
}

// The section a line opens, or a null array for any other line.
QByteArray SectionName(const QByteArray &Line)
{
    const QByteArray Trimmed = TrimBlanks(Line);
    if (!Trimmed.startsWith('['))
        return {};
    const qsizetype Close = Trimmed.indexOf(']');
    if (Close < 0)
        return {};
    const QByteArray Name = TrimBlanks(Trimmed.mid(1, Close - 1));
    return Name.isNull() ? QByteArray("") : Name;
}

bool IsComment(const QByteArray &Trimmed)
{
    return Trimmed.startsWith(';') || Trimmed.startsWith('#');
}

bool SameName(const QByteArray &Raw, const QString &Name)
{
    return QString::fromUtf8(Raw).compare(Name, Qt::CaseInsensitive) == 0;
}

// Splits "Key=Value"; false for a line that is no key line.
bool SplitKeyLine(const QByteArray &Line, QByteArray &Key, QByteArray &Value)
{
    const QByteArray Trimmed = TrimBlanks(Line);
    if (Trimmed.isEmpty() || IsComment(Trimmed) || Trimmed.startsWith('['))
        return false;
    const qsizetype Equals = Line.indexOf('=');
    if (Equals < 0)
        return false;
    Key = TrimBlanks(Line.left(Equals));
    Value = Line.mid(Equals + 1);
    return !Key.isEmpty();
}

} // namespace

TProfileFile::TProfileFile(const QString &FileName)
    : m_fileName(FileName)
{
}

QList<TProfileFile::TLine> TProfileFile::Load() const
{
    QList<TLine> Lines;
    QFile File(m_fileName);
    if (!File.open(QIODevice::ReadOnly))
        return Lines;
    const QByteArray Content = File.readAll();
    qsizetype Start = 0;
    while (Start < Content.size()) {
        qsizetype End = Content.indexOf('\n', Start);
        QByteArray Ending = "\n";
        if (End < 0) {
            End = Content.size();
            Ending.clear();
        }
        QByteArray Text = Content.mid(Start, End - Start);
        // Only a carriage return before a line feed belongs to the line end.
        if (!Ending.isEmpty() && Text.endsWith('\r')) {
            Text.chop(1);
            Ending.prepend('\r');
        }
        Lines.append({Text, Ending});
        Start = End + 1;
    }
    return Lines;
}

QString TProfileFile::ReadString(const QString &Section, const QString &Key, const QString &Default) const
{
    bool InSection = false;
    for (const TLine &Line : Load()) {
        const QByteArray Name = SectionName(Line.Text);
        if (!Name.isNull()) {
            InSection = SameName(Name, Section);
            continue;
        }
        QByteArray LineKey;
        QByteArray Value;
        if (InSection && SplitKeyLine(Line.Text, LineKey, Value) && SameName(LineKey, Key))
            return DecodeValue(Value);
    }
    return Default;
}

int TProfileFile::ReadInteger(const QString &Section, const QString &Key, int Default) const
{
    int Value = Default;
    if (!TryStrToInt(ReadString(Section, Key, QString()), Value))
        return Default;
    return Value;
}

bool TProfileFile::ReadBool(const QString &Section, const QString &Key, bool Default) const
{
    return ReadInteger(Section, Key, Default ? 1 : 0) != 0;
}

QByteArray TProfileFile::EncodeValue(const QString &Value)
{
    const QByteArray Bytes = Value.toLocal8Bit();
    if (!Bytes.isEmpty()
        && (IsBlank(Bytes.front()) || IsBlank(Bytes.back()) || Bytes.front() == '"' || Bytes.back() == '"'))
        return '"' + Bytes + '"';
    return Bytes;
}

QString TProfileFile::DecodeValue(const QByteArray &Raw)
{
    QByteArray Value = TrimBlanks(Raw);
    if (Value.size() >= 2 && Value.startsWith('"') && Value.endsWith('"'))
        Value = Value.mid(1, Value.size() - 2);
    return QString::fromLocal8Bit(Value);
}

void TProfileFile::RaiseWriteError() const
{
    throw Exception(QStringLiteral("Unable to write to %1").arg(QFileInfo(m_fileName).fileName()));
}

void TProfileFile::WriteString(const QString &Section, const QString &Key, const QString &Value)
{
    // A line break would let a value add lines, and keys, of its own.
    if (Value.contains(QLatin1Char('\n')) || Value.contains(QLatin1Char('\r')))
        RaiseWriteError();

    const QFileInfo Info(m_fileName);
    const QFileInfo Folder(Info.absolutePath());
    // A file or folder marked read-only is left alone, even for a user the
    // system would let through.
    if ((Info.exists() && !(Info.permissions() & QFileDevice::WriteOwner))
        || (Folder.exists() && !(Folder.permissions() & QFileDevice::WriteOwner)))
        RaiseWriteError();
    if (Info.exists() && (!Info.isFile() || !Info.isReadable()))
        RaiseWriteError();
    if (!QDir().mkpath(Info.absolutePath()))
        RaiseWriteError();

    QList<TLine> Lines = Load();
    QByteArray Ending = "\n";
    if (!Lines.isEmpty() && !Lines.front().Ending.isEmpty())
        Ending = Lines.front().Ending;
    const QByteArray Encoded = EncodeValue(Value);
    // Gives the last line, which has none, a line end; a carriage return it
    // ends in stays its own, not half of the new line end.
    auto Terminate = [&Ending](TLine &Line) {
        if (Line.Ending.isEmpty())
            Line.Ending = Line.Text.endsWith('\r') ? QByteArray("\r\n") : Ending;
    };

    qsizetype SectionAt = -1;
    qsizetype InsertAt = -1;
    bool Replaced = false;
    for (qsizetype Index = 0; Index < Lines.size() && !Replaced; ++Index) {
        const QByteArray Name = SectionName(Lines[Index].Text);
        if (!Name.isNull()) {
            if (SectionAt >= 0)
                break; // the end of our section
            if (SameName(Name, Section)) {
                SectionAt = Index;
                InsertAt = Index + 1;
            }
            continue;
        }
        if (SectionAt < 0)
            continue;
        QByteArray LineKey;
        QByteArray OldValue;
        if (SplitKeyLine(Lines[Index].Text, LineKey, OldValue) && SameName(LineKey, Key)) {
            Lines[Index].Text = LineKey + '=' + Encoded;
            Replaced = true;
        } else if (!TrimBlanks(Lines[Index].Text).isEmpty()) {
            InsertAt = Index + 1;
        }
    }

    if (!Replaced) {
        if (SectionAt < 0) {
            if (!Lines.isEmpty()) {
                Terminate(Lines.back());
                if (!TrimBlanks(Lines.back().Text).isEmpty())
                    Lines.append({QByteArray(), Ending});
            }
            Lines.append({'[' + Section.toLocal8Bit() + ']', Ending});
            InsertAt = Lines.size();
        }
        if (InsertAt > 0)
            Terminate(Lines[InsertAt - 1]);
        Lines.insert(InsertAt, {Key.toLocal8Bit() + '=' + Encoded, Ending});
    }

    QByteArray Content;
    for (const TLine &Line : Lines)
        Content += Line.Text + Line.Ending;

    QSaveFile File(m_fileName);
    if (!File.open(QIODevice::WriteOnly))
        RaiseWriteError();
    // It may hold a password in the clear.
    File.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    if (File.write(Content) != Content.size() || !File.commit())
        RaiseWriteError();
}
