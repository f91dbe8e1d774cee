/*
 * Converts the entries of the list files between their in-memory form and fixed-length byte
 * records. Encoding pads each text to its width and puts the number in the last byte; decoding
 * slices the same widths back and leaves the padding on. Because encoding cannot report a
 * character the code page lacks, unwritableField has to be asked first.
 */
#include "almanor/lists/listrecords.h"

#include <initializer_list>
#include <utility>

#include "common/cp1250.h"
#include "common/textutil.h"

namespace {

// A text field: encoded, cut to width bytes and padded with spaces.
QByteArray encodeField(const QString& text, int width)
{
    // Cutting comes first, so the padding count is never negative. A text of 62 characters in a
    // field of 60 loses its last two without notice; "993" in a field of 4 gets one space.
    QByteArray bytes = encodeCp1250(text).left(width);
    bytes.append(width - bytes.size(), ' ');
    return bytes;
}

// The first of the (caption, text) fields holding a character the code page lacks.
std::optional<UnwritableEntryField>
firstUnwritable(std::initializer_list<std::pair<const char16_t*, const QString*>> fields)
{
    // The first hit ends the search, so with bad characters in both From and HolderName only "Od"
    // is reported.
    for (const auto& [caption, text] : fields)
        if (const qsizetype at = firstUnencodableCp1250(*text); at >= 0)
            return UnwritableEntryField{QString::fromUtf16(caption), codePointAt(*text, at)};
    return std::nullopt;
}

} // namespace

std::optional<UnwritableEntryField> OfficeRecord::unwritableField() const
{
    return firstUnwritable({{u"Od", &From}, {u"Do", &To}, {u"Jméno a příjmení", &HolderName}});
}

QString OfficeRecord::entryName() const
{
    return trimBlanks(HolderName);
}

std::optional<UnwritableEntryField> LaureateRecord::unwritableField() const
{
    return firstUnwritable({{u"Rok", &Year}, {u"Jméno a příjmení", &Laureates}});
}

QString LaureateRecord::entryName() const
{
    return trimBlanks(Laureates);
}

QByteArray OfficeRecord::encode() const
{
    QByteArray out;
    out.reserve(Length);
    out += encodeField(From, FromWidth);
    out += encodeField(To, ToWidth);
    out += encodeField(HolderName, HolderNameWidth);
    // 4 + 4 + 60 bytes of text and this byte make 69; Length is written separately and must follow
    // any change of width.
    out += static_cast<char>(Kind);
    return out;
}

OfficeRecord OfficeRecord::decode(QByteArrayView bytes)
{
    Q_ASSERT(bytes.size() == Length);
    OfficeRecord r;
    // Equality sees the padding: a decoded "Jan" carries 57 spaces and differs from a typed "Jan".
    r.From = decodeCp1250(bytes.sliced(0, FromWidth));
    r.To = decodeCp1250(bytes.sliced(FromWidth, ToWidth));
    r.HolderName = decodeCp1250(bytes.sliced(FromWidth + ToWidth, HolderNameWidth));
    r.Kind = static_cast<quint8>(bytes[Length - 1]);
    return r;
}

QByteArray LaureateRecord::encode() const
{
    QByteArray out;
    out.reserve(Length);
    out += encodeField(Year, YearWidth);
    out += encodeField(Laureates, LaureatesWidth);
    out += static_cast<char>(Discipline);
    return out;
}

LaureateRecord LaureateRecord::decode(QByteArrayView bytes)
{
    Q_ASSERT(bytes.size() == Length);
    LaureateRecord r;
    r.Year = decodeCp1250(bytes.sliced(0, YearWidth));
    r.Laureates = decodeCp1250(bytes.sliced(YearWidth, LaureatesWidth));
    r.Discipline = static_cast<quint8>(bytes[Length - 1]);
    return r;
}
