// The database information window, the about box and the web links: what
// they show and what they open.
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QtTest>

#include "almanor/settings/aboutwindow.h"
#include "almanor/settings/databaseinfowindow.h"
#include "almanor/settings/programversion.h"
#include "almanor/settings/settings.h"
#include "almanor/settings/weblinks.h"
#include "common/personfile.h"
#include "common/platformtext.h"
#include "tests/support/person.h"
#include "tests/support/recordingurlopener.h"
#include "tests/support/testenv.h"

namespace {

// Builds the bytes of a person file with the given number of persons, named Osoba 0, Osoba 1 and
// so on, all born on one date. The same count gives the same bytes, so a test can call it again to
// get the expected size. The rows of countLine_data cut four bytes off its front, which fits a
// count line of a blank, one digit, CR and LF, so they use a count below ten.
QByteArray database(int persons)
{
    QList<PersonRecord> list;
    PersonFields fields;
    fields.birth = QStringLiteral("1.1.1900");
    for (int i = 0; i < persons; ++i)
        list << person(QStringLiteral("Osoba %1").arg(i), fields);
    return writePersonFile(list);
}

// Sets the modification time of a file in the test folder. QVERIFY leaves only this helper when it
// fails; the calling test is marked failed but runs on to its own checks.
void setTime(const TestEnv& env, const QString& name, const QDateTime& time)
{
    QFile f(env.path(name));
    // Qt sets the time through an open file. ReadWrite does not truncate, so the content and the
    // size stay as written.
    QVERIFY(f.open(QIODevice::ReadWrite));
    QVERIFY(f.setFileTime(time, QFileDevice::FileModificationTime));
}

// Collects the texts of the thirteen boxes in index order. Boxes 0 to 11 are four groups of three
// (persons, size, last change) for csr230.dat, csr230.bak, svet230.dat and svet230.bak; box 12 is
// the number of photos.
QStringList values(const DatabaseInfoWindow& w)
{
    QStringList out;
    for (int i = 0; i <= 12; ++i)
        out << w.valueBox(i)->text();
    return out;
}

} // namespace

