#include "ProfileText.h"

#include <QByteArrayView>
#include <QStringDecoder>
#include <QStringEncoder>

#include <algorithm>

namespace {

const QByteArray Utf8ByteOrderMark = "\xef\xbb\xbf";

// Stateless, so that half a surrogate pair is written as U+FFFD wherever it
// stands, as values always were; toUtf8 would write a question mark.
QByteArray Utf8(const QString &Text)
{
    QStringEncoder Encoder(QStringEncoder::Utf8, QStringEncoder::Flag::Stateless);
    return Encoder.encode(Text);
}

bool IsBlank(char Character)
{
    return Character == ' ' || Character == '\t';
}

QByteArrayView TrimBlanks(QByteArrayView Bytes)
{
    qsizetype Begin = 0;
    qsizetype End = Bytes.size();
    while (Begin < End && IsBlank(Bytes[Begin]))
        ++Begin;
    while (End > Begin && IsBlank(Bytes[End - 1]))
        --End;
    return Bytes.sliced(Begin, End - Begin);
}

// The section a line opens, or a null view for any other line.
QByteArrayView SectionName(QByteArrayView Line)
{
    const QByteArrayView Trimmed = TrimBlanks(Line);
    if (!Trimmed.startsWith('['))
        return {};
    const qsizetype Close = Trimmed.indexOf(']');
    if (Close < 0)
        return {};
    const QByteArrayView Name = TrimBlanks(Trimmed.sliced(1, Close - 1));
    // An empty name "[]" is still a section line.
    return Name.isEmpty() ? QByteArrayView("", 0) : Name;
}

bool IsComment(QByteArrayView Trimmed)
{
    return Trimmed.startsWith(';') || Trimmed.startsWith('#');
}

char AsciiLower(char16_t Unit)
{
    return char(Unit >= u'A' && Unit <= u'Z' ? Unit + (u'a' - u'A') : Unit);
}

bool SameName(QByteArrayView Raw, const QString &Name)
{
    // ASCII against ASCII, as nearly every name is, is compared in place:
    // for those, folding A-Z is all that case-insensitive matching does.
    // Anything else takes the whole Unicode folding.
    if (Raw.size() == Name.size()) {
        bool Ascii = true;
        bool Same = true;
        for (qsizetype At = 0; At < Raw.size() && Ascii; ++At) {
            const char16_t Mine = Name[At].unicode();
            const auto Theirs = static_cast<unsigned char>(Raw[At]);
            Ascii = Mine < 0x80 && Theirs < 0x80;
            Same = Same && AsciiLower(Mine) == AsciiLower(Theirs);
        }
        if (Ascii)
            return Same;
    } else {
        if (std::all_of(Raw.begin(), Raw.end(), [](char Each) { return static_cast<unsigned char>(Each) < 0x80; })
            && std::all_of(Name.begin(), Name.end(), [](QChar Each) { return Each.unicode() < 0x80; }))
            return false;
    }
    return QString::fromUtf8(Raw).compare(Name, Qt::CaseInsensitive) == 0;
}

// Splits "Key=Value"; false for a line that is no key line.
bool SplitKeyLine(QByteArrayView Line, QByteArrayView &Key, qsizetype &ValueAt)
{
    const QByteArrayView Trimmed = TrimBlanks(Line);
    if (Trimmed.isEmpty() || IsComment(Trimmed) || Trimmed.startsWith('['))
        return false;
    const qsizetype Equals = Line.indexOf('=');
    if (Equals < 0)
        return false;
    Key = TrimBlanks(Line.first(Equals));
    ValueAt = Equals + 1;
    return !Key.isEmpty();
}

// Calls Visit(Begin, TextEnd, End) for each line: its text runs from Begin to
// TextEnd, its line end (LF, CRLF, a lone CR, or none on the last line) from
// TextEnd to End.
template <typename TVisit>
void ForEachLine(const QByteArray &Bytes, TVisit Visit)
{
    const char *const Data = Bytes.constData();
    const qsizetype Size = Bytes.size();
    qsizetype Begin = 0;
    while (Begin < Size) {
        qsizetype TextEnd = Begin;
        while (TextEnd < Size && Data[TextEnd] != '\n' && Data[TextEnd] != '\r')
            ++TextEnd;
        qsizetype End = TextEnd;
        if (End < Size)
            End += (Data[End] == '\r' && End + 1 < Size && Data[End + 1] == '\n') ? 2 : 1;
        Visit(Begin, TextEnd, End);
        Begin = End;
    }
}

} // namespace

