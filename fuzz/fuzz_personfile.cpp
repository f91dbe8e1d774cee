// libFuzzer target for the person database reader: any bytes must read
// without a crash, a hang or undefined behaviour, and what is read must be
// consistent, the same when read in pieces, and survive a write and a second
// read.
#include "fuzz/fuzzharness.h"

#include <QBuffer>

#include "common/cp1250.h"
#include "common/czechdate.h"
#include "common/personfile.h"
#include "common/personfilereader.h"
#include "common/personrecord.h"

namespace {

// The reading rules written out plainly, one line after another: the
// reader, which decodes each value straight from the file's bytes, must
// agree with it on every value.
QList<PersonRecord> readPlainly(const QByteArray& bytes)
{
    QList<QByteArray> lines = bytes.split('\n');
    if (bytes.endsWith('\n'))
        lines.removeLast();
    for (QByteArray& line : lines)
        if (line.endsWith('\r'))
            line.chop(1);
    QList<PersonRecord> persons;
    if (lines.isEmpty())
        return persons;
    const int wanted = qMin(readAnnouncedCount(lines.first()), kMaxPersons);
    PersonRecord current;
    QString text; // the text of current, kept as a string while it is read
    QString* field = nullptr;
    int k = 0;
    for (qsizetype n = 1; n < lines.size() && persons.size() < wanted; ++n) {
        const QByteArray& line = lines[n];
        if (line.isEmpty())
            continue;
        if (line[0] == kFieldMark) {
            k = k % 7 + 1;
            QString* const fields[] = {&current.Name,      &current.Activity,  &current.BirthDate,
                                       &current.DeathDate, &current.PhotoFile, &text,
                                       &current.Sex};
            field = fields[k - 1];
            *field = decodeCp1250(line.mid(1));
            if (k == 7) {
                current.Text = text;
                persons.append(current);
                current = PersonRecord();
                text.clear();
                field = nullptr; // what follows the seventh field belongs to no field
            }
        } else if (field) {
            *field += QStringLiteral("\r\n") + decodeCp1250(line);
        }
    }
    return persons;
}

} // namespace

void checkInput(const FuzzInput& input)
{
    const QByteArray bytes = input.byteArray();
    int lastProgress = 0;
    PersonFileContent content = readPersonFile(bytes, [&](int position) {
        require(position % 200 == 0 && position > lastProgress);
        lastProgress = position;
    });

    // Every value as the plain reading gives it, and ending in a zero.
    const QList<PersonRecord> plain = readPlainly(bytes);
    require(plain.size() == content.persons.size());
    for (qsizetype i = 0; i < plain.size(); ++i) {
        const PersonRecord& a = content.persons[i];
        require(a == plain[i]);
        for (const QString* v : {&a.Name, &a.Activity, &a.BirthDate, &a.DeathDate, &a.PhotoFile, &a.Sex})
            require(v->utf16()[v->size()] == 0);
        require(a.Text.bytes().data()[a.Text.size()] == 0);
    }

    const auto count = content.persons.size();
    require(content.announced >= 0);
    require(count <= content.announced && count <= kMaxPersons);
    require(content.photoCount >= 0 && content.photoCount <= count);
    require(lastProgress <= count + 1);

    int photos = 0;
    const CzechDate today{15, 12, 2026};
    for (const PersonRecord& p : content.persons) {
        photos += p.hasPhoto() ? 1 : 0;
        // The dates of a file reach the age rule and the date parser.
        const PersonAgeResult age = personAge(p.BirthDate, p.DeathDate, today);
        require(age.text.isEmpty() || age.plausible);
        (void)parseCzechDate(p.BirthDate);
    }
    require(photos == content.photoCount);

    // Read in pieces (as the program reads a file from disk), every person,
    // count and damage is the same, wherever the pieces end.
    const qsizetype piece = bytes.isEmpty() ? 1 : 1 + static_cast<unsigned char>(bytes.back()) % 97;
    QBuffer device;
    device.setData(bytes);
    device.open(QIODevice::ReadOnly);
    PersonFileReader reader;
    require(reader.readDevice(device, {}, piece));
    const PersonFileContent inPieces = reader.finish();
    require(inPieces.persons == content.persons);
    require(inPieces.damage == content.damage);
    require(inPieces.announced == content.announced && inPieces.photoCount == content.photoCount);
    // Whatever a file held, every writer can write it back.
    require(!findUnwritableValue(content.persons.constData(), static_cast<int>(count)));
    // A damage report agrees with what was read.
    require((count < qMin(content.announced, kMaxPersons)) == (content.damage.missingPersons > 0));
    (void)content.damage.describe(content.announced, static_cast<int>(count));

    // Written back, every person is read again (values are trimmed, and a
    // field can lose an empty last line, but no person is lost or gained).
    const QByteArray written = writePersonFile(content.persons);
    const PersonFileContent again = readPersonFile(written);
    require(again.announced == count);
    require(again.persons.size() == count);
}
