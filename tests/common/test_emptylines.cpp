// Empty lines inside a value: how many the database file loses and what it
// keeps, checked against the file's own writer and reader.
#include <QTest>

#include "common/emptylines.h"
#include "common/personfile.h"
#include "common/textutil.h"
#include "tests/support/person.h"

namespace {

// A line feed alone comes back from the file as CR LF.
QString withFileLineEnds(const QString& value)
{
    QString out;
    for (qsizetype i = 0; i < value.size(); ++i) {
        if (value[i] == u'\n' && (i == 0 || value[i - 1] != u'\r'))
            out += u'\r';
        out += value[i];
    }
    return out;
}

} // namespace

class TestEmptyLines : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void asTheFileKeepsIt_data()
    {
        QTest::addColumn<QString>("value");
        QTest::addColumn<int>("dropped");
        QTest::addColumn<QString>("kept");
        QTest::newRow("one line") << QStringLiteral(" Praha ") << 0 << QStringLiteral(" Praha ");
        QTest::newRow("no empty line") << QStringLiteral("a\r\nb") << 0 << QStringLiteral("a\r\nb");
        QTest::newRow("one between") << QStringLiteral("a\r\n\r\nb") << 1 << QStringLiteral("a\r\nb");
        QTest::newRow("several, one at the end")
            << QStringLiteral("a\r\n\r\n\r\nb\r\n") << 3 << QStringLiteral("a\r\nb");
        QTest::newRow("line feeds alone") << QStringLiteral("a\n\nb\nc") << 1 << QStringLiteral("a\nb\nc");
        QTest::newRow("an empty first line stays") << QStringLiteral("\r\na") << 0 << QStringLiteral("\r\na");
        QTest::newRow("a line of blanks inside stays")
            << QStringLiteral("a\r\n \r\nb") << 0 << QStringLiteral("a\r\n \r\nb");
        // Trimmed by the next write, the line of blanks goes too.
        QTest::newRow("a line of blanks at the end") << QStringLiteral("a\r\n  \r\n") << 2 << QStringLiteral("a");
        QTest::newRow("a CR alone is no line end") << QStringLiteral("a\r\r\n\rb") << 0 << QStringLiteral("a\r\r\n\rb");
        QTest::newRow("other characters stay")
            << QStringLiteral("a\u00a0\t\r\n\r\n\u00adb") << 1 << QStringLiteral("a\u00a0\t\r\n\u00adb");
    }
    void asTheFileKeepsIt()
    {
        QFETCH(QString, value);
        QFETCH(int, dropped);
        QFETCH(QString, kept);
        QString v = value;
        QCOMPARE(dropEmptyLines(v), dropped);
        QCOMPARE(v, kept);
        QByteArray bytes = value.toLatin1();
        QCOMPARE(dropEmptyLines(bytes), dropped);
        QCOMPARE(bytes, kept.toLatin1());

        // Written and read back until nothing more goes: the file loses as
        // many empty lines and keeps the same text.
        PersonRecord p = person(QStringLiteral("Novák Jan"), {.text = value});
        int lost = 0;
        for (int pass = 0; pass < 5; ++pass) {
            const PersonFileContent read = readPersonFile(writePersonFile(QList<PersonRecord>{p}));
            lost += read.damage.emptyLines;
            p = read.persons.at(0);
        }
        QCOMPARE(lost, dropped);
        QCOMPARE(p.Text.toString(), withFileLineEnds(trimBlanks(kept)));
    }
};

QTEST_GUILESS_MAIN(TestEmptyLines)
#include "test_emptylines.moc"
