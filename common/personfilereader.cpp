#include "common/personfilereader.h"

#include <QFile>
#include <QFileInfo>
#include <QIODevice>
#include <QVarLengthArray>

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

// Whether line 1 holds a number at all (" 0" does, "abc" does not).
bool holdsNumber(QByteArrayView firstLine)
{
    qsizetype i = 0;
    while (i < firstLine.size() && (firstLine[i] == ' ' || firstLine[i] == '\t'))
        ++i;
    if (i < firstLine.size() && (firstLine[i] == '-' || firstLine[i] == '+'))
        ++i;
    return i < firstLine.size() && firstLine[i] >= '0' && firstLine[i] <= '9';
}

using MoreLines = QVarLengthArray<QByteArrayView, 8>;

// A line of a value copied to out: decoded into a string's characters, as
// it is into bytes (the file's bytes are the text's Windows-1250).
void copyLine(char16_t* out, QByteArrayView line)
{
    decodeCp1250Into(out, line);
}
void copyLine(char* out, QByteArrayView line)
{
    std::memcpy(out, line.data(), static_cast<size_t>(line.size()));
}
char16_t* charsOf(QString& s)
{
    return reinterpret_cast<char16_t*>(s.data());
}
char* charsOf(QByteArray& b)
{
    return b.data();
}

// The value of a field, its lines joined by CR LF, written into dst (a
// string or bytes), in dst's own buffer when that buffer is not shared and
// fits without wasting much: reading a database into the records of the
// one it replaces then allocates and frees next to nothing.
template <class Text> void assignValue(Text& dst, QByteArrayView first, const MoreLines& more)
{
    qsizetype size = first.size();
    for (const QByteArrayView line : more)
        size += 2 + line.size();
    if (size == 0) {
        dst = Text();
        return;
    }
    const qsizetype room = dst.capacity();
    if (!dst.isDetached() || room < size || room > 2 * size + 64)
        dst = Text(size, Qt::Uninitialized);
    else
        dst.resize(size);
    auto* out = charsOf(dst);
    copyLine(out, first);
    out += first.size();
    for (const QByteArrayView line : more) {
        *out++ = '\r';
        *out++ = '\n';
        copyLine(out, line);
        out += line.size();
    }
}

// A sex value that cannot be one: the record's seventh field line seems to
// hold another field (a name, a field of activity) because a field line is
// missing or one too many before it. "muž" or "m" are merely unusual.
bool looksMisplacedSex(QStringView sex)
{
    const QStringView v = trimBlanks(sex);
    if (v.isEmpty() || v.compare(u"muz", Qt::CaseInsensitive) == 0 || v.compare(u"zena", Qt::CaseInsensitive) == 0)
        return false;
    if (v.size() > 4)
        return true;
    for (const QChar c : v)
        if (c == u' ' || c == u'.' || c == u'\n' || c.isDigit())
            return true;
    return false;
}

// The first person (1-based) from which three sexes in a row, or at least
// the last two, look misplaced; 0 when none.
int findShift(const QList<PersonRecord>& persons)
{
    const int n = static_cast<int>(persons.size());
    int run = 0;
    for (int i = 0; i < n; ++i) {
        run = looksMisplacedSex(persons[i].Sex) ? run + 1 : 0;
        if (run == 3)
            return i - 1; // i - 2, 1-based
    }
    return run == 2 ? n - 1 : 0;
}

} // namespace

PersonFileReader::PersonFileReader(ReadProgress progress, int maxPersons, QList<PersonRecord> recycle, Values values)
    : m_progress(std::move(progress))
    , m_maxPersons(maxPersons)
    , m_recycle(std::move(recycle))
    , m_allValues(values == Values::all)
{
}

