#include "SystemErrors.h"

#include "Language.h"

#include <QFile>
#include <QHash>
#include <QMutex>
#include <QStringDecoder>

#include <clocale>
#include <cstring>
#include <libintl.h>
#include <locale.h>
#include <optional>

namespace L10n {
namespace {

// A catalogue larger than this is no catalogue of the C library.
constexpr qint64 MaxCatalogueSize = 16 * 1024 * 1024;

// One catalogue of compiled messages, read whole: English text to translation,
// each decoded from the catalogue's character set.
using TTexts = QHash<QByteArray, QString>;

quint32 Word(const QByteArray &Bytes, qint64 Offset, bool BigEndian)
{
    const auto *Data = reinterpret_cast<const uchar *>(Bytes.constData() + Offset);
    if (BigEndian)
        return quint32(Data[0]) << 24 | quint32(Data[1]) << 16 | quint32(Data[2]) << 8 | quint32(Data[3]);
    return quint32(Data[3]) << 24 | quint32(Data[2]) << 16 | quint32(Data[1]) << 8 | quint32(Data[0]);
}

// The string a table entry points at, up to its first NUL (a plural's
// other forms follow it); nothing when it lies outside the file.
std::optional<QByteArray> Entry(const QByteArray &Bytes, quint32 Table, quint32 Index, bool BigEndian)
{
    const qint64 At = qint64(Table) + qint64(Index) * 8;
    if (At + 8 > Bytes.size())
        return std::nullopt;
    const qint64 Length = Word(Bytes, At, BigEndian);
    const qint64 Offset = Word(Bytes, At + 4, BigEndian);
    if (Offset + Length > Bytes.size())
        return std::nullopt;
    const QByteArray Whole = Bytes.mid(Offset, Length);
    const qsizetype End = Whole.indexOf('\0');
    return End < 0 ? Whole : Whole.left(End);
}

QString CharsetOf(const QByteArray &Header)
{
    for (const QByteArray &Line : Header.split('\n')) {
        const qsizetype At = Line.indexOf("charset=");
        if (Line.startsWith("Content-Type:") && At >= 0)
            return QString::fromLatin1(Line.mid(At + 8).trimmed());
    }
    return QStringLiteral("UTF-8");
}

TTexts ReadCatalogue(const QString &Path)
{
    QFile File(Path);
    if (!File.open(QIODevice::ReadOnly) || File.size() > MaxCatalogueSize)
        return {};
    const QByteArray Bytes = File.read(MaxCatalogueSize);
    if (Bytes.size() < 28)
        return {};
    bool BigEndian = false;
    if (Word(Bytes, 0, false) != 0x950412deU) {
        if (Word(Bytes, 0, true) != 0x950412deU)
            return {};
        BigEndian = true;
    }
    const quint32 Count = Word(Bytes, 8, BigEndian);
    const quint32 Originals = Word(Bytes, 12, BigEndian);
    const quint32 Translations = Word(Bytes, 16, BigEndian);
    QHash<QByteArray, QByteArray> Raw;
    QByteArray Header;
    for (quint32 Index = 0; Index < Count; ++Index) {
        const std::optional<QByteArray> English = Entry(Bytes, Originals, Index, BigEndian);
        const std::optional<QByteArray> Translated = Entry(Bytes, Translations, Index, BigEndian);
        if (!English || !Translated)
            return {};
        if (English->isEmpty())
            Header = *Translated;
        else if (!Translated->isEmpty())
            Raw.insert(*English, *Translated);
    }
    QStringDecoder Decode(qPrintable(CharsetOf(Header)));
    if (!Decode.isValid())
        return {};
    TTexts Texts;
    for (auto Text = Raw.cbegin(); Text != Raw.cend(); ++Text) {
        const QString Decoded = Decode.decode(Text.value());
        if (!Decode.hasError())
            Texts.insert(Text.key(), Decoded);
        Decode.resetState();
    }
    return Texts;
}

// The C library's catalogue for Language, read once: "pt_BR" is looked for as
// itself, then as "pt".
const TTexts &Catalogue(const QString &Language)
{
    static QMutex Lock;
    static QHash<QString, TTexts> Read;
    const QMutexLocker Guard(&Lock);
    const auto Found = Read.constFind(Language);
    if (Found != Read.cend())
        return *Found;
    // Where the C library itself looks for its catalogues.
    const char *Folder = ::bindtextdomain("libc", nullptr);
    TTexts Texts;
    if (Folder) {
        for (const QString &Name : {Language, Language.section(u'_', 0, 0)}) {
            Texts = ReadCatalogue(QFile::decodeName(Folder) + u'/' + Name + QStringLiteral("/LC_MESSAGES/libc.mo"));
            if (!Texts.isEmpty())
                break;
        }
    }
    return *Read.insert(Language, Texts);
}

// The C locale, which gives the C library's texts untranslated whatever the
// process's locale and LANGUAGE say.
locale_t CLocale()
{
    static const locale_t Locale = ::newlocale(LC_ALL_MASK, "C", locale_t(nullptr));
    return Locale;
}

} // namespace

QString SystemCatalogueText(const QByteArray &English, const QString &Language)
{
    if (Language == SourceLanguage || Language.isEmpty())
        return QString::fromUtf8(English);
    return Catalogue(Language).value(English, QString::fromUtf8(English));
}

QString SystemErrorText(int Errno, const QString &Language)
{
    const QByteArray English = CLocale() ? QByteArray(::strerror_l(Errno, CLocale()))
                                         : QByteArray("Unknown error ") + QByteArray::number(Errno);
    // The C library words a number it has no text for as this prefix and the number.
    const QByteArray Unknown = "Unknown error ";
    if (English.startsWith(Unknown)) {
        const QByteArray Number = English.mid(Unknown.size());
        return SystemCatalogueText(Unknown, Language) + QString::fromLatin1(Number);
    }
    return SystemCatalogueText(English, Language);
}

QString SystemErrorText(int Errno)
{
    return SystemErrorText(Errno, CurrentLanguage());
}

} // namespace L10n
