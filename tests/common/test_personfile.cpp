// The codec, the person file reader and writer, dates and the age rule.
#include <QBuffer>
#include <QTemporaryDir>
#include <QtTest>

#include <cstring>

#include "common/cp1250.h"
#include "common/czechdate.h"
#include "common/personfile.h"
#include "common/personfilereader.h"
#include "common/personrecord.h"
#include "common/textutil.h"
#include "tests/support/person.h"

namespace {

QByteArray cp(const QString& s)
{
    return encodeCp1250(s);
}

// A writer with a text and a photo.
PersonRecord writer(const QString& name, const QString& text = {}, const QString& photo = {})
{
    // Tests below count on these defaults: the birth date is 8 characters long, the activity
    // starts with a small s, and without a photo argument the person adds nothing to the photo
    // count.
    return person(name,
                  {.birth = "9.1.1890",
                   .death = "25.12.1938",
                   .activity = "spisovatel",
                   .photo = photo,
                   .text = text,
                   .sex = "muz"});
}

} // namespace

// Qt Test runs each private slot as a test. Where a slot of the same name ending in _data exists,
// it is called first and the test then runs once for each row it adds, so the columns must match
// the QFETCH names and types.
class TestPersonFile : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void codecRoundTripsAllBytes()
    {
        QByteArray all;
        for (int b = 0; b < 256; ++b)
            all.append(static_cast<char>(b));
        const QString text = decodeCp1250(all);
        QCOMPARE(text.size(), 256);
        // Decoding gives one character for each byte and no two bytes share a character; otherwise
        // this way back could not return the same 256 bytes.
        QCOMPARE(encodeCp1250(text), all);
        // Characters with a code-page byte, and the undefined bytes.
        QCOMPARE(decodeCp1250(QByteArray("\x87\xB6\xE8\x8A\x81")), QStringLiteral("‡¶čŠ\u0081"));
        QCOMPARE(encodeCp1250(QStringLiteral("Žluťoučký kůň €")), QByteArray("\x8Elu\x9Dou\xE8k\xFD k\xF9\xF2 \x80"));
        // A character without a byte becomes one '?', so the length stays but the character is
        // lost. That is why the file writer has to refuse such values instead of encoding them.
        QCOMPARE(encodeCp1250(QStringLiteral("日")), QByteArray("?"));
    }

    // The codec works on blocks of 16 with a lookup for the upper half: every
    // position of a block, and the tail after the last block, must agree with
    // the character-by-character table.
    void codecAgreesWithTheTableAtEveryPosition_data()
    {
        QTest::addColumn<int>("length");
        // Lengths just below, at and just above one and two blocks, then 100 = 6 * 16 + 4 and 257
        // = 16 * 16 + 1, so the tail is tried empty, with one byte and with up to 15.
        for (int n : {1, 15, 16, 17, 31, 32, 33, 100, 257})
            QTest::newRow(qPrintable(QString::number(n))) << n;
    }
    void codecAgreesWithTheTableAtEveryPosition()
    {
        QFETCH(int, length);
        QByteArray bytes;
        // 37 is odd, so the step goes through all 256 byte values before one repeats. For length
        // 16 the bytes start 16, 53, 90, 127, 164: the upper half is reached within the first
        // block. The 257 row covers every byte value.
        for (int i = 0; i < length; ++i)
            bytes.append(static_cast<char>((i * 37 + length) % 256)); // ASCII and upper half mixed
        const QString text = decodeCp1250(bytes);
        QCOMPARE(text.size(), bytes.size());
        for (int i = 0; i < length; ++i)
            QCOMPARE(text[i].unicode(), cp1250ToUnicode(static_cast<unsigned char>(bytes[i])));
        QCOMPARE(encodeCp1250(text), bytes);

        // Characters outside the code page become '?' wherever they stand.
        for (const char16_t odd : {u'\u0100', u'\u65E5', u'\uFFFF', u'\u8000', u'\u00FF'}) {
            // Every fifth character is the odd one and the last is č, which has a byte in the
            // upper half. For length 16 the odd ones stand at 0, 5 and 10, and č takes the place
            // of the one at 15; for length 1 only č is left.
            QString mixed = QString(length, u'a');
            for (int i = 0; i < length; i += 5)
                mixed[i] = QChar(odd);
            mixed[length - 1] = QChar(u'č');
            const QByteArray encoded = encodeCp1250(mixed);
            QCOMPARE(encoded.size(), mixed.size());
            for (int i = 0; i < length; ++i) {
                // The table call overwrites this value when the character has a byte. Otherwise
                // the '?' set here stays and is what the encoder must give. U+00FF is such a case:
                // it fits in a byte, but the code page has another character at 0xFF.
                unsigned char expected = '?';
                unicodeToCp1250(mixed[i].unicode(), expected);
                QCOMPARE(static_cast<unsigned char>(encoded[i]), expected);
            }
        }
    }

    void trimIsBlanksOnly()
    {
        QCOMPARE(trimBlanks(QStringLiteral("  a b  ")), QStringLiteral("a b"));
        // A tab and a no-break space are part of the value here, whereas QString::trimmed() would
        // take both away. Using that function instead would change stored values.
        QCOMPARE(trimBlanks(QStringLiteral("\ta\u00A0")), QStringLiteral("\ta\u00A0"));
        QCOMPARE(trimBlanks(QStringLiteral("   ")), QString());
    }

    void writesTheExactLayout()
    {
        PersonRecord r = writer(QStringLiteral("  Čapek Karel "), QStringLiteral("první\r\ndruhý"));
        // A field of blanks alone is trimmed to nothing, but its line must still be written: the
        // mark and the line end hold the place of the fifth field, and without them the text would
        // be read as the photo.
        r.PhotoFile = QStringLiteral("   ");
        const QByteArray bytes = writePersonFile(QList<PersonRecord>{r});
        // The count has a blank before it, each of the seven fields opens with the mark, and the
        // second line of the text has none, which is how a reader knows it for a continuation. The
        // literals are split after \x87 where a digit or a letter from A to F follows, because the
        // escape would swallow it.
        const QByteArray expected = QByteArray(" 1\r\n") + "\x87" + cp(QStringLiteral("Čapek Karel")) + "\r\n"
            + "\x87spisovatel\r\n\x87"
              "9.1.1890\r\n\x87"
              "25.12.1938\r\n\x87\r\n"
            + "\x87" + cp(QStringLiteral("první")) + "\r\n" + cp(QStringLiteral("druhý")) + "\r\n" + "\x87muz\r\n";
        QCOMPARE(bytes, expected);
        QCOMPARE(r.Name, QStringLiteral("  Čapek Karel ")); // memory untouched
    }

    void roundTrip_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("readBack");
        QTest::newRow("plain") << QStringLiteral("text") << QStringLiteral("text");
        QTest::newRow("continuation") << QStringLiteral("a\r\nb\r\nc") << QStringLiteral("a\r\nb\r\nc");
        // The one row of a text with an inner line lost: an empty line inside a value does not
        // come back, so the text read is not the text written.
        QTest::newRow("empty line dropped") << QStringLiteral("first\r\n\r\nthird") << QStringLiteral("first\r\nthird");
        QTest::newRow("blanks trimmed") << QStringLiteral("  x  ") << QStringLiteral("x");
        QTest::newRow("tab kept") << QStringLiteral("\tx\u00A0") << QStringLiteral("\tx\u00A0");
        QTest::newRow("markup") << QStringLiteral("{Josefa|novák josef} a ¶Marie¶")
                                << QStringLiteral("{Josefa|novák josef} a ¶Marie¶");
    }
    void roundTrip()
    {
        QFETCH(QString, text);
        QFETCH(QString, readBack);
        // The second person shows that the reader is still in step after the text of the first. As
        // the one with a photo, it also makes the expected photo count 1.
        const QList<PersonRecord> in{writer(QStringLiteral("A"), text),
                                     writer(QStringLiteral("B"), QStringLiteral("b"), QStringLiteral("b.jpg"))};
        const PersonFileContent c = readPersonFile(writePersonFile(in));
        QCOMPARE(c.announced, 2);
        QCOMPARE(c.persons.size(), 2);
        QCOMPARE(c.persons[0].Text, readBack);
        QCOMPARE(c.persons[1].Name, QStringLiteral("B"));
        QCOMPARE(c.persons[1].Sex, QStringLiteral("muz"));
        QCOMPARE(c.photoCount, 1);
    }

    void everyByteSurvivesAField()
    {
        // All bytes but the line ends, as one Name value (no leading/trailing blank).
        QByteArray raw("x");
        for (int b = 0; b < 256; ++b)
            if (b != '\r' && b != '\n')
                raw.append(static_cast<char>(b));
        raw.append('x');
        PersonRecord r = writer(decodeCp1250(raw));
        const QByteArray file = writePersonFile(QList<PersonRecord>{r});
        // The raw bytes stand in the file unescaped, the zero and the field mark 0x87 included.
        // The mark is harmless there because it is not the first byte of a line.
        QVERIFY(file.contains(raw));
        // value(0) gives an empty record when nothing was read, so a broken reader fails the
        // comparison instead of stopping the program on an index out of range.
        QCOMPARE(readPersonFile(file).persons.value(0).Name, r.Name);
    }

    void readsDamagedAndOddFiles_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<int>("announced");
        QTest::addColumn<int>("complete");
        QTest::addColumn<int>("photos");
        QTest::addColumn<QString>("firstName");
        // A whole record: the name A, activity o, a birth date, no death date, a photo, the text t
        // and the sex. The rows put different first lines before it and different remains after
        // it.
        const QByteArray one = "\x87"
                               "A\r\n\x87o\r\n\x87"
                               "1.1.1900\r\n\x87\r\n\x87p.jpg\r\n\x87t\r\n\x87zena\r\n";
        QTest::newRow("empty file") << QByteArray() << 0 << 0 << 0 << QString();
        QTest::newRow("zero persons, rest ignored") << QByteArray(" 0\r\n") + one << 0 << 0 << 0 << QString();
        QTest::newRow("no number") << QByteArray("abc\r\n") + one << 0 << 0 << 0 << QString();
        QTest::newRow("number then junk") << QByteArray(" 1xyz\r\n") + one << 1 << 1 << 1 << QStringLiteral("A");
        QTest::newRow("lines after last record") << QByteArray(" 1\r\n") + one + "\x87Z\r\nrest\r\n"
                                                 << 1 << 1 << 1 << QStringLiteral("A");
        // Three announced, one whole record and two fields of a second. The begun record is left
        // out, so 1 of 3 persons comes back and the content reports itself truncated.
        QTest::newRow("announces more than it holds") << QByteArray(" 3\r\n") + one
                + "\x87"
                  "B\r\n\x87o\r\n" << 3 << 1 << 1 << QStringLiteral("A");
        QTest::newRow("continuation before first field")
            << QByteArray(" 1\r\nstray\r\n") + one << 1 << 1 << 1 << QStringLiteral("A");
        // The photo field holds three blanks, which does not count as a photo although the reader
        // leaves the blanks in the value.
        QTest::newRow("LF line ends") << QByteArray(" 1\n\x87"
                                                    "A\n\x87o\n\x87\n\x87\n\x87   \n\x87t\n\x87muz\n")
                                      << 1 << 1 << 0 << QStringLiteral("A");
        // Trimming belongs to the writer; the reader hands over the blanks as they stand. Such a
        // file therefore changes once it is read and written again.
        QTest::newRow("untrimmed on read")
            << QByteArray(" 1\r\n\x87 A \r\n\x87o\r\n\x87\r\n\x87\r\n\x87\r\n\x87t\r\n\x87muz\r\n") << 1 << 1 << 0
            << QStringLiteral(" A ");
    }
    void readsDamagedAndOddFiles()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(int, announced);
        QFETCH(int, complete);
        QFETCH(int, photos);
        QFETCH(QString, firstName);
        const PersonFileContent c = readPersonFile(bytes);
        QCOMPARE(c.announced, announced);
        QCOMPARE(c.persons.size(), complete);
        QCOMPARE(c.photoCount, photos);
        // Truncated means fewer whole records than announced. Lines beyond the announced count do
        // not set it, as the row with lines after the last record shows.
        QCOMPARE(c.truncated(), complete < announced);
        if (complete > 0)
            QCOMPARE(c.persons[0].Name, firstName);
    }

    // Continuation lines belong to the field line before them, whatever the
    // line ends; after a record's seventh field they belong to no field.
    void continuationLines_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("sex");
        QTest::addColumn<QString>("secondName");
        // The first person up to its empty photo field, under a count of 2. Each row adds the text
        // and the sex as it needs, and the second person then shows whether the lines before it
        // shifted any field.
        const QByteArray head = " 2\r\n\x87"
                                "A\r\n\x87o\r\n\x87\r\n\x87\r\n\x87\r\n";
        const QByteArray second = "\x87"
                                  "B\r\n\x87o\r\n\x87\r\n\x87\r\n\x87\r\n\x87t\r\n\x87zena\r\n";
        QTest::newRow("two lines") << head + "\x87one\r\ntwo\r\n\x87muz\r\n" + second << QStringLiteral("one\r\ntwo")
                                   << QStringLiteral("muz") << QStringLiteral("B");
        QTest::newRow("empty lines between")
            << head + "\x87one\r\n\r\n\r\ntwo\r\n\r\nthree\r\n\x87muz\r\n" + second
            << QStringLiteral("one\r\ntwo\r\nthree") << QStringLiteral("muz") << QStringLiteral("B");
        // The lines of a value are joined with CR LF whatever ended them in the file, so a text
        // read from LF lines is written back with CR LF.
        QTest::newRow("LF ends") << head + "\x87one\ntwo\n\x87muz\n" + second << QStringLiteral("one\r\ntwo")
                                 << QStringLiteral("muz") << QStringLiteral("B");
        // Only the CR directly before the LF belongs to the line end. Of the two CRs here the
        // first stays in the text.
        QTest::newRow("CR kept inside a line")
            << head + "\x87one\r\r\ntwo\r\n\x87muz\r\n" + second << QStringLiteral("one\r\r\ntwo")
            << QStringLiteral("muz") << QStringLiteral("B");
        // The sex is complete with its own line. The stray lines must neither be added to it nor
        // become the name of the next person.
        QTest::newRow("after the seventh field") << head + "\x87t\r\n\x87muz\r\nstray\r\nmore\r\n" + second
                                                 << QStringLiteral("t") << QStringLiteral("muz") << QStringLiteral("B");
        // The last field ends with the file instead of a line end and still completes the record.
        // This row brings its own head with a count of 1 and has no second person, which the empty
        // second name tells the test.
        QTest::newRow("no line end at the end")
            << QByteArray(" 1\r\n\x87"
                          "A\r\n\x87o\r\n\x87\r\n\x87\r\n\x87\r\n\x87one\r\ntwo\r\n\x87muz")
            << QStringLiteral("one\r\ntwo") << QStringLiteral("muz") << QString();
    }
    void continuationLines()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, text);
        QFETCH(QString, sex);
        QFETCH(QString, secondName);
        const PersonFileContent c = readPersonFile(bytes);
        QCOMPARE(c.persons.size(), secondName.isEmpty() ? 1 : 2);
        QCOMPARE(c.persons[0].Text, text);
        QCOMPARE(c.persons[0].Sex, sex);
        if (!secondName.isEmpty()) {
            QCOMPARE(c.persons[1].Name, secondName);
            QCOMPARE(c.persons[1].Text, QStringLiteral("t"));
            QCOMPARE(c.persons[1].Sex, QStringLiteral("zena"));
        }
    }

    // The values of a record read from a file share one allocation; each must
    // still behave as a string of its own.
    void readValuesBehaveAsOwnStrings()
    {
        const QByteArray file = writePersonFile(
            QList<PersonRecord>{writer(QStringLiteral("Čapek Karel"), QStringLiteral("první\r\ndruhý ¶řádek¶"),
                                       QStringLiteral("capek.jpg")),
                                writer(QStringLiteral("Žák Jan"))});
        PersonFileContent c = readPersonFile(file);
        QCOMPARE(c.persons.size(), 2);

        // Every value ends in a zero, as a string's characters always do.
        for (const PersonRecord& r : c.persons) {
            // The text is not in this list because it is kept as code page bytes, not as a
            // QString; its closing zero is a single byte and is checked after the loop.
            for (const QString* v : {&r.Name, &r.Activity, &r.BirthDate, &r.DeathDate, &r.PhotoFile, &r.Sex})
                QCOMPARE(v->utf16()[v->size()], u'\0');
            QCOMPARE(r.Text.bytes().data()[r.Text.size()], '\0');
        }

        // Changing one value leaves the others, and copies, as they were.
        PersonRecord& r = c.persons[0];
        const QString textBefore = r.Text;
        // Three kinds of change, each a danger to a shared allocation: growing could run into the
        // value behind it, writing in place could reach a copy, and clearing could release memory
        // the others still use.
        r.Name.append(QStringLiteral(" ml."));
        r.Activity[0] = u'S';
        r.Sex.clear();
        QCOMPARE(r.Name, QStringLiteral("Čapek Karel ml."));
        QCOMPARE(r.Activity, QStringLiteral("Spisovatel"));
        QCOMPARE(r.BirthDate, QStringLiteral("9.1.1890"));
        QCOMPARE(r.Text, QStringLiteral("první\r\ndruhý ¶řádek¶"));
        QCOMPARE(r.PhotoFile, QStringLiteral("capek.jpg"));
        QCOMPARE(textBefore, r.Text);

        // The last value left of a record grows and shrinks on its own.
        QString birth = c.persons[1].BirthDate;
        c.persons.clear();
        birth.append(QString(500, u'x'));
        // The 8 characters of 9.1.1890 and the 500 added. The value has to move to memory of its
        // own, since its old place has no room for 508.
        QCOMPARE(birth.size(), 8 + 500);
        QVERIFY(birth.startsWith(QStringLiteral("9.1.1890x")));
        birth.truncate(3);
        // Gives back the spare room, which makes the string reallocate once more, now to a smaller
        // size, after its record is gone.
        birth.squeeze();
        QCOMPARE(birth, QStringLiteral("9.1"));
        QCOMPARE(textBefore, QStringLiteral("první\r\ndruhý ¶řádek¶"));
    }

    // A large file is read in groups of records: every value of every
    // person comes back, whatever the line ends of its neighbours.
    void largeFileReadsEveryValue_data()
    {
        QTest::addColumn<bool>("oddLineEnds");
        QTest::newRow("as written") << false;
        QTest::newRow("LF and empty lines here and there") << true;
    }
    void largeFileReadsEveryValue()
    {
        QFETCH(bool, oddLineEnds);
        QList<PersonRecord> persons;
        // The remainders vary the fields independently: a photo for every 5th person, no death
        // date for every 3rd, no sex for every 11th. With i % 7 == 0 nothing stands before the
        // line break, so the text opens with an empty first line, which must be kept.
        for (int i = 0; i < 3000; ++i) {
            PersonRecord r =
                writer(QStringLiteral("Řezníček %1").arg(i),
                       QStringLiteral("¶%1¶ ").arg(i).repeated(i % 7) + QStringLiteral("\r\ndruhý řádek %1").arg(i),
                       i % 5 ? QString() : QStringLiteral("r%1.jpg").arg(i));
            r.DeathDate = i % 3 ? r.DeathDate : QString();
            r.Sex = i % 11 ? r.Sex : QString();
            persons.append(r);
        }
        QByteArray file = writePersonFile(persons);
        QVERIFY(file.size() > 200 * 1024); // several groups
        if (oddLineEnds) {
            // Every 97th person's text with an LF line end and an empty line.
            for (int i = 0; i < persons.size(); i += 97) {
                // The line end after the number belongs to the pattern: without it "97" would also
                // match the start of "970". The replacement ends the first line with LF and puts
                // an empty line after it.
                const QByteArray from = encodeCp1250(QStringLiteral("\r\ndruhý řádek %1\r\n").arg(i));
                const QByteArray to = encodeCp1250(QStringLiteral("\n\r\ndruhý řádek %1\r\n").arg(i));
                const qsizetype at = file.indexOf(from);
                // indexOf gives -1 when the pattern is missing, and the replacement would then not
                // do what the row is about.
                QVERIFY(at > 0);
                file.replace(at, from.size(), to);
            }
        }
        // The changed line ends alter no value: the empty line is dropped and the lines are joined
        // with CR LF again, so both rows are compared with the same input.
        const PersonFileContent c = readPersonFile(file);
        QCOMPARE(c.persons.size(), persons.size());
        int photos = 0;
        for (int i = 0; i < persons.size(); ++i) {
            const PersonRecord& in = persons[i];
            const PersonRecord& out = c.persons[i];
            // The input is trimmed for the comparison because the writer trims; the other fields
            // have no blanks at their ends and are compared as they are.
            QCOMPARE(out.Name, trimBlanks(in.Name));
            QCOMPARE(out.Activity, in.Activity);
            QCOMPARE(out.BirthDate, in.BirthDate);
            QCOMPARE(out.DeathDate, in.DeathDate);
            QCOMPARE(out.PhotoFile, in.PhotoFile);
            QCOMPARE(out.Text, trimBlanks(in.Text));
            QCOMPARE(out.Sex, in.Sex);
            QCOMPARE(out.Text.bytes().data()[out.Text.size()], '\0');
            photos += in.hasPhoto() ? 1 : 0;
        }
        QCOMPARE(c.photoCount, photos);
    }

    // Read from a device in pieces of any size, a file reads as it does
    // whole: the persons, the photos, the damage and the empty lines, also
    // where a piece ends inside a line, a CR LF or a value of many lines.
    void piecesReadAsTheWholeFile_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        const QByteArray one = "\x87"
                               "A\r\n\x87o\r\n\x87"
                               "1.1.1900\r\n\x87\r\n\x87p.jpg\r\n\x87t\r\n\x87zena\r\n";
        const QByteArray head = " 2\r\n\x87"
                                "A\r\n\x87o\r\n\x87\r\n\x87\r\n\x87\r\n";
        const QByteArray second = "\x87"
                                  "B\r\n\x87o\r\n\x87\r\n\x87\r\n\x87\r\n\x87t\r\n\x87zena\r\n";
        QTest::newRow("empty file") << QByteArray();
        QTest::newRow("line 1 alone, no line end") << QByteArray(" 5");
        QTest::newRow("no number") << QByteArray("abc\r\n") + one;
        QTest::newRow("lines after the last person") << QByteArray(" 1\r\n") + one + "\x87Z\r\nrest\r\n\r\n";
        // The file stops after the second field of the second person, with a continuation and an
        // empty line behind it. What is counted as damage there must not depend on where a piece
        // ends.
        QTest::newRow("ends inside a person") << QByteArray(" 3\r\n") + one
                + "\x87"
                  "B\r\n\x87o\r\nmore\r\n\r\n";
        QTest::newRow("stray lines") << QByteArray(" 1\r\nstray\r\n") + one;
        QTest::newRow("empty lines inside a value")
            << head + "\x87one\r\n\r\n\r\ntwo\r\n\r\nthree\r\n\x87muz\r\n\r\n" + second;
        QTest::newRow("LF and CR inside lines") << head + "\x87one\r\r\ntwo\n\n\x87muz\nstray\n" + second;
        QTest::newRow("no line end at the end") << QByteArray(" 1\r\n\x87"
                                                              "A\r\n\x87o\r\n\x87\r\n\x87\r\n\x87\r\n\x87"
                                                              "one\r\ntwo\r\n\x87muz");
        // The name line of the second person opens with two marks. Whatever the reader makes of it
        // whole, it must make the same in pieces.
        QTest::newRow("out of step") << QByteArray(" 3\r\n") + one + "\x87" + one + one;
    }
    void piecesReadAsTheWholeFile()
    {
        QFETCH(QByteArray, bytes);
        // The file read in one go is the measure. This test does not say what the right result is;
        // the tests above do that.
        const PersonFileContent whole = readPersonFile(bytes);
        // A first piece of n bytes ends after byte n, so going through every size puts a cut at
        // every place in the file. The last size is one more than the file, which then fits in one
        // piece; for the empty file it is the single pass.
        for (qsizetype piece = 1; piece <= bytes.size() + 1; ++piece) {
            QBuffer device(&bytes);
            QVERIFY(device.open(QIODevice::ReadOnly));
            PersonFileReader reader;
            // The empty second argument means that no bytes were taken from the device beforehand.
            // finish() comes after the whole device is read, as it completes what the last piece
            // left open.
            QVERIFY(reader.readDevice(device, {}, piece));
            const PersonFileContent c = reader.finish();
            const QByteArray at = "pieces of " + QByteArray::number(piece);
            QVERIFY2(c.persons == whole.persons, at);
            QVERIFY2(c.damage == whole.damage, at);
            QVERIFY2(c.announced == whole.announced && c.photoCount == whole.photoCount, at);
        }
    }

    // The opening read first (line 1 and the count it announces, as a load
    // checks it), then the rest from it: the same file, in pieces of any size.
    void openingThenRestReadAsTheWholeFile_data() { piecesReadAsTheWholeFile_data(); }
    void openingThenRestReadAsTheWholeFile()
    {
        QFETCH(QByteArray, bytes);
        const PersonFileContent whole = readPersonFile(bytes);
        for (qsizetype piece = 1; piece <= bytes.size() + 1; ++piece) {
            QBuffer device(&bytes);
            QVERIFY(device.open(QIODevice::ReadOnly));
            std::optional<PersonFileReader::Opening> opening = PersonFileReader::readOpening(device, piece);
            const QByteArray at = "pieces of " + QByteArray::number(piece);
            // The check for a value comes first, as the opening is optional. An empty file or one
            // without a number still gives an opening, with a count of 0.
            QVERIFY2(opening && opening->announced == whole.announced, at);
            PersonFileReader reader;
            // The bytes read so far go in before the rest of the device; without them the reader
            // would start in the middle of the file. They are moved out, so opening->bytes must
            // not be used after this.
            QVERIFY(reader.readDevice(device, std::move(opening->bytes), piece));
            const PersonFileContent c = reader.finish();
            QVERIFY2(c.persons == whole.persons, at);
            QVERIFY2(c.damage == whole.damage, at);
            QVERIFY2(c.announced == whole.announced && c.photoCount == whole.photoCount, at);
        }
    }

    // A large file read from disk the way the program loads it reads as the
    // same file whole: every value, the photos, the damage; also a value of
    // many lines longer than a piece, and a damaged end. The summary
    // (almanor-db info) counts the same without the values.
    void largeFileReadInPieces()
    {
        QList<PersonRecord> persons;
        for (int i = 0; i < 9000; ++i)
            persons.append(writer(QStringLiteral("Řezníček %1").arg(i),
                                  QStringLiteral("Žluťoučký kůň úpěl ďábelské ódy %1. ").arg(i).repeated(18),
                                  i % 5 ? QString() : QStringLiteral("r%1.jpg").arg(i)));
        // 40000 lines of about 50 bytes make a value of about 2 MB, so there are pieces that hold
        // neither its start nor its end.
        QString longText;
        for (int line = 0; line < 40000; ++line)
            longText += QStringLiteral("řádek %1 dlouhého textu s {odkazem|novák jan}\r\n").arg(line);
        persons[4500].Text = longText + QStringLiteral("konec");
        QByteArray file = writePersonFile(persons);
        // Empty lines before every name, lines after the last person.
        file.replace(cp(QStringLiteral("\r\n‡Řezn")), cp(QStringLiteral("\n\r\n‡Řezn")));
        // Two lines beyond the announced count, the first looking like a new name. They give the 2
        // in linesAfterEnd below and add no person.
        file += cp(QStringLiteral("‡navíc\r\nřádek\r\n"));
        QVERIFY(file.size() > 8 * 1024 * 1024);
        // Guards the test itself: if the piece size is raised so far that the long value no longer
        // spans several pieces, this fails instead of the case silently going untested.
        QVERIFY(persons[4500].Text.size() > 4 * PersonFileReader::kPieceSize);
        const PersonFileContent whole = readPersonFile(file);
        QTemporaryDir dir;
        QFile f(dir.filePath(QStringLiteral("velka.dat")));
        QVERIFY(f.open(QIODevice::WriteOnly) && f.write(file) == file.size());
        // Closing writes out what QFile still buffers; the file is then opened anew and read from
        // its start.
        f.close();

        QVERIFY(f.open(QIODevice::ReadOnly | QIODevice::Unbuffered));
        PersonFileReader reader;
        QVERIFY(reader.readDevice(f));
        const PersonFileContent c = reader.finish();
        QCOMPARE(c.persons.size(), persons.size());
        QVERIFY(c.persons == whole.persons);
        // Compared with the input as well, since a fault that the whole read and the read in
        // pieces share would pass the comparison above.
        QCOMPARE(c.persons[4500].Text, trimBlanks(persons[4500].Text));
        QCOMPARE(c.photoCount, whole.photoCount);
        QCOMPARE(c.announced, whole.announced);
        QCOMPARE(c.damage.linesAfterEnd, 2);
        QVERIFY(c.damage == whole.damage);
        f.close();

        QVERIFY(f.open(QIODevice::ReadOnly));
        // This mode gives a record for each person, so the counts and the damage must agree with
        // the full read, but of the values only the photo and the sex are compared.
        PersonFileReader counter({}, kMaxPersons, {}, PersonFileReader::Values::photoAndSex);
        QVERIFY(counter.readDevice(f));
        const PersonFileContent summary = counter.finish();
        QCOMPARE(summary.persons.size(), whole.persons.size());
        QCOMPARE(summary.photoCount, whole.photoCount);
        QCOMPARE(summary.announced, whole.announced);
        QVERIFY(summary.damage == whole.damage);
        // Steps of 250 reach persons that have a photo, as 250 is a multiple of 5, and among them
        // number 4500 with the long text.
        for (qsizetype i = 0; i < summary.persons.size(); i += 250) {
            QCOMPARE(summary.persons[i].PhotoFile, whole.persons[i].PhotoFile);
            QCOMPARE(summary.persons[i].Sex, whole.persons[i].Sex);
        }
    }

    // A device that fails half-way is not read whole, and says so.
    void failingDeviceIsNotReadWhole()
    {
        // Hands out the first half of its bytes and then reports an error. Being sequential, it
        // offers the reader no size that would show beforehand how much is to come.
        class FailingDevice : public QIODevice {
        public:
            explicit FailingDevice(QByteArray bytes)
                : m_bytes(std::move(bytes))
            {
            }
            bool isSequential() const override { return true; }

        protected:
            qint64 readData(char* data, qint64 max) override
            {
                // -1 tells a failure, where 0 would mean that nothing more is there for now. The
                // reader must not take the first for the end of the file.
                if (m_at >= m_bytes.size() / 2)
                    return -1;
                // Cut at the half, so a large request gets the bytes before the failure and the
                // next one gets the error.
                const qint64 n = qMin<qint64>(max, m_bytes.size() / 2 - m_at);
                std::memcpy(data, m_bytes.constData() + m_at, static_cast<size_t>(n));
                m_at += n;
                return n;
            }
            // Pure virtual in QIODevice, so it has to be defined although the device is opened for
            // reading only.
            qint64 writeData(const char*, qint64) override { return -1; }

        private:
            QByteArray m_bytes;
            qint64 m_at = 0;
        };
        QList<PersonRecord> persons;
        for (int i = 0; i < 100; ++i)
            persons.append(writer(QStringLiteral("Žák %1").arg(i)));
        FailingDevice device(writePersonFile(persons));
        QVERIFY(device.open(QIODevice::ReadOnly));
        PersonFileReader reader;
        // The file has 5796 bytes and the device gives 2898 of them, more than five pieces of 512.
        // The failure thus comes after good data, and the records read until then must not make
        // the result true.
        QVERIFY(!reader.readDevice(device, {}, 512));
    }

    // Written piece by piece, the file is byte for byte the one written whole.
    void piecewiseWriteIsTheSameFile_data()
    {
        QTest::addColumn<int>("pieceSize");
        QTest::newRow("1 byte") << 1;
        QTest::newRow("100 bytes") << 100;
        QTest::newRow("default") << 64 * 1024;
    }
    void piecewiseWriteIsTheSameFile()
    {
        QFETCH(int, pieceSize);
        QList<PersonRecord> persons;
        // Blanks around the names and an empty line in the text, so both ways of writing have to
        // trim and lay out the values alike.
        for (int i = 0; i < 50; ++i)
            persons.append(writer(QStringLiteral(" Žák %1 ").arg(i), QStringLiteral("první\r\n\r\n ¶druhý¶ "),
                                  i % 3 ? QString() : QStringLiteral("p%1.jpg").arg(i)));
        QByteArray pieces;
        int calls = 0;
        QVERIFY(writePersonFile(
            persons.constData(), static_cast<int>(persons.size()),
            [&](QByteArrayView piece) {
                ++calls;
                // The sink gets a view that does not own its bytes, so they are copied here at
                // once.
                pieces.append(piece);
                return true;
            },
            pieceSize));
        QCOMPARE(pieces, writePersonFile(persons));
        QVERIFY(calls >= 1);
        // The size is a threshold, not a cut: a piece holds whole records and goes out once it is
        // large enough. With a size of 1 each record is a piece of its own, which makes 50 calls.
        if (pieceSize == 1)
            QCOMPARE(calls, 50); // one record a piece, the first with line 1

        // A sink that refuses stops the writing at once.
        calls = 0;
        // The sink answers true to the first call, as 1 < 2, and false to the second. A third call
        // would mean that the writer went on after the refusal, and its own result must be false
        // too.
        QVERIFY(!writePersonFile(
            persons.constData(), static_cast<int>(persons.size()), [&](QByteArrayView) { return ++calls < 2; }, 1));
        QCOMPARE(calls, 2);

        // An empty table is line 1 alone.
        pieces.clear();
        QVERIFY(writePersonFile(persons.constData(), 0, [&](QByteArrayView piece) {
            pieces.append(piece);
            return true;
        }));
        QCOMPARE(pieces, QByteArray(" 0\r\n"));
    }

    void progressAtEvery200th()
    {
        QList<PersonRecord> persons;
        for (int i = 0; i < 450; ++i)
            persons.append(writer(QStringLiteral("P%1").arg(i)));
        QList<int> seen;
        const auto c = readPersonFile(writePersonFile(persons), [&](int p) { seen.append(p); });
        QCOMPARE(c.persons.size(), 450);
        // Called after each full 200 persons with the number read so far. The remaining 50 bring
        // no call, so a progress display must not wait for the total to be reported.
        QCOMPARE(seen, (QList<int>{200, 400}));
    }

    void readerStopsAtLimit()
    {
        QList<PersonRecord> persons(5, writer(QStringLiteral("X")));
        // Five are in the file and announced; the limit in the third argument ends the reading
        // after three.
        QCOMPARE(readPersonFile(writePersonFile(persons), {}, 3).persons.size(), 3);
    }

    void dates_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("valid");
        QTest::newRow("full") << QStringLiteral("14.3.1879") << true;
        QTest::newRow("blanks") << QStringLiteral("14. 3. 1879") << true;
        // 2000 can be divided by 400 and is a leap year; 1900 can be divided by 100 but not by 400
        // and is none, so the next row is refused.
        QTest::newRow("leap day") << QStringLiteral("29.2.2000") << true;
        QTest::newRow("no leap day 1900") << QStringLiteral("29.2.1900") << false;
        QTest::newRow("impossible") << QStringLiteral("31.4.1950") << false;
        // A year without day and month is no date for this function, although the age rule below
        // accepts it as a plausible entry.
        QTest::newRow("year alone") << QStringLiteral("1879") << false;
        QTest::newRow("slashes") << QStringLiteral("14/3/1879") << false;
        QTest::newRow("trailing junk") << QStringLiteral("14.3.1879x") << false;
    }
    void dates()
    {
        QFETCH(QString, text);
        QFETCH(bool, valid);
        QCOMPARE(parseCzechDate(text).has_value(), valid);
    }

    void dayCountsAreExact()
    {
        const CzechDate a{1, 1, 1900}, b{1, 1, 1950};
        // 50 * 365 = 18250, and the 12 leap days from 1904 to 1948 make 18262.
        QCOMPARE(daysBetween(a, b), qint64(18262));
        QCOMPARE(daysBetween(CzechDate{29, 2, 2000}, CzechDate{28, 2, 2001}), qint64(365));
        // A full cycle of the Gregorian calendar: 400 * 365 = 146000 and 97 leap days.
        QCOMPARE(daysBetween(CzechDate{1, 1, 1600}, CzechDate{1, 1, 2000}), qint64(146097));
        // Day 0 is 1.1.1970, so this date lies far on the negative side, where a division rounding
        // towards zero would give the wrong day.
        QCOMPARE(CzechDate::fromDayNumber(CzechDate{15, 10, 1582}.dayNumber()), (CzechDate{15, 10, 1582}));
        QCOMPARE(CzechDate::fromDayNumber(0), (CzechDate{1, 1, 1970}));
    }

    void personAgeCases_data()
    {
        QTest::addColumn<QString>("birth");
        QTest::addColumn<QString>("death");
        QTest::addColumn<QString>("age");
        QTest::addColumn<bool>("plausible");
        // Fifty years of 365.25 days are 18262.5 days, which lies between this row and the next:
        // one more day turns 49 into 50. The age text has a blank before the number.
        QTest::newRow("18262 days") << "1.1.1900"
                                    << "1.1.1950"
                                    << " 49" << true;
        QTest::newRow("18263 days") << "1.1.1900"
                                    << "2.1.1950"
                                    << " 50" << true;
        // Both dates are valid and in order, yet 365 days give no age and count as implausible.
        QTest::newRow("365 days") << "29.2.2000"
                                  << "28.2.2001"
                                  << "" << false;
        // No age can be told from years alone, but the entry is accepted. An empty text therefore
        // does not mean a mistake; the second value tells the two apart.
        QTest::newRow("year alone") << "1879"
                                    << "1950"
                                    << "" << true;
        QTest::newRow("death before birth") << "1.1.1950"
                                            << "1.1.1900"
                                            << "" << false;
        QTest::newRow("empty birth") << ""
                                     << "1.1.1900"
                                     << "" << true;
        QTest::newRow("blank birth") << "   "
                                     << ""
                                     << "" << true;
        // Not a date and not a plain year either, so unlike the row with years alone it is
        // reported as implausible.
        QTest::newRow("unreadable") << "xx.yy.zzzz"
                                    << "1.1.1950"
                                    << "" << false;
        // From 1.1.1800 to 2.1.1951 it is 151 years and a day: too old to be shown or believed.
        QTest::newRow("150 years") << "1.1.1800"
                                   << "2.1.1951"
                                   << "" << false;
        // An empty death date means that the age is counted to the given today. From 15.12.1976 to
        // 14.12.2026 there are 18261 days, still 49.
        QTest::newRow("living") << "15.12.1976"
                                << ""
                                << " 49" << true;
        QTest::newRow("trimmed") << " 1.1.1900 "
                                 << " 2.1.1950 "
                                 << " 50" << true;
    }
    void personAgeCases()
    {
        QFETCH(QString, birth);
        QFETCH(QString, death);
        QFETCH(QString, age);
        QFETCH(bool, plausible);
        // Today fixed: the living person is one day short of 50 calendar years.
        const PersonAgeResult r = personAge(birth, death, CzechDate{14, 12, 2026});
        QCOMPARE(r.text, age);
        QCOMPARE(r.plausible, plausible);
    }
};

QTEST_GUILESS_MAIN(TestPersonFile)
#include "test_personfile.moc"
