#include "common/personfile.h"

#include <QVarLengthArray>

#include <array>
#include <cstring>

#include "common/cp1250.h"
#include "common/textutil.h"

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

// The records being read, decoded in groups of about 32 KiB of file. The
// stretch of the file that holds a group is decoded in one go into one
// block, and every value becomes a QString that points into the block and
// holds one reference to it. A value is one line or several lines joined by
// CR LF, just as they stand in the file; the line end after it becomes the
// value's terminating zero. A value whose lines are joined otherwise in the
// file (LF alone, empty lines between) is put together behind the stretch.
// The values behave as any other strings (changing one detaches it, the
// block goes with its last value), but a large file takes a few hundred
// allocations and one pass of the decoder.
class RecordGroup {
public:
    // A field line, mark included.
    void startField(QByteArrayView line)
    {
        if (m_fieldStart.isEmpty())
            m_begin = line.data();
        m_fieldStart.append(static_cast<int>(m_lines.size()));
        m_lines.append(line.sliced(1));
    }
    void addLine(QByteArrayView line) { m_lines.append(line); }
    // The record whose seventh field line was just read is complete.
    void endRecord()
    {
        ++m_complete;
        m_end = m_lines.back().data() + m_lines.back().size();
    }
    bool isFull() const { return m_complete > 0 && m_end - m_begin >= kGroupBytes; }

    // Builds the complete records into out; the lines of an incomplete
    // record are dropped.
    void flush(QList<PersonRecord>& out, int& photoCount)
    {
        if (m_complete > 0)
            build(out, photoCount);
        m_lines.clear();
        m_fieldStart.clear();
        m_complete = 0;
    }

private:
#ifdef ALMANOR_PERSONFILE_GROUP_BYTES
    static constexpr qsizetype kGroupBytes = ALMANOR_PERSONFILE_GROUP_BYTES; // small groups for the fuzzer
#else
    static constexpr qsizetype kGroupBytes = 32 * 1024; // 64 KiB decoded: from the heap
#endif

    struct Value {
        qsizetype offset = 0; // in the block
        qsizetype length = 0;
        bool inPlace = true; // within the decoded stretch
    };

    bool joinedByCrLf(int line) const
    {
        const QByteArrayView a = m_lines[line];
        const char* after = a.data() + a.size();
        return m_lines[line + 1].data() == after + 2 && after[0] == '\r' && after[1] == '\n';
    }

    void build(QList<PersonRecord>& out, int& photoCount)
    {
        const int fields = 7 * m_complete;
        // The end of the last field: the first line of an incomplete record,
        // or the end of the lines.
        const auto endLine = [&](int field) {
            return field + 1 < m_fieldStart.size() ? m_fieldStart[field + 1] : static_cast<int>(m_lines.size());
        };
        const qsizetype stretch = m_end - m_begin;
        QVarLengthArray<Value, 7 * 64> values(fields);
        qsizetype extra = 0;
        int nonEmpty = 0;
        for (int f = 0; f < fields; ++f) {
            const int first = m_fieldStart[f], end = endLine(f);
            Value& v = values[f];
            v.length = 2 * (end - first - 1);
            for (int l = first; l < end; ++l) {
                v.length += m_lines[l].size();
                if (l + 1 < end && !joinedByCrLf(l))
                    v.inPlace = false;
            }
            if (v.length == 0)
                continue;
            ++nonEmpty;
            if (v.inPlace) {
                v.offset = m_lines[first].data() - m_begin;
            } else {
                v.offset = stretch + 1 + extra;
                extra += v.length + 1;
            }
            // PhotoCount: a photo name that is more than blanks (a value of
            // several lines always is).
            if (f % 7 == 4) {
                bool photo = end - first > 1;
                for (const char c : m_lines[first])
                    photo = photo || c != ' ';
                photoCount += photo ? 1 : 0;
            }
        }
        if (nonEmpty == 0) {
            out.append(QList<PersonRecord>(m_complete));
            return;
        }

        using Data = QTypedArrayData<char16_t>;
        auto [header, block] = Data::allocate(stretch + 1 + extra);
        if (!header)
            qBadAlloc();
        // One reference for each value, handed out below; nothing else can
        // see the block before that.
        header->ref_.storeRelaxed(nonEmpty);
        decodeCp1250Into(block, QByteArrayView(m_begin, stretch));

        for (int f = 0; f < fields; f += 7) {
            PersonRecord r;
            for (int k = 1; k <= 7; ++k) {
                const int field = f + k - 1;
                const Value& v = values[field];
                if (v.length == 0)
                    continue;
                char16_t* const value = block + v.offset;
                if (!v.inPlace) {
                    char16_t* dst = value;
                    for (int l = m_fieldStart[field]; l < endLine(field); ++l) {
                        if (l > m_fieldStart[field]) {
                            *dst++ = u'\r';
                            *dst++ = u'\n';
                        }
                        decodeCp1250Into(dst, m_lines[l]);
                        dst += m_lines[l].size();
                    }
                }
                value[v.length] = u'\0'; // over the line end that follows
                *fieldOf(r, k) = QString(QStringPrivate(header, value, v.length));
            }
            out.append(std::move(r));
        }
    }

    const char* m_begin = nullptr; // the first field line of the group
    const char* m_end = nullptr;   // the end of the last complete record
    QList<QByteArrayView> m_lines;
    QList<int> m_fieldStart; // index in m_lines of each field's first line
    int m_complete = 0;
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

    RecordGroup group;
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
                group.addLine(line);
            continue;
        }
        k = k % 7 + 1;
        group.startField(line);
        if (k == 7) {
            group.endRecord();
            if (group.isFull())
                group.flush(content.persons, content.photoCount);
            ++i;
            if (progress && i % 200 == 0)
                progress(i);
        }
    }
    group.flush(content.persons, content.photoCount);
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
        estimate += 7 * 3 + r.Name.size() + r.Activity.size() + r.BirthDate.size() + r.DeathDate.size()
            + r.PhotoFile.size() + r.Text.size() + r.Sex.size();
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
