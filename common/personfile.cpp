#include "common/personfile.h"

#include <QVarLengthArray>

#include <array>
#include <cstring>

#if defined(__linux__)
#include <sys/mman.h>
#include <unistd.h>
#endif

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

// The string of a field other than the text (6).
QString* fieldOf(PersonRecord& r, int k)
{
    switch (k) {
    case 1: return &r.Name;
    case 2: return &r.Activity;
    case 3: return &r.BirthDate;
    case 4: return &r.DeathDate;
    case 5: return &r.PhotoFile;
    default: return &r.Sex;
    }
}

const QString& fieldOf(const PersonRecord& r, int k)
{
    return *fieldOf(const_cast<PersonRecord&>(r), k);
}

} // namespace

int readAnnouncedCount(QByteArrayView firstLine)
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

// The value of a field: its lines decoded and joined by CR LF, straight into
// one string.
QString buildValue(QByteArrayView first, const MoreLines& more)
{
    qsizetype size = first.size();
    for (const QByteArrayView line : more)
        size += 2 + line.size();
    if (size == 0)
        return QString();
    QString value(size, Qt::Uninitialized);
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

// The same value written into dst, in dst's own buffer when that buffer is
// not shared and fits without wasting much: reading a database into the
// records of the one it replaces then allocates and frees next to nothing.
void assignValue(QString& dst, QByteArrayView first, const MoreLines& more)
{
    qsizetype size = first.size();
    for (const QByteArrayView line : more)
        size += 2 + line.size();
    const qsizetype room = dst.capacity();
    if (!dst.isDetached() || room < size || room > 2 * size + 64) {
        dst = buildValue(first, more);
        return;
    }
    dst.resize(size);
    if (size == 0)
        return;
    char16_t* out = reinterpret_cast<char16_t*>(dst.data());
    decodeCp1250Into(out, first);
    out += first.size();
    for (const QByteArrayView line : more) {
        *out++ = u'\r';
        *out++ = u'\n';
        decodeCp1250Into(out, line);
        out += line.size();
    }
}

// The same value as bytes, joined by CR LF (the file's bytes are already
// the text's Windows-1250), in dst's own buffer when it fits.
void assignBytes(QByteArray& dst, QByteArrayView first, const MoreLines& more)
{
    qsizetype size = first.size();
    for (const QByteArrayView line : more)
        size += 2 + line.size();
    if (size == 0) {
        dst = QByteArray();
        return;
    }
    const qsizetype room = dst.capacity();
    if (!dst.isDetached() || room < size || room > 2 * size + 64)
        dst = QByteArray(size, Qt::Uninitialized);
    else
        dst.resize(size);
    char* out = dst.data();
    std::memcpy(out, first.data(), static_cast<size_t>(first.size()));
    out += first.size();
    for (const QByteArrayView line : more) {
        *out++ = '\r';
        *out++ = '\n';
        std::memcpy(out, line.data(), static_cast<size_t>(line.size()));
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

// Gives the memory of a file's bytes back to the system as the reader
// leaves them behind, whole pages at a time: reading a large database then
// never holds the whole file beside the whole table. The bytes are the
// reader's own (nothing else sees them), so a page given back is never read
// again.
class ReadBytesRelease {
public:
    explicit ReadBytesRelease(char* owned)
        : m_next(owned)
    {
#if defined(__linux__)
        if (owned) {
            const auto page = static_cast<quintptr>(sysconf(_SC_PAGESIZE));
            m_page = page;
            m_next = reinterpret_cast<char*>((reinterpret_cast<quintptr>(owned) + page - 1) & ~(page - 1));
        }
#endif
    }
    // Everything before upTo is read.
    void readUpTo(const char* upTo)
    {
#if defined(__linux__)
        if (m_page == 0 || upTo - m_next < kStep)
            return;
        char* end = reinterpret_cast<char*>(reinterpret_cast<quintptr>(upTo) & ~(m_page - 1));
        madvise(m_next, static_cast<size_t>(end - m_next), MADV_DONTNEED);
        m_next = end;
#else
        Q_UNUSED(upTo);
#endif
    }

private:
    static constexpr qsizetype kStep = 1024 * 1024;
    char* m_next = nullptr;
    quintptr m_page = 0;
};

PersonFileContent readRecords(QByteArrayView bytes, const ReadProgress& progress, int maxPersons,
                              QList<PersonRecord> recycle, char* owned, bool allValues = true)
{
    ReadBytesRelease release(owned);
    PersonFileContent content;
    PersonFileDamage& damage = content.damage;
    LineCursor lines{bytes.data(), bytes.data() + bytes.size()};
    if (lines.atEnd())
        return content;
    const QByteArrayView first = lines.next();
    content.announced = readAnnouncedCount(first);
    const bool firstHoldsNumber = holdsNumber(first);
    damage.tooMany = content.announced > maxPersons;
    const int wanted = qMin(content.announced, maxPersons);
    // A record takes at least 13 bytes: no room for more than that.
    if (wanted > 0)
        content.persons.reserve(qMin<qsizetype>(wanted, bytes.size() / 13 + 1));

    // The usual sexes share one string each.
    const QString muz = QStringLiteral("muz");
    const QString zena = QStringLiteral("zena");

    // The record being read: a recycled one while there are any.
    const auto nextRecord = [&recycle](int index) {
        return index < recycle.size() ? std::move(recycle[index]) : PersonRecord();
    };
    PersonRecord current = nextRecord(0);
    QByteArrayView fieldFirst; // the last field line, its mark removed
    MoreLines more;            // the continuation lines after it
    int k = 0;                 // field number of the last field line, 1..7; 0 before the first
    int read = 0;
    while (read < wanted && !lines.atEnd()) {
        const QByteArrayView line = lines.next();
        if (line.isEmpty()) {
            ++damage.emptyLines; // an empty line adds nothing
            continue;
        }
        if (line[0] != kFieldMark) {
            // A continuation line. Before the first field line, and after
            // a record's seventh field, it belongs to no field.
            if (k != 0 && k != 7)
                more.append(line);
            else
                ++damage.orphanLines;
            continue;
        }
        if (k == 6 && allValues)
            assignBytes(current.Text.packedBuffer(), fieldFirst, more);
        else if (k >= 1 && k <= 5 && (allValues || k == 5))
            assignValue(*fieldOf(current, k), fieldFirst, more);
        more.clear();
        k = k % 7 + 1;
        fieldFirst = line.sliced(1);
        if (k < 7)
            continue;
        // The seventh field line ends the record.
        if (fieldFirst == QByteArrayView("muz"))
            current.Sex = muz;
        else if (fieldFirst == QByteArrayView("zena"))
            current.Sex = zena;
        else
            assignValue(current.Sex, fieldFirst, more);
        if (current.hasPhoto())
            ++content.photoCount;
        content.persons.append(std::move(current));
        ++read;
        current = nextRecord(read);
#if defined(__GNUC__)
        // The old strings lie all over memory: ask for those of a record a
        // few ahead (their first characters and the header before them).
        if (read + 3 < recycle.size()) {
            const PersonRecord& ahead = std::as_const(recycle)[read + 3];
            for (const QString* v :
                 {&ahead.Name, &ahead.Activity, &ahead.BirthDate, &ahead.DeathDate, &ahead.PhotoFile, &ahead.Sex}) {
                const char* at = reinterpret_cast<const char*>(v->constData());
                __builtin_prefetch(at - 1, 1);
                __builtin_prefetch(at, 1);
            }
            __builtin_prefetch(ahead.Text.bytes().data() - 1, 1);
        }
#endif
        if ((read + 1) % 200 == 0) {
            release.readUpTo(lines.p);
            if (progress)
                progress(read + 1);
        }
    }

    if (read < wanted) {
        damage.missingPersons = wanted - read;
    } else {
        // Whatever follows the last announced person is not read.
        while (!lines.atEnd()) {
            const QByteArrayView line = lines.next();
            if (line.isEmpty())
                continue;
            ++damage.linesAfterEnd;
            if (line[0] == kFieldMark)
                ++damage.fieldLinesAfterEnd;
        }
        if (content.announced == 0 && !firstHoldsNumber && damage.fieldLinesAfterEnd > 0)
            damage.noCount = true;
    }
    damage.shiftedFrom = findShift(content.persons);
    return content;
}

} // namespace

PersonFileContent readPersonFile(QByteArrayView bytes, const ReadProgress& progress, int maxPersons,
                                 QList<PersonRecord> recycle)
{
    return readRecords(bytes, progress, maxPersons, std::move(recycle), nullptr);
}

PersonFileContent readPersonFile(QByteArray&& bytes, const ReadProgress& progress, int maxPersons,
                                 QList<PersonRecord> recycle)
{
    QByteArray own = std::move(bytes);
    char* owned = own.isDetached() && own.size() >= 4 * 1024 * 1024 ? own.data() : nullptr;
    return readRecords(own, progress, maxPersons, std::move(recycle), owned);
}

PersonFileContent readPersonFileSummary(QByteArray&& bytes, int maxPersons)
{
    QByteArray own = std::move(bytes);
    char* owned = own.isDetached() && own.size() >= 4 * 1024 * 1024 ? own.data() : nullptr;
    return readRecords(own, {}, maxPersons, {}, owned, false);
}

QStringList PersonFileDamage::describe(int announced, int read) const
{
    QStringList out;
    const auto persons = [](qint64 n) {
        return czechCount(n, QStringLiteral("osobu"), QStringLiteral("osoby"), QStringLiteral("osob"));
    };
    const auto lines = [](qint64 n) {
        return czechCount(n, QStringLiteral("řádek"), QStringLiteral("řádky"), QStringLiteral("řádků"));
    };
    if (tooMany)
        out << QStringLiteral("ohlašuje %1, program jich pojme nejvýše 32 762").arg(persons(announced));
    if (noCount)
        out << QStringLiteral("první řádek neobsahuje počet osob, ačkoli za ním následují záznamy");
    if (missingPersons > 0)
        out << QStringLiteral("ohlašuje %1, ale %2 v ní jen %3")
                   .arg(persons(announced),
                        czechPlural(read, QStringLiteral("úplná je"), QStringLiteral("úplné jsou"),
                                    QStringLiteral("úplných je")),
                        QString::number(read));
    if (linesAfterEnd > 0 && !noCount) {
        QString text = QStringLiteral("za poslední ohlášenou osobou %1 ještě %2, %3 se nenačetly")
                           .arg(czechPlural(linesAfterEnd, QStringLiteral("následuje"), QStringLiteral("následují"),
                                            QStringLiteral("následuje")),
                                lines(linesAfterEnd),
                                czechPlural(linesAfterEnd, QStringLiteral("který"), QStringLiteral("které"),
                                            QStringLiteral("které")));
        if (linesAfterEnd == 1)
            text.replace(QStringLiteral("se nenačetly"), QStringLiteral("se nenačetl"));
        if (fieldLinesAfterEnd >= 7)
            text += QStringLiteral(" (asi %1)").arg(persons(fieldLinesAfterEnd / 7));
        out << text;
    }
    if (orphanLines > 0)
        out << QStringLiteral("%1 nepatří k žádnému poli a %2")
                   .arg(lines(orphanLines),
                        czechPlural(orphanLines, QStringLiteral("vynechal se"), QStringLiteral("vynechaly se"),
                                    QStringLiteral("vynechalo se")));
    if (shiftedFrom > 0)
        out << QStringLiteral("od %1. osoby jsou řádky polí posunuté (některý řádek chybí nebo přebývá), "
                              "údaje stojí v jiných polích, než kam patří")
                   .arg(shiftedFrom);
    return out;
}

namespace {

// Whether a line of the value after the first begins with the field mark.
bool hasFieldMarkLine(QStringView value)
{
    for (qsizetype at = value.indexOf(QChar(kFieldMarkChar)); at >= 0;
         at = value.indexOf(QChar(kFieldMarkChar), at + 1))
        if (at > 0 && value[at - 1] == u'\n')
            return true;
    return false;
}

bool hasFieldMarkLine(QByteArrayView value)
{
    for (qsizetype at = value.indexOf(kFieldMark); at >= 0; at = value.indexOf(kFieldMark, at + 1))
        if (at > 0 && value[at - 1] == '\n')
            return true;
    return false;
}

} // namespace

std::optional<UnwritableValue> findUnwritableValue(const PersonRecord& r)
{
    for (int k = 1; k <= 7; ++k) {
        if (k == 6) {
            const PackedText& text = r.Text;
            if (!text.isPacked()) {
                const QStringView value = text.wide();
                return UnwritableValue{0, k, UnwritableValue::Kind::Character, value[firstUnencodableCp1250(value)]};
            }
            if (hasFieldMarkLine(text.bytes()))
                return UnwritableValue{0, k, UnwritableValue::Kind::FieldMarkLine, {}};
            continue;
        }
        if (std::optional<UnwritableValue> bad = findUnwritableValue(k, fieldOf(r, k)))
            return bad;
    }
    return std::nullopt;
}

std::optional<UnwritableValue> findUnwritableValue(int k, QStringView value)
{
    const qsizetype bad = firstUnencodableCp1250(value);
    if (bad >= 0)
        return UnwritableValue{0, k, UnwritableValue::Kind::Character, value[bad]};
    if (k == 7 && value.contains(u'\n'))
        return UnwritableValue{0, k, UnwritableValue::Kind::MultiLineSex, {}};
    // A ‡ at the start of a line after the first would open a field.
    if (hasFieldMarkLine(value))
        return UnwritableValue{0, k, UnwritableValue::Kind::FieldMarkLine, {}};
    return std::nullopt;
}

std::optional<UnwritableValue> findUnwritableValue(const PersonRecord* persons, int count)
{
    for (int i = 0; i < count; ++i) {
        if (std::optional<UnwritableValue> bad = findUnwritableValue(persons[i])) {
            bad->person = i;
            return bad;
        }
    }
    return std::nullopt;
}

QString personFieldLabel(int field)
{
    switch (field) {
    case 1: return QStringLiteral("Příjmení a jméno");
    case 2: return QStringLiteral("Obor působení");
    case 3: return QStringLiteral("Narození");
    case 4: return QStringLiteral("Úmrtí");
    case 5: return QStringLiteral("Jméno obrázku (*.jpg)");
    case 6: return QStringLiteral("Text");
    default: return QStringLiteral("Pohlaví");
    }
}

QString unwritableValueText(const UnwritableValue& v, const QString& name)
{
    const QString who = QStringLiteral("u osoby „%1“ ").arg(trimBlanks(name));
    const QString field = personFieldLabel(v.field);
    switch (v.kind) {
    case UnwritableValue::Kind::Character: {
        const QString code = QStringLiteral("%1").arg(v.character.unicode(), 4, 16, QLatin1Char('0')).toUpper();
        return who
            + QStringLiteral("obsahuje pole „%1“ znak „%2“ (U+%3), který kódování Windows-1250 nezná")
                  .arg(field, QString(v.character), code);
    }
    case UnwritableValue::Kind::FieldMarkLine:
        return who
            + QStringLiteral("má pole „%1“ řádek začínající znakem ‡, který by se při čtení považoval za začátek "
                             "dalšího pole")
                  .arg(field);
    case UnwritableValue::Kind::MultiLineSex:
        return who + QStringLiteral("má pole „%1“ víc řádků, musí být na jednom řádku").arg(field);
    }
    return {};
}

namespace {

QByteArrayView trimByteBlanks(QByteArrayView bytes)
{
    qsizetype b = 0, e = bytes.size();
    while (b < e && bytes[b] == ' ')
        ++b;
    while (e > b && bytes[e - 1] == ' ')
        --e;
    return bytes.sliced(b, e - b);
}

void appendHeader(QByteArray& out, int count)
{
    out.append(' ');
    out.append(QByteArray::number(count));
    out.append("\r\n");
}

// False when a value cannot be written: a character the code page lacks, a
// line that would open a field, a sex of several lines (findUnwritableValue
// tells which).
bool appendRecord(QByteArray& out, const PersonRecord& r)
{
    // Room for the whole record first, then the bytes straight into it.
    std::array<QStringView, 7> values;
    QByteArrayView textBytes;
    const bool packed = r.Text.isPacked();
    qsizetype room = 7 * 3;
    for (int k = 1; k <= 7; ++k) {
        if (k == 6 && packed) {
            textBytes = trimByteBlanks(r.Text.bytes());
            room += textBytes.size();
            continue;
        }
        values[k - 1] = trimBlanks(k == 6 ? r.Text.wide() : QStringView(fieldOf(r, k)));
        room += values[k - 1].size();
    }
    const qsizetype start = out.size();
    out.resize(start + room);
    char* p = out.data() + start;
    bool all = true;
    for (int k = 1; k <= 7; ++k) {
        *p++ = kFieldMark;
        qsizetype size = 0;
        if (k == 6 && packed) {
            size = textBytes.size();
            if (size > 0)
                std::memcpy(p, textBytes.data(), static_cast<size_t>(size));
        } else {
            const QStringView value = values[k - 1];
            size = value.size();
            all = encodeCp1250Into(p, value) && all;
        }
        // A value of several lines, while it is in the cache: none of its
        // lines may begin with the field mark.
        if (size > 2 && std::memchr(p, '\n', static_cast<size_t>(size - 1))) {
            for (const char* c = p + 1; c < p + size; ++c)
                all = all && !(c[0] == kFieldMark && c[-1] == '\n');
        }
        p += size;
        *p++ = '\r';
        *p++ = '\n';
    }
    return all && !values[6].contains(u'\n');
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

bool writePersonFile(const PersonRecord* persons, int count, const PersonFileSink& sink, qsizetype pieceSize,
                     int* unwritable)
{
    // One buffer, reused for every piece: a large database is never held
    // twice in memory.
    QByteArray out;
    out.reserve(pieceSize + pieceSize / 4);
    appendHeader(out, count);
    for (int i = 0; i < count; ++i) {
        if (!appendRecord(out, persons[i])) {
            if (unwritable)
                *unwritable = i;
            return false; // never a "?" in place of a character
        }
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
