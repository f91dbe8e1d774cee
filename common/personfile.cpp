#include "personfile.h"

#include <QVarLengthArray>

#include <array>

#include "cp1250.h"
#include "textutil.h"

namespace {

// One line of the file: [begin, end) without its line end.
struct LineCursor {
    const char* p;
    const char* end;

    bool atEnd() const { return p >= end; }
    // Next line; a CR before the LF belongs to the line end.
    QByteArrayView next()
    {
        const char* start = p;
        const char* nl = static_cast<const char*>(memchr(p, '\n', static_cast<size_t>(end - p)));
        const char* stop = nl ? nl : end;
        p = nl ? nl + 1 : end;
        if (stop > start && stop[-1] == '\r')
            --stop;
        return QByteArrayView(start, stop - start);
    }
};

QString* fieldOf(PersonRecord& r, int k)
{
    switch (k) {
    case 1: return &r.Name;
    case 2: return &r.Activity;
    case 3: return &r.BirthDate;
    case 4: return &r.DeathDate;
    case 5: return &r.PhotoFile;
    case 6: return &r.Text;
    default: return &r.Sex;
    }
}

const QString& fieldOf(const PersonRecord& r, int k)
{
    return *fieldOf(const_cast<PersonRecord&>(r), k);
}

} // namespace

int readAnnouncedCount(const QByteArray& firstLine)
{
    qsizetype i = 0;
    while (i < firstLine.size() && (firstLine[i] == ' ' || firstLine[i] == '\t'))
        ++i;
    bool negative = false;
    if (i < firstLine.size() && (firstLine[i] == '-' || firstLine[i] == '+')) {
        negative = firstLine[i] == '-';
        ++i;
    }
    qint64 n = 0;
    bool any = false;
    while (i < firstLine.size() && firstLine[i] >= '0' && firstLine[i] <= '9') {
        if (n < 1000000000)
            n = n * 10 + (firstLine[i] - '0');
        any = true;
        ++i;
    }
    if (!any || negative)
        return 0;
    return static_cast<int>(qMin<qint64>(n, 1000000000));
}

namespace {

// The lines of one record as they are read: for each field its field line
// (without the mark) and its continuation lines. When the seventh field is
// read, the record's values are decoded into one shared allocation.
class RecordLines {
public:
    void startField(int k, QByteArrayView firstLine)
    {
        m_first[k] = static_cast<int>(m_lines.size());
        m_lines.append(firstLine);
    }
    void addLine(QByteArrayView line) { m_lines.append(line); }

    // Builds the record and forgets the lines.
    PersonRecord take()
    {
        m_first[8] = static_cast<int>(m_lines.size());
        std::array<qsizetype, 8> length{};
        qsizetype total = 0;
        for (int k = 1; k <= 7; ++k) {
            for (int l = m_first[k]; l < m_first[k + 1]; ++l)
                length[k] += m_lines[l].size() + (l > m_first[k] ? 2 : 0);
            if (length[k] > 0)
                total += length[k] + 1;
        }
        PersonRecord r;
        if (total > 0)
            fill(r, length, total);
        m_lines.clear();
        return r;
    }

private:
    // All seven values live in one block, each followed by its own
    // terminating zero, and each QString holds a reference to the block: a
    // value behaves as any other string (changing one detaches it, the block
    // goes with its last value), but a large file takes one allocation per
    // person instead of one per field.
    void fill(PersonRecord& r, const std::array<qsizetype, 8>& length, qsizetype total)
    {
        using Data = QTypedArrayData<char16_t>;
        auto [header, block] = Data::allocate(total);
        if (!header)
            qBadAlloc();
        char16_t* dst = block;
        bool firstValue = true;
        for (int k = 1; k <= 7; ++k) {
            if (length[k] == 0)
                continue;
            char16_t* const value = dst;
            for (int l = m_first[k]; l < m_first[k + 1]; ++l) {
                if (l > m_first[k]) {
                    *dst++ = u'\r';
                    *dst++ = u'\n';
                }
                decodeCp1250Into(dst, m_lines[l]);
                dst += m_lines[l].size();
            }
            *dst++ = u'\0';
            if (!firstValue)
                header->ref(); // the first value takes over the allocation's own reference
            firstValue = false;
            *fieldOf(r, k) = QString(QStringPrivate(header, value, length[k]));
        }
    }