qsizetype PersonFileReader::read(QByteArrayView bytes, bool last)
{
    const char* const begin = bytes.data();
    const char* end = begin + bytes.size();
    if (!last) {
        // Complete lines only.
        const char* nl = end;
        while (nl > begin && nl[-1] != '\n')
            --nl;
        end = nl;
    }
    LineCursor lines{begin, end};
    if (lines.atEnd())
        return 0;
    PersonFileDamage& damage = m_content.damage;

    if (!m_started) {
        m_started = true;
        const QByteArrayView first = lines.next();
        m_content.announced = readAnnouncedCount(first);
        m_firstHoldsNumber = holdsNumber(first);
        damage.tooMany = m_content.announced > m_maxPersons;
        m_wanted = qMin(m_content.announced, m_maxPersons);
        // A record takes at least 13 bytes: no room for more than that.
        const qint64 room = m_expectedSize >= 0 ? m_expectedSize : (last ? bytes.size() : 13 * 1024);
        if (m_wanted > 0)
            m_content.persons.reserve(qMin<qint64>(m_wanted, room / 13 + 1));
        m_current = m_read < m_recycle.size() ? std::move(m_recycle[m_read]) : PersonRecord();
    }

    QByteArrayView fieldFirst; // the last field line, its mark removed
    MoreLines more;            // the continuation lines after it
    if (m_resume && m_read < m_wanted) {
        // The value being read starts again with its field line.
        fieldFirst = lines.next().sliced(1);
        m_resume = false;
    }
    while (m_read < m_wanted && !lines.atEnd()) {
        const QByteArrayView line = lines.next();
        if (line.isEmpty()) {
            ++damage.emptyLines; // an empty line adds nothing
            ++m_emptyLinesInValue;
            continue;
        }
        if (line[0] != kFieldMark) {
            // A continuation line. Before the first field line, and after
            // a record's seventh field, it belongs to no field.
            if (m_field != 0 && m_field != 7)
                more.append(line);
            else
                ++damage.orphanLines;
            continue;
        }
        if (m_field == 6 && m_allValues)
            assignValue(m_current.Text.packedBuffer(), fieldFirst, more);
        else if (m_field >= 1 && m_field <= 5 && (m_allValues || m_field == 5))
            assignValue(personStringField(m_current, m_field), fieldFirst, more);
        more.clear();
        m_emptyLinesInValue = 0;
        m_field = m_field % 7 + 1;
        fieldFirst = line.sliced(1);
        if (m_field < 7)
            continue;
        // The seventh field line ends the record.
        if (fieldFirst == QByteArrayView("muz"))
            m_current.Sex = m_muz;
        else if (fieldFirst == QByteArrayView("zena"))
            m_current.Sex = m_zena;
        else
            assignValue(m_current.Sex, fieldFirst, more);
        if (m_current.hasPhoto())
            ++m_content.photoCount;
        m_content.persons.append(std::move(m_current));
        ++m_read;
        m_current = m_read < m_recycle.size() ? std::move(m_recycle[m_read]) : PersonRecord();
#if defined(__GNUC__)
        // The old strings lie all over memory: ask for those of a record a
        // few ahead (their first characters and the header before them).
        if (m_read + 3 < m_recycle.size()) {
            const PersonRecord& ahead = std::as_const(m_recycle)[m_read + 3];
            for (const QString* v :
                 {&ahead.Name, &ahead.Activity, &ahead.BirthDate, &ahead.DeathDate, &ahead.PhotoFile, &ahead.Sex}) {
                const char* at = reinterpret_cast<const char*>(v->constData());
                __builtin_prefetch(at - 1, 1);
                __builtin_prefetch(at, 1);
            }
            __builtin_prefetch(ahead.Text.bytes().data() - 1, 1);
        }
#endif
        if ((m_read + 1) % 200 == 0 && m_progress)
            m_progress(m_read + 1);
    }

    if (m_read < m_wanted) {
        if (!last && m_field >= 1 && m_field <= 6) {
            // The value being read may go on in the next bytes: they will
            // open with its field line, and its empty lines count then.
            damage.emptyLines -= m_emptyLinesInValue;
            m_emptyLinesInValue = 0;
            m_resume = true;
            return fieldFirst.data() - 1 - begin;
        }
        return end - begin;
    }
    // Whatever follows the last announced person is not read.
    while (!lines.atEnd()) {
        const QByteArrayView line = lines.next();
        if (line.isEmpty())
            continue;
        ++damage.linesAfterEnd;
        if (line[0] == kFieldMark)
            ++damage.fieldLinesAfterEnd;
    }
    return end - begin;
}

std::optional<PersonFileReader::Opening> PersonFileReader::readOpening(QIODevice& device, qsizetype pieceSize)
{
    QByteArray bytes(pieceSize, Qt::Uninitialized);
    qsizetype got = 0;
    qsizetype lineEnd = -1;
    for (;;) {
        if (got == bytes.size())
            bytes.resize(2 * bytes.size());
        const qint64 n = device.read(bytes.data() + got, bytes.size() - got);
        if (n < 0)
            return std::nullopt;
        lineEnd = QByteArrayView(bytes.constData() + got, n).indexOf('\n');
        if (lineEnd >= 0)
            lineEnd += got;
        got += n;
        if (n == 0 || lineEnd >= 0)
            break;
    }
    bytes.truncate(got);
    const int announced =
        readAnnouncedCount(lineEnd < 0 ? QByteArrayView(bytes) : QByteArrayView(bytes).first(lineEnd));
    return Opening{std::move(bytes), announced};
}

bool PersonFileReader::readDevice(QIODevice& device, QByteArray start, qsizetype pieceSize)
{
    if (m_expectedSize < 0 && !device.isSequential())
        m_expectedSize = device.size();
    QByteArray buffer = std::move(start);
    qsizetype filled = buffer.size();
    // Always room for half a buffer more than what is waiting in it.
    buffer.resize(qMax(pieceSize, 2 * filled));
    for (;;) {
        const qint64 got = device.read(buffer.data() + filled, buffer.size() - filled);
        if (got < 0)
            return false;
        filled += got;
        const bool last = got == 0;
        const qsizetype used = read(QByteArrayView(buffer.constData(), filled), last);
        if (last)
            return true;
        filled -= used;
        if (filled > 0 && used > 0)
            std::memmove(buffer.data(), buffer.constData() + used, static_cast<size_t>(filled));
        if (filled > buffer.size() / 2)
            buffer.resize(2 * buffer.size()); // a value longer than the pieces
    }
}

PersonFileContent PersonFileReader::finish()
{
    if (m_started) {
        PersonFileDamage& damage = m_content.damage;
        if (m_read < m_wanted)
            damage.missingPersons = m_wanted - m_read;
        else if (m_content.announced == 0 && !m_firstHoldsNumber && damage.fieldLinesAfterEnd > 0)
            damage.noCount = true;
        damage.shiftedFrom = findShift(m_content.persons);
    }
    m_recycle.clear();
    return std::move(m_content);
}

std::optional<int> personCountOf(const QString& path)
{
    if (!QFileInfo::exists(path))
        return 0;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    PersonFileReader reader({}, kMaxPersons, {}, PersonFileReader::Values::photoAndSex);
    if (!reader.readDevice(file))
        return std::nullopt;
    return static_cast<int>(reader.finish().persons.size());
}