TProfileText TProfileText::Parse(const QByteArray &Bytes)
{
    TProfileText Text;
    if (Bytes.startsWith(Utf8ByteOrderMark)) {
        Text.m_byteOrderMark = Utf8ByteOrderMark;
        Text.m_body = Bytes.mid(Utf8ByteOrderMark.size());
    } else {
        Text.m_body = Bytes;
    }
    return Text;
}

QByteArray TProfileText::Serialize() const
{
    return m_byteOrderMark + m_body;
}

TProfileText::TPlace TProfileText::Locate(const QString &Section, const QString &Key) const
{
    TPlace Place;
    bool FirstEnding = true;
    bool InSection = false;
    ForEachLine(m_body, [&](qsizetype Begin, qsizetype TextEnd, qsizetype End) {
        const TSpan Line{Begin, TextEnd, End};
        const QByteArrayView Text = QByteArrayView(m_body).sliced(Begin, TextEnd - Begin);
        if (FirstEnding && End > TextEnd) {
            FirstEnding = false;
            Place.FileEnding = QByteArrayView(m_body).sliced(TextEnd, End - TextEnd);
        }
        Place.Last = Line;
        const QByteArrayView Name = SectionName(Text);
        if (!Name.isNull()) {
            InSection = SameName(Name, Section);
            if (InSection) {
                Place.SectionFound = true;
                Place.After = Line;
            }
            return;
        }
        if (!InSection)
            return;
        QByteArrayView LineKey;
        qsizetype ValueAt = 0;
        if (SplitKeyLine(Text, LineKey, ValueAt) && SameName(LineKey, Key)) {
            Place.KeyFound = true;
            Place.Key = Line;
            Place.KeyNameBegin = Begin + (LineKey.data() - Text.data());
            Place.KeyNameSize = LineKey.size();
            Place.ValueBegin = Begin + ValueAt;
        }
        if (!TrimBlanks(Text).isEmpty())
            Place.After = Line;
    });
    return Place;
}

// New lines take the end of the line they follow, so that a lone CR before
// them never meets a LF and reads as one CRLF; after a last line without one,
// the text's first line end.
QByteArray TProfileText::EndingOf(const TSpan &Line, const TPlace &Place) const
{
    return Line.End > Line.TextEnd ? m_body.mid(Line.TextEnd, Line.End - Line.TextEnd) : Place.FileEnding.toByteArray();
}

bool TProfileText::Find(const QString &Section, const QString &Key, QByteArray &Raw) const
{
    const QString *const Keys[] = {&Key};
    bool Found = false;
    FindEach(Section, Keys, 1, &Raw, &Found);
    return Found;
}

// The lines as Locate reads them, without what an edit needs to know: a
// reader of several values pays for one pass, not one for each.
void TProfileText::FindEach(
    const QString &Section, const QString *const Keys[], qsizetype Count, QByteArray Raw[], bool Found[]) const
{
    constexpr qsizetype MostKeys = 8;
    Q_ASSERT(Count <= MostKeys);
    QByteArrayView Values[MostKeys];
    bool Seen[MostKeys] = {};
    bool InSection = false;
    ForEachLine(m_body, [&](qsizetype Begin, qsizetype TextEnd, qsizetype) {
        const QByteArrayView Text = QByteArrayView(m_body).sliced(Begin, TextEnd - Begin);
        const QByteArrayView Name = SectionName(Text);
        if (!Name.isNull()) {
            InSection = SameName(Name, Section);
            return;
        }
        QByteArrayView LineKey;
        qsizetype ValueAt = 0;
        if (!InSection || !SplitKeyLine(Text, LineKey, ValueAt))
            return;
        for (qsizetype Each = 0; Each < Count; ++Each) {
            if (SameName(LineKey, *Keys[Each])) {
                Seen[Each] = true;
                Values[Each] = Text.sliced(ValueAt);
            }
        }
    });
    for (qsizetype Each = 0; Each < Count; ++Each) {
        Found[Each] = Seen[Each];
        if (Seen[Each])
            Raw[Each] = Values[Each].toByteArray();
    }
}