    QVarLengthArray<QByteArrayView, 16> m_lines;
    std::array<int, 9> m_first{};
};

} // namespace

PersonFileContent readPersonFile(const QByteArray& bytes, const ReadProgress& progress, int maxPersons)
{
    PersonFileContent content;
    LineCursor lines{bytes.constData(), bytes.constData() + bytes.size()};
    if (lines.atEnd())
        return content;
    const QByteArrayView first = lines.next();
    content.announced = readAnnouncedCount(first.toByteArray());
    const int wanted = qMin(content.announced, maxPersons);
    if (wanted <= 0)
        return content;
    // A record takes at least 13 bytes: no room for more than that.
    content.persons.reserve(qMin<qsizetype>(wanted, bytes.size() / 13 + 1));

    RecordLines record;
    int k = 0; // field number of the last field line, 1..7; 0 before the first
    int i = 1; // position of the record being read
    while (i <= wanted && !lines.atEnd()) {
        const QByteArrayView line = lines.next();
        if (line.isEmpty())
            continue; // an empty line adds nothing
        if (line[0] != kFieldMark) {
            // A continuation line. Before the first field line, and after
            // a record's seventh field, it belongs to no field.
            if (k != 0 && k != 7)
                record.addLine(line);
            continue;
        }
        k = k % 7 + 1;
        record.startField(k, line.sliced(1));
        if (k == 7) {
            content.persons.append(record.take());
            if (content.persons.back().hasPhoto())
                ++content.photoCount;
            ++i;
            if (progress && i % 200 == 0)
                progress(i);
        }
    }
    return content;
}

namespace {

void appendHeader(QByteArray& out, int count)
{
    out.append(' ');
    out.append(QByteArray::number(count));
    out.append("\r\n");
}

void appendRecord(QByteArray& out, const PersonRecord& r)
{
    // Room for the whole record first, then the bytes straight into it.
    std::array<QStringView, 7> values;
    qsizetype room = 7 * 3;
    for (int k = 1; k <= 7; ++k) {
        values[k - 1] = trimBlanks(QStringView(fieldOf(r, k)));
        room += values[k - 1].size();
    }
    const qsizetype start = out.size();
    out.resize(start + room);
    char* p = out.data() + start;
    for (const QStringView value : values) {
        *p++ = kFieldMark;
        encodeCp1250Into(p, value);
        p += value.size();
        *p++ = '\r';
        *p++ = '\n';
    }
}

} // namespace

QByteArray writePersonFile(const PersonRecord* persons, int count)
{
    qsizetype estimate = 16;
    for (int i = 0; i < count; ++i) {
        const PersonRecord& r = persons[i];
        estimate += 7 * 3 + r.Name.size() + r.Activity.size() + r.BirthDate.size()
            + r.DeathDate.size() + r.PhotoFile.size() + r.Text.size() + r.Sex.size();
    }
    QByteArray out;
    out.reserve(estimate);
    appendHeader(out, count);
    for (int i = 0; i < count; ++i)
        appendRecord(out, persons[i]);
    return out;
}

bool writePersonFile(const PersonRecord* persons, int count, const PersonFileSink& sink, qsizetype pieceSize)
{
    // One buffer, reused for every piece: a large database is never held
    // twice in memory.
    QByteArray out;
    out.reserve(pieceSize + pieceSize / 4);
    appendHeader(out, count);
    for (int i = 0; i < count; ++i) {
        appendRecord(out, persons[i]);
        if (out.size() >= pieceSize) {
            if (!sink(out))
                return false;
            out.resize(0); // keeps the capacity
        }
    }
    return out.isEmpty() || sink(out);
}

QByteArray writePersonFile(const QList<PersonRecord>& persons)
{
    return writePersonFile(persons.constData(), static_cast<int>(persons.size()));
}
