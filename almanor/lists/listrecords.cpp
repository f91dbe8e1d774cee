/*
 * Converts the two record types to and from rows of fixed length. encode joins the fields in order
 * and decode cuts at the same offsets, so a changed width must be matched in Length: 4 + 4 + 60 +
 * 1 = 69 and 4 + 100 + 1 = 105.
 */
#include "lists/listrecords.h"

#include "common/cp1250.h"

namespace {

// A text field: encoded, cut to width bytes and padded with spaces.
QByteArray encodeField(const QString& text, int width)
{
    // Widths count bytes, so the text is encoded before it is cut. Windows-1250 uses one byte per
    // character, so the cut cannot split one. "Jan" in a field of 60 gets 57 spaces.
    QByteArray bytes = encodeCp1250(text).left(width);
    bytes.append(width - bytes.size(), ' ');
    return bytes;
}

} // namespace

QByteArray OfficeRecord::encode() const
{
    QByteArray out;
    out.reserve(Length);
    out += encodeField(From, FromWidth);
    out += encodeField(To, ToWidth);
    out += encodeField(HolderName, HolderNameWidth);
    out += static_cast<char>(Kind);
    return out;
}

OfficeRecord OfficeRecord::decode(QByteArrayView bytes)
{
    Q_ASSERT(bytes.size() == Length);
    OfficeRecord r;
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
