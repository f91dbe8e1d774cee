// The sample databases as shipped: built from the CSV source by almanor-db,
// complete, with sound dates, links that find their persons, and photos that
// exist (the quiz needs living persons and persons of both sexes with photos).
#include <QtTest>

#include <QImageReader>
#include <QRegularExpression>
#include <QTemporaryDir>

#include "common/personfile.h"
#include "tools/dbcommands.h"

namespace {

// Runs checks over the two databases csr and svet in SAMPLE_DIR. Tests with a _data partner run
// once per key from addDatabaseRows; they load the persons through readDatabase, except
// builtFromSource, which compares raw bytes. Checks inside the loops name the offending person or
// file, and the minimum counts after them demand enough variety. The tests share no state, so each
// can run alone.
QString sampleDir()
{
    return QStringLiteral(SAMPLE_DIR);
}

// A file that cannot be opened or is truncated gives an empty list, just like one without persons.
// completeAndVaried, dates, markupAndLinks and photos fail on that through their minimum counts.
QList<PersonRecord> readDatabase(const QString& key)
{
    QFile f(sampleDir() + u'/' + key + QStringLiteral("230.dat"));
    if (!f.open(QIODevice::ReadOnly))
        return {};
    const PersonFileContent c = readPersonFile(f.readAll());
    return c.truncated() ? QList<PersonRecord>() : c.persons;
}

// The key is the stem of both file names: csr stands for csr.csv and csr230.dat. The row name
// shows in the test output which database failed.
void addDatabaseRows()
{
    QTest::addColumn<QString>("key");
    QTest::newRow("csr") << QStringLiteral("csr");
    QTest::newRow("svet") << QStringLiteral("svet");
}

} // namespace

// Qt Test calls the slot ending in _data first and then its partner once for each row. The last
// test has no such slot because its rule concerns svet alone.
class TestSampleData : public QObject {
    Q_OBJECT
private slots:
    void builtFromSource_data() { addDatabaseRows(); }
    void builtFromSource();
    void completeAndVaried_data() { addDatabaseRows(); }
    void completeAndVaried();
    void dates_data() { addDatabaseRows(); }
    void dates();
    void markupAndLinks_data() { addDatabaseRows(); }
    void markupAndLinks();
    void photos_data() { addDatabaseRows(); }
    void photos();
    void worldWomenWithoutCzechEnding();
};

void TestSampleData::builtFromSource()
{
    // Importing the CSV again gives the shipped file byte for byte, so the
    // file is current and in name order.
    QFETCH(QString, key);
    // The rebuilt file goes into a folder that is removed with tmp, so the shipped one is only
    // read.
    QTemporaryDir tmp;
    QVERIFY(tmp.isValid());
    const QString rebuilt = tmp.filePath(QStringLiteral("rebuilt.dat"));
    QString outText, errText;
    QTextStream out(&outText), err(&errText);
    // The tool runs inside the test process and writes to the two strings, so its own error text
    // can explain a nonzero result.
    const int rc = runDbTool(
        {QStringLiteral("import"), sampleDir() + u'/' + key + QStringLiteral(".csv"), QStringLiteral("-o"), rebuilt},
        out, err);
    QVERIFY2(rc == 0, qPrintable(errText));
    QFile a(sampleDir() + u'/' + key + QStringLiteral("230.dat")), b(rebuilt);
    QVERIFY(a.open(QIODevice::ReadOnly));
    QVERIFY(b.open(QIODevice::ReadOnly));
    QVERIFY2(a.readAll() == b.readAll(), "the .dat file is not what almanor-db makes of the CSV");
}

void TestSampleData::completeAndVaried()
{
    QFETCH(QString, key);
    const QList<PersonRecord> persons = readDatabase(key);
    QVERIFY(persons.size() >= 150);
    QSet<QString> names;
    int living = 0, women = 0;
    for (const PersonRecord& p : persons) {
        QVERIFY2(!p.Name.trimmed().isEmpty() && !p.Activity.trimmed().isEmpty(), qPrintable(p.Name));
        QVERIFY2(p.Sex == u"muz" || p.Sex == u"zena", qPrintable(p.Name));
        // Names must differ in more than case, because markupAndLinks looks up link targets by the
        // lower-case name and could not tell two such persons apart.
        QVERIFY2(!names.contains(p.Name.toLower()), qPrintable(p.Name));
        names.insert(p.Name.toLower());
        QVERIFY2(!p.Text.contains(u"\r\n\r\n") && !p.Text.trimmed().isEmpty(), qPrintable(p.Name));
        living += p.DeathDate.isEmpty();
        women += p.Sex == u"zena";
    }
    QVERIFY(living >= 25);
    QVERIFY(women >= 25);
}

