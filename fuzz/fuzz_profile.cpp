// Any bytes as a settings file: reading never fails, parsing and writing out
// again gives the same bytes, a write changes only its own line, which then
// reads back exactly, and a write that fails leaves every byte as it was.
#include "Errors.h"
#include "ProfileFile.h"
#include "ProfileText.h"

#include <QFile>
#include <QTemporaryDir>

#include <fuzzer/FuzzedDataProvider.h>

#include <cstdlib>
#include <vector>

namespace {

// The file's lines with something on them, line ends (LF, CRLF, lone CR) and
// a leading byte-order mark taken off.
QList<QByteArray> Lines(QByteArray Content)
{
    if (Content.startsWith("\xef\xbb\xbf"))
        Content.remove(0, 3);
    Content.replace("\r\n", "\n");
    Content.replace('\r', '\n');
    QList<QByteArray> Result;
    for (const QByteArray &Line : Content.split('\n')) {
        if (!Line.trimmed().isEmpty())
            Result.append(Line);
    }
    return Result;
}

qsizetype CommonSubsequence(const QList<QByteArray> &A, const QList<QByteArray> &B)
{
    std::vector<qsizetype> Row(B.size() + 1, 0), Next(B.size() + 1, 0);
    for (qsizetype I = A.size() - 1; I >= 0; --I) {
        for (qsizetype J = B.size() - 1; J >= 0; --J)
            Next[J] = A[I] == B[J] ? Row[J + 1] + 1 : std::max(Row[J], Next[J + 1]);
        std::swap(Row, Next);
    }
    return Row[0];
}

QByteArray ReadAll(const QString &Name)
{
    QFile File(Name);
    return File.open(QIODevice::ReadOnly) ? File.readAll() : QByteArray();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *Data, std::size_t Size)
{
    static QTemporaryDir Folder;
    const QString Name = Folder.filePath(QStringLiteral("Varnello.ini"));

    FuzzedDataProvider Input(Data, Size);
    static const QString Sections[] = {QStringLiteral("Client"), QStringLiteral("client"), QStringLiteral("Other")};
    static const QString Keys[] = {
        QStringLiteral("Host"), QStringLiteral("PORT"), QStringLiteral("SavePass"), QStringLiteral("Password")};
    const QString Section = Sections[Input.ConsumeIntegralInRange<int>(0, 2)];
    const QString Key = Keys[Input.ConsumeIntegralInRange<int>(0, 3)];
    const std::string ValueBytes = Input.ConsumeRandomLengthString(200);
    const QString Value = QString::fromUtf8(ValueBytes.data(), static_cast<qsizetype>(ValueBytes.size()));
    const std::string Rest = Input.ConsumeRemainingBytesAsString();
    const QByteArray Before(Rest.data(), static_cast<qsizetype>(Rest.size()));

    {
        QFile File(Name);
        if (!File.open(QIODevice::WriteOnly | QIODevice::Truncate))
            std::abort();
        File.write(Before);
    }
    if (TProfileText::Parse(Before).Serialize() != Before)
        std::abort();

    TProfileFile Profile(Name);
    for (const QString &Each : Keys)
        Profile.ReadString(Section, Each, QStringLiteral("default"));
    Profile.ReadBool(Section, QStringLiteral("SavePass"), false);

    const bool HasLineBreak = Value.contains(u'\n') || Value.contains(u'\r');
    const bool Usable = Profile.Unusable().isEmpty();
    try {
        Profile.WriteString(Section, Key, Value);
        if (HasLineBreak || !Usable)
            std::abort(); // a line break never reaches the file, nor a write a file we cannot use
    } catch (const Exception &) {
        // Only these are refused, and nothing of the file is lost.
        if ((!HasLineBreak && Usable) || ReadAll(Name) != Before)
            std::abort();
        return 0;
    }

    if (Profile.ReadString(Section, Key, QStringLiteral("missing")) != Value)
        std::abort();
    // Every other line stays: at most one old line is replaced, and at most the
    // key line and its section's header are added.
    const QList<QByteArray> Old = Lines(Before);
    const QList<QByteArray> New = Lines(ReadAll(Name));
    const qsizetype Common = CommonSubsequence(Old, New);
    if (Common < Old.size() - 1 || New.size() - Common > 2)
        std::abort();
    return 0;
}