// The information window is tested through real files: each test puts files in a fresh TestEnv
// folder, builds the window over it and compares the box texts. The files must be there before the
// window is built, since the texts are read straight after construction. The about box and the
// links are tested with a recording opener, so that no browser starts and the requested addresses
// can be compared.
class TestInfoWindows : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void informationWithoutBackups()
    {
        TestEnv env;
        const QByteArray csr = database(3);
        env.writeFile("csr230.dat", csr);
        env.writeFile("svet230.dat", database(2));
        // Day, month, hour, minute and second all have one digit here: the expected text 5. 3.
        // 2026 9:07:03 pads the minutes and seconds but not the day, month or hour.
        setTime(env, "csr230.dat", QDateTime(QDate(2026, 3, 5), QTime(9, 7, 3)));
        setTime(env, "svet230.dat", QDateTime(QDate(2025, 12, 24), QTime(18, 30, 0)));
        env.writeFile("Pictures/a.jpg", "x");
        // Two of the three pictures count: the ending is matched without regard to case, so B.JPG
        // is in, and c.png is out. That gives the 2 in the last box.
        env.writeFile("Pictures/B.JPG", "x");
        env.writeFile("Pictures/c.png", "x");
        DatabaseInfoWindow w(env.folder());
        QCOMPARE(w.objectName(), QStringLiteral("Form6"));
        QCOMPARE(w.windowTitle(), QStringLiteral("Informace o databázích"));
        // The size is spelled out once with the Czech locale, so the grouping of digits and the
        // unit are checked against something other than czechByteSize, which supplies the other
        // expected size.
        const QString size = QLocale(QLocale::Czech).toString(csr.size()) + QStringLiteral(" B");
        QCOMPARE(
            values(w),
            QStringList({"3", size, "5. 3. 2026 9:07:03", "není", "není", "není", "2",
                         czechByteSize(database(2).size()), "24. 12. 2025 18:30:00", "není", "není", "není", "2"}));
        // The person count and the photo count stand out in bold; a size does not.
        QVERIFY(w.valueBox(0)->font().bold() && w.valueBox(12)->font().bold());
        QVERIFY(!w.valueBox(1)->font().bold());
        // The captions of the window, exactly.
        QCOMPARE(w.findChild<QLabel*>("Label1(5)")->text(), QStringLiteral("csr230.bak -  Poslení úprava"));
        QCOMPARE(w.findChild<QLabel*>("Label1(12)")->text(), QStringLiteral("Počet fotek v adresáři PICTURES"));
    }

    // No database files and an empty photo folder; then no photo folder at all.
    void nothingThere()
    {
        TestEnv env;
        // Four missing files with three boxes each give twelve times "není". The photo box
        // differs: it shows 0 both for an empty folder and for a missing one.
        QStringList expected(12, QStringLiteral("není"));
        expected << "0";
        QCOMPARE(values(DatabaseInfoWindow(env.folder())), expected);
        QVERIFY(QDir(env.path("Pictures")).removeRecursively());
        QCOMPARE(values(DatabaseInfoWindow(env.folder())), expected);
    }

    // The window names the data folder in use (the program folder, or the
    // user's own folder); a long path loses its middle in the box and stands
    // whole in the tooltip.
    void namesTheDataFolder_data()
    {
        QTest::addColumn<QString>("subfolder");
        QTest::newRow("short") << "";
        // Each of the three slashes is replaced by 80 letters and a slash, giving three nested
        // folders and 243 characters. The length is spread over three levels because file systems
        // limit the length of a single name, commonly to 255 bytes.
        QTest::newRow("long") << QString(3, u'/').replace(u'/', QString(80, u'd') + u'/');
    }
    void namesTheDataFolder()
    {
        QFETCH(QString, subfolder);
        TestEnv env;
        // cleanPath drops the slash at the end of the long subfolder, so the path compared below
        // has the same form as the folder handed to the window.
        const QString folder = QDir::cleanPath(env.path(subfolder));
        QVERIFY(QDir().mkpath(folder));
        DatabaseInfoWindow w(folder);
        QCOMPARE(w.findChild<QLabel*>("Label2")->text(), QStringLiteral("Složka dat:"));
        // The box found by its name and the one returned by folderBox() must be the same widget,
        // not two with equal texts.
        QCOMPARE(w.findChild<QLabel*>("Text2"), w.folderBox());
        const QString path = QDir::toNativeSeparators(folder);
        QCOMPARE(w.folderBox()->toolTip(), path);
        if (subfolder.isEmpty()) {
            QCOMPARE(w.folderBox()->text(), path);
        } else {
            QVERIFY(w.folderBox()->text().contains(QChar(0x2026)));
            // section(…, 0, 0) takes what stands before the ellipsis. It must be the beginning of
            // the real path, which shows that the cut was not made at the front.
            QVERIFY(path.startsWith(w.folderBox()->text().section(QChar(0x2026), 0, 0)));
        }
    }

    // The count shown is the one line 1 announces, whatever follows it.
    void countLine_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("shown");
        // The count line is exchanged and the two persons stay, so announced and real numbers
        // differ: 250 against 2 here, 1 against 2 in the next row.
        QTest::newRow("more announced than there are") << QByteArray(" 250\r\n") + database(2).mid(4) << "250";
        QTest::newRow("fewer announced") << QByteArray(" 1\r\n") + database(2).mid(4) << "1";
        QTest::newRow("number and more") << QByteArray(" 12 osob\r\n") << "12";
        QTest::newRow("no number") << QByteArray("osoby\r\n") << "0";
        // An empty file is not a missing one: its count is 0, where a missing file shows "není".
        QTest::newRow("empty file") << QByteArray() << "0";
        QTest::newRow("only one line, no line end") << QByteArray(" 7") << "7";
        // The digits end at the first x, so 42 is found although no line end follows in 100000
        // bytes.
        QTest::newRow("a line longer than is read") << QByteArray(" 42") + QByteArray(100000, 'x') << "42";
    }
    void countLine()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, shown);
        TestEnv env;
        // svet230.bak is the fourth file, so its count is in box 9 and its size in box 10.
        env.writeFile("svet230.bak", bytes);
        DatabaseInfoWindow w(env.folder());
        QCOMPARE(w.valueBox(9)->text(), shown);
        // The size is that of the whole file, also in the row where the line is longer than what
        // is read: 100003 bytes there.
        QCOMPARE(w.valueBox(10)->text(), czechByteSize(bytes.size()));
    }

    // Only the beginning of a file is read: a huge file without a line end
    // is no burden.
    void hugeFileIsNotReadWhole()
    {
        TestEnv env;
        QFile f(env.path("csr230.dat"));
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(" 9");
        // The file becomes 5 GiB, that is 5368709120 bytes, more than 32 bits can hold, so the
        // size check also fails if the size is cut to an int. Qt fills the added part with zero
        // bytes, so the count 9 is followed by zeros and no line end.
        if (!f.resize(qint64(5) << 30)) // sparse where the file system allows
            QSKIP("no room for a large file here");
        f.close();
        const DatabaseInfo info = readDatabaseInfo(env.folder());
        QCOMPARE(info.files[0].persons, 9);
        QCOMPARE(info.files[0].size, qint64(5) << 30);
    }

    // A file that exists but cannot be opened is told apart from a missing one: the count box says
    // "nelze přečíst", while the size is still shown, because it needs no reading of the content.
    void unreadableFile()
    {
        TestEnv env;
        env.writeFile("csr230.dat", database(1));
        QFile::setPermissions(env.path("csr230.dat"), QFileDevice::Permissions());
        // Taking the permissions away does not stop a privileged user such as root. The trial open
        // finds that out, and the test is skipped instead of failing for a reason outside the
        // program.
        if (QFile f(env.path("csr230.dat")); f.open(QIODevice::ReadOnly))
            QSKIP("this user reads every file");
        DatabaseInfoWindow w(env.folder());
        QCOMPARE(w.valueBox(0)->text(), QStringLiteral("nelze přečíst"));
        QCOMPARE(w.valueBox(1)->text(), czechByteSize(database(1).size()));
    }

    // The settings are built without load(), so the link leads to the default address. The dialogs
    // have nothing planned and must stay unused, since opening the site succeeds.
    void aboutBox()
    {
        Settings settings;
        RecordingUrlOpener opener;
        ScriptedDialogs dialogs;
        AboutWindow w(settings, dialogs, opener);
        QCOMPARE(w.objectName(), QStringLiteral("Form11"));
        QCOMPARE(w.windowTitle(), QStringLiteral("O programu Almanor "));
        // The version of the project and the system it was built for.
        const QString version = QStringLiteral("%1.%2.%3")
                                    .arg(ALMANOR_TEST_VERSION_MAJOR)
                                    .arg(ALMANOR_TEST_VERSION_MINOR)
                                    .arg(ALMANOR_TEST_VERSION_PATCH);
        // The blanks and the ".c" after the version belong to the text and are compared exactly.
        QCOMPARE(w.findChild<QLabel*>("Label1(1)")->text(),
                 QStringLiteral("verze  %1.c   pro %2 ").arg(version, platformText()));
        // The ending ties this test to Linux; on another platform this check fails.
        QVERIFY(platformText().endsWith(QStringLiteral("-bit Linux")));
        QCOMPARE(almanorVersionText(), version);
        for (int n = 2; n <= 5; ++n)
            QCOMPARE(w.findChild<QLabel*>(QStringLiteral("Label1(%1)").arg(n))->text(), aboutLines()[n - 2]);
        QVERIFY(aboutLines()[0].contains(QStringLiteral("svobodný software")));
        QVERIFY(aboutLines()[1].contains(QStringLiteral("GNU GPL verze 3")));
        // A click on the link line opens the program's site.
        QLabel* link = w.findChild<QLabel*>("Label1(6)");
        QCOMPARE(link->text(), QStringLiteral("almanor.example.org"));
        QVERIFY(link->font().underline() && link->font().bold());
        QTest::mouseClick(link, Qt::LeftButton);
        // Comparing the whole list also proves that one click opens the address once.
        QCOMPARE(opener.opened, QList<QUrl>{QUrl(kAlmanorWebDefault)});
        QVERIFY(dialogs.requests.isEmpty());
    }

    // The site is a setting; only web addresses are opened, failures are told.
    void aboutBoxAddress_data()
    {
        // An empty "opened" means that the opener is not reached at all. "told" is separate from
        // it, because a message appears both for a refused address and for a browser that fails.
        QTest::addColumn<QString>("web");
        QTest::addColumn<bool>("browserSucceeds");
        QTest::addColumn<QString>("opened");
        QTest::addColumn<bool>("told");
        QTest::newRow("own address") << "https://example.org/almanor/" << true << "https://example.org/almanor/"
                                     << false;
        QTest::newRow("without scheme") << "example.org" << true << "http://example.org" << false;
        QTest::newRow("a file") << "file:///etc/passwd" << true << "" << true;
        QTest::newRow("a program") << "/usr/bin/xterm" << true << "" << true;
        // The address is recorded although opening fails, so the request was made and its result
        // was looked at.
        QTest::newRow("browser fails") << "https://example.org/" << false << "https://example.org/" << true;
    }
    void aboutBoxAddress()
    {
        QFETCH(QString, web);
        QFETCH(bool, browserSucceeds);
        QFETCH(QString, opened);
        QFETCH(bool, told);
        TestEnv env;
        // The address goes into the store first; load() below then carries it into the settings
        // that the window is given.
        env.store->writeText(kAlmanorSection, "Web", web);
        Settings settings;
        settings.load(*env.store);
        RecordingUrlOpener opener;
        opener.succeeds = browserSucceeds;
        AboutWindow w(settings, env.dialogs, opener);
        w.openWebSite();
        QCOMPARE(opener.opened, opened.isEmpty() ? QList<QUrl>() : QList<QUrl>{QUrl(opened)});
        QCOMPARE(env.dialogs.messages().size(), told ? 1 : 0);
    }

    // One address for each item, a web address of its site.
    void webLinks_data()
    {
        // The blanks at the end of some captions are part of the expected text.
        QTest::addColumn<int>("item");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("host");
        QTest::newRow("1") << 1 << "Kosmonautika"
                           << "mek.kosmo.cz";
        QTest::newRow("2") << 2 << "Nobelovy ceny"
                           << "www.nobelprize.org";
        QTest::newRow("3") << 3 << "Osobnosti - životopisy   "
                           << "biography.hiu.cas.cz";
        QTest::newRow("4") << 4 << "České filmové nebe            "
                           << "www.filmovyprehled.cz";
        QTest::newRow("5") << 5 << "Filmová databáze"
                           << "www.csfd.cz";
    }
    void webLinks()
    {
        QFETCH(int, item);
        QFETCH(QString, caption);
        QFETCH(QString, host);
        QCOMPARE(QString::fromUtf8(webLink(item).caption), caption);
        QCOMPARE(QString::fromUtf8(webLink(item).item), QStringLiteral("mi_odkaz(%1)").arg(item));
        // Only the scheme and the host are pinned down, so the path of a link can change without
        // touching this test.
        QCOMPARE(webLinkUrl(item).scheme(), QStringLiteral("https"));
        QCOMPARE(webLinkUrl(item).host(), host);
    }
};

// Supplies main() with an application object, which the widgets need. The moc file is included
// below because the class with Q_OBJECT is declared in a .cpp file.
QTEST_MAIN(TestInfoWindows)
#include "test_infowindows.moc"