void TestSampleData::dates()
{
    QFETCH(QString, key);
    static const QRegularExpression yearOnly(QStringLiteral("^\\d{4}$"));
    int yearOnlyCount = 0;
    for (const PersonRecord& p : readDatabase(key)) {
        for (const QString& d : {p.BirthDate, p.DeathDate}) {
            if (d.isEmpty())
                continue;
            // A bare year is a valid date here but no d.m.yyyy text, so it skips the parser. It is
            // counted because the test also wants at least three of them in each database.
            if (yearOnly.match(d).hasMatch()) {
                ++yearOnlyCount;
                continue;
            }
            const std::optional<CzechDate> date = parseCzechDate(d);
            QVERIFY2(date, qPrintable(p.Name + QStringLiteral(": ") + d));
            QCOMPARE(date->toText(), d); // d.m.yyyy without leading zeros
        }
        QVERIFY2(!p.BirthDate.isEmpty(), qPrintable(p.Name));
        // Both forms end in a four-digit year: "14.3.1879" and "1564" give 1879 and 1564.
        const int born = p.BirthDate.right(4).toInt();
        // The living are measured up to 2026: a birth in 1917 gives 109 and passes, one in 1916
        // gives 110 and fails.
        const int died = p.DeathDate.isEmpty() ? 2026 : p.DeathDate.right(4).toInt();
        QVERIFY2(died >= born && died - born < 110, qPrintable(p.Name));
        // The shortest full date, such as "1.1.1879", has 8 characters and a bare year has 4, so
        // the age is only worked out from a full date of birth.
        if (p.BirthDate.size() >= 8)
            QVERIFY2(personAge(p.BirthDate, p.DeathDate).plausible, qPrintable(p.Name));
    }
    QVERIFY(yearOnlyCount >= 3);
}

void TestSampleData::markupAndLinks()
{
    QFETCH(QString, key);
    const QList<PersonRecord> persons = readDatabase(key);
    // All names are gathered before any text is checked, since a link may point to a person later
    // in the list.
    QSet<QString> names;
    for (const PersonRecord& p : persons)
        names.insert(p.Name.toLower());
    // Group 1 is the part before the bar, group 2 the target: "{his brother|novak jan}" gives "his
    // brother" and "novak jan". Braces and bars are excluded from both, so a match cannot run on
    // into the next link.
    static const QRegularExpression link(QStringLiteral("\\{([^{}|]*)\\|([^{}|]*)\\}"));
    int links = 0;
    for (const PersonRecord& p : persons) {
        // The marks must pair up, and 20 of them make ten pairs at most.
        QVERIFY2(p.Text.count(u'¶') % 2 == 0, qPrintable(p.Name));
        QVERIFY2(p.Text.count(u'¶') <= 20, qPrintable(p.Name));
        int inText = 0;
        for (auto it = link.globalMatch(p.Text); it.hasNext();) {
            const QRegularExpressionMatch m = it.next();
            const QString target = m.captured(2);
            QVERIFY2(!m.captured(1).isEmpty(), qPrintable(p.Name));
            QVERIFY2(target == target.toLower(), qPrintable(p.Name + QStringLiteral(": ") + target));
            QVERIFY2(names.contains(target), qPrintable(p.Name + QStringLiteral(": ") + target));
            QVERIFY2(target != p.Name.toLower(), qPrintable(p.Name));
            ++inText;
        }
        QVERIFY2(inText <= 10, qPrintable(p.Name));
        // no braces or bars other than those of whole links
        QString rest = p.Text;
        // With the whole links taken out, a brace or bar that remains belongs to a broken one,
        // such as "{novak jan" without its end.
        rest.remove(link);
        QVERIFY2(!rest.contains(u'{') && !rest.contains(u'}') && !rest.contains(u'|'), qPrintable(p.Name));
        links += inText;
    }
    QVERIFY(links >= 30);
}

void TestSampleData::photos()
{
    QFETCH(QString, key);
    const QDir pictures(sampleDir() + QStringLiteral("/Pictures"));
    int withPhoto = 0, livingWithPhoto = 0;
    QHash<QString, int> bySex;
    for (const PersonRecord& p : readDatabase(key)) {
        if (p.PhotoFile.isEmpty())
            continue;
        static const QRegularExpression plain(QStringLiteral("^[a-z0-9_]+\\.jpg$"));
        QVERIFY2(plain.match(p.PhotoFile).hasMatch(), qPrintable(p.PhotoFile));
        const QString path = pictures.filePath(p.PhotoFile);
        QVERIFY2(QFileInfo::exists(path), qPrintable(path));
        // Slightly above the 24 KB that encodePortraitJpeg aims for by default.
        QVERIFY2(QFileInfo(path).size() <= 25 * 1024, qPrintable(path));
        QImageReader reader(path);
        QCOMPARE(reader.format(), QByteArray("jpeg"));
        QCOMPARE(reader.size(), QSize(220, 290));
        ++withPhoto;
        livingWithPhoto += p.DeathDate.isEmpty();
        ++bySex[p.Sex];
    }
    // The counts start anew for each key, so each database must reach them by itself.
    QVERIFY(withPhoto >= 30);
    QVERIFY(livingWithPhoto >= 8);
    QVERIFY(bySex.value(QStringLiteral("muz")) >= 8);
    QVERIFY(bySex.value(QStringLiteral("zena")) >= 8);
}

void TestSampleData::worldWomenWithoutCzechEnding()
{
    for (const PersonRecord& p : readDatabase(QStringLiteral("svet"))) {
        if (p.Sex != u"zena")
            continue;
        // Names put the surname first, so the part before the first space is tested and a given
        // name cannot trip the check.
        const QString surname = p.Name.section(u' ', 0, 0);
        QVERIFY2(!surname.endsWith(QStringLiteral("ová")), qPrintable(p.Name));
    }
}

// Starts a QCoreApplication, so the tests run without a display; reading image headers needs none.
QTEST_GUILESS_MAIN(TestSampleData)
#include "tst_sampledata.moc"