void TProfileText::Set(const QString &Section, const QString &Key, const QByteArray &Encoded)
{
    const TPlace Place = Locate(Section, Key);
    if (Place.KeyFound) {
        // The key keeps the spelling it had.
        const QByteArray Line = m_body.mid(Place.KeyNameBegin, Place.KeyNameSize) + '=' + Encoded;
        m_body.replace(Place.Key.Begin, Place.Key.TextEnd - Place.Key.Begin, Line);
        return;
    }
    const QByteArray KeyLine = Utf8(Key) + '=' + Encoded;

    if (Place.SectionFound) {
        // After the last line with something on it in the section's last
        // occurrence: blank lines before the next section stay where they are.
        const QByteArray Ending = EndingOf(Place.After, Place);
        const bool Unended = Place.After.End == Place.After.TextEnd;
        m_body.insert(Place.After.End, (Unended ? Ending : QByteArray()) + KeyLine + Ending);
        return;
    }

    QByteArray Ending = Place.FileEnding.toByteArray();
    if (!m_body.isEmpty()) {
        Ending = EndingOf(Place.Last, Place);
        if (Place.Last.End == Place.Last.TextEnd)
            m_body += Ending;
        const QByteArrayView LastText = QByteArrayView(m_body).sliced(
            Place.Last.Begin, Place.Last.TextEnd - Place.Last.Begin);
        if (!TrimBlanks(LastText).isEmpty())
            m_body += Ending; // a blank line before the new section
    }
    m_body += '[' + Utf8(Section) + ']' + Ending + KeyLine + Ending;
}

QByteArray TProfileText::EncodeValue(const QString &Value)
{
    const QByteArray Bytes = Utf8(Value);
    if (!Bytes.isEmpty()
        && (IsBlank(Bytes.front()) || IsBlank(Bytes.back()) || Bytes.front() == '"' || Bytes.back() == '"'))
        return '"' + Bytes + '"';
    return Bytes;
}

QByteArrayView TProfileText::ValueBytes(const QByteArray &Raw)
{
    QByteArrayView Value = TrimBlanks(Raw);
    if (Value.size() >= 2 && Value.startsWith('"') && Value.endsWith('"'))
        Value = Value.sliced(1, Value.size() - 2);
    return Value;
}

QString TProfileText::DecodeValue(const QByteArray &Raw)
{
    const QByteArrayView Value = ValueBytes(Raw);
    // A value that begins with U+FEFF keeps it: only the file's own mark, at
    // its very start, is no part of what it holds.
    QStringDecoder Decoder(
        QStringDecoder::Utf8, QStringDecoder::Flag::Stateless | QStringDecoder::Flag::ConvertInitialBom);
    return Decoder.decode(Value);
}

bool TProfileText::LooksLikeUtf16(const QByteArray &Bytes)
{
    if (Bytes.startsWith("\xff\xfe") || Bytes.startsWith("\xfe\xff"))
        return true;
    qsizetype LineEnd = Bytes.indexOf('\n');
    if (LineEnd < 0)
        LineEnd = Bytes.size();
    const qsizetype Pairs = qMin<qsizetype>(LineEnd, 4096) / 2;
    bool Little = true;
    bool Big = true;
    for (qsizetype Pair = 0; Pair < Pairs && (Little || Big); ++Pair) {
        const auto First = static_cast<unsigned char>(Bytes[2 * Pair]);
        const auto Second = static_cast<unsigned char>(Bytes[2 * Pair + 1]);
        Little = Little && First != 0 && First < 0x80 && Second == 0;
        Big = Big && First == 0 && Second != 0 && Second < 0x80;
    }
    return Pairs >= 2 && (Little || Big);
}
