#include "personfile.h"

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
    content.persons.reserve(wanted);

    PersonRecord current;
    int k = 0;          // field number of the open field, 1..7
    QString* field = nullptr;
    int i = 1;          // position of the record being read
    while (i <= wanted && !lines.atEnd()) {
        const QByteArrayView line = lines.next();
        if (line.isEmpty())
            continue;
        if (line[0] == kFieldMark) {
            k = k % 7 + 1;
            field = fieldOf(current, k);
            *field = decodeCp1250(line.sliced(1));
            if (k == 7) {
                if (current.hasPhoto())
                    ++content.photoCount;
                content.persons.append(std::move(current));
                current = PersonRecord();
                field = nullptr;
                ++i;
                if (progress && i % 200 == 0)
                    progress(i);
            }
        } else if (field) {
            // Continuation line of the open field. Lines before the first
            // field line, or after a record's last field, belong to no field.
            field->append(u"\r\n");
            field->append(decodeCp1250(line));
        }
    }
    return content;
}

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
    out.append(' ');
    out.append(QByteArray::number(count));
    out.append("\r\n");
    for (int i = 0; i < count; ++i) {
        for (int k = 1; k <= 7; ++k) {
            out.append(kFieldMark);
            appendCp1250(out, trimBlanks(QStringView(fieldOf(persons[i], k))));
            out.append("\r\n");
        }
    }
    return out;
}

QByteArray writePersonFile(const QList<PersonRecord>& persons)
{
    return writePersonFile(persons.constData(), static_cast<int>(persons.size()));
}
