/*
 * Turns person records into the database's bytes and back, and puts into Czech words what a
 * damaged file lost or why a value cannot be stored. Reading is handed to PersonFileReader.
 * Writing appends record after record to a byte buffer, which is returned whole or passed to a
 * sink in pieces. Fields go by their file number, and the text, number 6, takes its own path
 * because it may already be packed bytes. The check for unwritable values belongs before writing:
 * the writer that returns the whole file does not report them.
 */
#include "common/personfile.h"

#include <array>
#include <cstring>

#include "common/cp1250.h"
#include "common/personfilereader.h"
#include "common/textutil.h"

// Any number outside 1 to 5 ends at Sex, 6 included, so a caller walking all seven fields must
// branch off the text first.
QString& personStringField(PersonRecord& r, int field)
{
    switch (field) {
    case 1: return r.Name;
    case 2: return r.Activity;
    case 3: return r.BirthDate;
    case 4: return r.DeathDate;
    case 5: return r.PhotoFile;
    default: return r.Sex;
    }
}

namespace {

// The const_cast only lets the one switch serve const records too; the reference goes out const
// again and nothing is changed through it.
const QString& fieldOf(const PersonRecord& r, int k)
{
    return personStringField(const_cast<PersonRecord&>(r), k);
}

} // namespace

// For example " 12 x" gives 12, "+7" gives 7, and "-5", "x" and an empty line give 0.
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
        // Growth stops once n has reached 1000000000, so n stays below ten times that and cannot
        // overflow; further digits are still consumed. The result is then capped to fit an int:
        // "99999999999" gives 1000000000.
        if (n < 1000000000)
            n = n * 10 + (firstLine[i] - '0');
        any = true;
        ++i;
    }
    if (!any || negative)
        return 0;
    return static_cast<int>(qMin<qint64>(n, 1000000000));
}

// Runs the reader over the file in one go: the size first, then all bytes in a single read, then
// finish for the content. The recycle list is moved along, since another list sharing its strings
// would keep them from being reused.
PersonFileContent readPersonFile(QByteArrayView bytes, const ReadProgress& progress, int maxPersons,
                                 QList<PersonRecord> recycle)
{
    PersonFileReader reader(progress, maxPersons, std::move(recycle));
    reader.expectSize(bytes.size());
    reader.read(bytes, true);
    return reader.finish();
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
    // The limit in this text repeats kMaxPersons by hand; the two must change together.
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
    // Without a count, the finding above already says that records follow the first line.
    if (linesAfterEnd > 0 && !noCount) {
        QString text = QStringLiteral("za poslední ohlášenou osobou %1 ještě %2, %3 se nenačetly")
                           .arg(czechPlural(linesAfterEnd, QStringLiteral("následuje"), QStringLiteral("následují"),
                                            QStringLiteral("následuje")),
                                lines(linesAfterEnd),
                                czechPlural(linesAfterEnd, QStringLiteral("který"), QStringLiteral("které"),
                                            QStringLiteral("které")));
        // The sentence is built with the plural verb; a single line needs the singular one.
        if (linesAfterEnd == 1)
            text.replace(QStringLiteral("se nenačetly"), QStringLiteral("se nenačetl"));
        // Seven field lines make a person, rounded down: 15 lines give about 2 persons, and fewer
        // than seven give no estimate.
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
    // A mark at position 0 does not count, as it stands on the first line, behind the mark that
    // opens the field. So "‡a" passes and "a\n‡b" is found.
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

// Checks the fields in file order and stops at the first bad one. The person index stays 0 here;
// the overload for several persons fills it in.
std::optional<UnwritableValue> findUnwritableValue(const PersonRecord& r)
{
    for (int k = 1; k <= 7; ++k) {
        if (k == 6) {
            const PackedText& text = r.Text;
            // A text is kept wide only when it holds a character the code page lacks, so the
            // search has one to find. A packed text can fail only by a field mark.
            if (!text.isPacked()) {
                const QStringView value = text.wide();
                return UnwritableValue{0, k, UnwritableValue::Kind::Character,
                                       codePointAt(value, firstUnencodableCp1250(value))};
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
        return UnwritableValue{0, k, UnwritableValue::Kind::Character, codePointAt(value, bad)};
    // Tested before the field mark, so a Sex of "M\n‡" is reported as several lines.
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
    case UnwritableValue::Kind::Character:
        return who + QStringLiteral("obsahuje pole „%1“ ").arg(field) + unencodableCharacterText(v.character);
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

// Strips plain spaces only; tabs and line breaks stay. A value of nothing but spaces becomes
// empty.
QByteArrayView trimByteBlanks(QByteArrayView bytes)
{
    qsizetype b = 0, e = bytes.size();
    while (b < e && bytes[b] == ' ')
        ++b;
    while (e > b && bytes[e - 1] == ' ')
        --e;
    return bytes.sliced(b, e - b);
}

// A count of 3 gives a blank, "3", CR and LF: four bytes.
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
    // Each field costs three bytes besides its value: the mark, CR and LF. A person with seven
    // empty fields thus takes 21 bytes. Values count one byte for each UTF-16 unit.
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
    // The loop below writes through a bare pointer, so it has to fill exactly the room counted
    // above. Anything that changes what a field takes must change both loops.
    out.resize(start + room);
    char* p = out.data() + start;
    bool all = true;
    for (int k = 1; k <= 7; ++k) {
        *p++ = kFieldMark;
        qsizetype size = 0;
        if (k == 6 && packed) {
            size = textBytes.size();
            // An empty view may have a null pointer, which memcpy must not be given even for zero
            // bytes.
            if (size > 0)
                std::memcpy(p, textBytes.data(), static_cast<size_t>(size));
        } else {
            const QStringView value = values[k - 1];
            size = value.size();
            // The call stands before all, so that && never skips it: after a bad value the later
            // ones are still encoded and their bytes filled.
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
    // Index 6 is field 7, Sex. The record's bytes are already in out whatever the answer.
    return all && !values[6].contains(u'\n');
}

} // namespace

QByteArray writePersonFile(const PersonRecord* persons, int count)
{
    // 16 covers the header, at most 14 bytes for an int. Sizes are taken before trimming, so the
    // estimate is never too small and the buffer need not grow.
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

// A false may come after earlier pieces have gone to the sink, so the caller must then discard
// what it received.
bool writePersonFile(const PersonRecord* persons, int count, const PersonFileSink& sink, qsizetype pieceSize,
                     int* unwritable)
{
    // One buffer, reused for every piece: a large database is never held
    // twice in memory.
    QByteArray out;
    // A piece is sent only after the record that fills it, so it may exceed pieceSize. The extra
    // quarter takes that overhang; a longer record makes the buffer grow.
    out.reserve(pieceSize + pieceSize / 4);
    appendHeader(out, count);
    for (int i = 0; i < count; ++i) {
        if (!appendRecord(out, persons[i])) {
            if (unwritable)
                *unwritable = i;
            return false; // never a "?" in place of a character
        }
        // With a pieceSize of 100, a header of 4 bytes and records of 60, the first piece goes out
        // after the second record, with 124 bytes. The view is good only during the call, because
        // the buffer is then refilled.
        if (out.size() >= pieceSize) {
            if (!sink(out))
                return false;
            out.resize(0); // keeps the capacity
        }
    }
    // The buffer is empty here only when the last record completed a piece. With no persons, the
    // header alone is sent.
    return out.isEmpty() || sink(out);
}

QByteArray writePersonFile(const QList<PersonRecord>& persons)
{
    return writePersonFile(persons.constData(), static_cast<int>(persons.size()));
}
