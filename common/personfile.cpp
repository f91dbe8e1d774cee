#include "personfile.h"

#include <QVarLengthArray>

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

// Reads the lines of the file one after another, with one line of look-ahead.
class LineReader {
public:
    explicit LineReader(const QByteArray& bytes) : m_cursor{bytes.constData(), bytes.constData() + bytes.size()} {}

    bool atEnd() const { return !m_pending && m_cursor.atEnd(); }
    QByteArrayView next()
    {
        if (m_pending) {
            m_pending = false;
            return m_pendingLine;
        }
        return m_cursor.next();
    }
    // The line just read is read again by the next call of next().
    void pushBack(QByteArrayView line)
    {
        m_pending = true;
        m_pendingLine = line;
    }

private:
    LineCursor m_cursor;
    bool m_pending = false;
    QByteArrayView m_pendingLine;
};

// The value of a field: its field line without the mark, then the
// continuation lines that follow it, joined with CR LF; empty lines add
// nothing. With keep false the continuation lines are read and dropped.
QString readFieldValue(QByteArrayView first, LineReader& lines, bool keep)
{
    QVarLengthArray<QByteArrayView, 8> more;
    qsizetype length = first.size();
    while (!lines.atEnd()) {
        const QByteArrayView line = lines.next();
        if (line.isEmpty())
            continue;
        if (line[0] == kFieldMark) {
            lines.pushBack(line);
            break;
        }
        if (keep) {
            more.append(line);
            length += 2 + line.size();
        }
    }
    if (more.isEmpty())
        return decodeCp1250(first);
    // The whole value in one allocation.
    QString value(length, Qt::Uninitialized);
    char16_t* dst = reinterpret_cast<char16_t*>(value.data());
    decodeCp1250Into(dst, first);
    dst += first.size();
    for (const QByteArrayView line : more) {
        *dst++ = u'\r';
        *dst++ = u'\n';
        decodeCp1250Into(dst, line);
        dst += line.size();
    }
    return value;
}

} // namespace

PersonFileContent readPersonFile(const QByteArray& bytes, const ReadProgress& progress, int maxPersons)
{
    PersonFileContent content;
    LineReader lines(bytes);
    if (lines.atEnd())
        return content;
    const QByteArrayView first = lines.next();
    content.announced = readAnnouncedCount(first.toByteArray());
    const int wanted = qMin(content.announced, maxPersons);
    if (wanted <= 0)
        return content;
    // A record takes at least 13 bytes: no room for more than that.
    content.persons.reserve(qMin<qsizetype>(wanted, bytes.size() / 13 + 1));

    PersonRecord current;
    int k = 0; // field number of the last field line, 1..7
    int i = 1; // position of the record being read
    while (i <= wanted && !lines.atEnd()) {
        const QByteArrayView line = lines.next();
        // Lines before the first field line belong to no field; empty lines
        // add nothing.
        if (line.isEmpty() || line[0] != kFieldMark)
            continue;
        k = k % 7 + 1;
        // Continuation lines after a record's last field belong to no field.
        *fieldOf(current, k) = readFieldValue(line.sliced(1), lines, k != 7);
        if (k == 7) {
            if (current.hasPhoto())
                ++content.photoCount;
            content.persons.append(std::move(current));
            current = PersonRecord();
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
    for (int k = 1; k <= 7; ++k) {
        out.append(kFieldMark);
        appendCp1250(out, trimBlanks(QStringView(fieldOf(r, k))));
        out.append("\r\n");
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
