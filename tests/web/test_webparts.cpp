// The parts of almanor-web that need no network: a text's markup as HTML,
// requests read from their target, person addresses, listen addresses.
#include <QtTest>

#include "tests/search/searchfixture.h"
#include "web/calendarfeed.h"
#include "web/listenaddress.h"
#include "web/markuphtml.h"
#include "web/nameindex.h"
#include "web/personaddress.h"
#include "web/webrequest.h"

// Checks pieces of the web program one at a time, with no server started. A slot ending in _data
// fills a table of rows, and QtTest runs the slot of the plain name once for each row. The person
// address test chains several pieces: a table position becomes an address, the address a path, the
// path a request, and the request must lead back to the same position.
class TestWebParts : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void markupAsHtml_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("html");
        // Taking both texts as QString keeps each row's values of the type its column declares; a
        // bare char literal streamed in would not match the column.
        const auto row = [](const char* name, const QString& stored, const QString& html) {
            QTest::newRow(name) << stored << html;
        };
        row("link and bold", QStringLiteral("Narodil se v rodině {Josefa|novák josef} a ¶Marie¶."),
            QStringLiteral("Narodil se v rodině <a class=\"odkaz\" href=\"#novák josef\">Josefa</a> a "
                           "<strong>Marie</strong>."));
        // The bold marks stand outside the link in the text, yet the strong element ends up inside
        // the anchor: the link is the outer element.
        row("bold link", QStringLiteral("¶{Josef|novák josef}¶"),
            QStringLiteral("<a class=\"odkaz\" href=\"#novák josef\"><strong>Josef</strong></a>"));
        // HTML elements must nest, so bold that runs over the link's end is closed before the
        // anchor's end tag and opened again after it: "cd" is bold inside, "ef" bold outside.
        row("bold across a link's end", QStringLiteral("{ab¶cd|t}ef¶"),
            QStringLiteral("<a class=\"odkaz\" href=\"#t\">ab<strong>cd</strong></a><strong>ef</strong>"));
        row("bar outside a link", QStringLiteral("a|b"), QStringLiteral("a|b"));
        // Without a closing brace the shown part "abc" stays as plain text, and the bar with
        // everything after it is dropped.
        row("target never closed", QStringLiteral("x{abc|def"), QStringLiteral("xabc"));
        row("brace never followed by a bar", QStringLiteral("{abc"), QStringLiteral("abc"));
        // Bold left open is closed at the end of the text, so it cannot run on into the page
        // around it.
        row("bold left open", QStringLiteral("a¶b<c"), QStringLiteral("a<strong>b&lt;c</strong>"));
        row("markup of HTML", QStringLiteral("<b>\"x\" & 'y'</b>"),
            QStringLiteral("&lt;b&gt;&quot;x&quot; &amp; &#39;y&#39;&lt;/b&gt;"));
        // A quote in the target would end the href attribute early, so the target is escaped as
        // well as the shown text.
        row("target escaped", QStringLiteral("{a|\"><x>}"),
            QStringLiteral("<a class=\"odkaz\" href=\"#&quot;&gt;&lt;x&gt;\">a</a>"));
        row("line break kept", QStringLiteral("a\r\nb"), QStringLiteral("a\r\nb"));
        // A link with nothing to show leaves no empty anchor behind.
        row("empty link", QStringLiteral("{|t}x"), QStringLiteral("x"));
    }

    void markupAsHtml()
    {
        QFETCH(QString, stored);
        QFETCH(QString, html);
        // The callback turns a target into an address and returns it unescaped; the escaping is
        // left to markupHtml.
        QCOMPARE(markupHtml(parseMarkup(stored), [](const QString& target) { return u'#' + target; }), html);
    }

    void requestsReadFromTheirTarget()
    {
        // The path is split at its slashes before the percent codes are decoded, so %2F stays
        // inside "AC/DC Band" and makes no further segment. The slash at the end adds no empty
        // one.
        const WebRequest r =
            WebRequest::fromTarget("/csr/osoba/AC%2FDC%20Band/1.1.1990/", "dotaz=a+b%2Bc&x&dotaz=2&rok=");
        QCOMPARE(r.path, (QStringList{"csr", "osoba", "AC/DC Band", "1.1.1990"}));
        QCOMPARE(r.value(QStringLiteral("dotaz")), QStringLiteral("a b+c")); // the first value counts
        // A parameter counts as present without a value, whether it has no equals sign (x) or
        // nothing after it (rok).
        QVERIFY(r.has(QStringLiteral("x")) && r.has(QStringLiteral("rok")));
        QVERIFY(WebRequest::fromTarget("/", {}).path.isEmpty());
        QCOMPARE(WebRequest::fromTarget("/%C4%8D", "q=%C5%BE").value(QStringLiteral("q")), QStringLiteral("ž"));
    }

    void personAddressesFindTheirPerson()
    {
        SearchFixture f;
        // Positions 1 and 3 share name and birth. An empty birth and "-" are both written "-",
        // which makes namesakes of 2 and 4 too.
        f.load({found(QStringLiteral("Novák Jan"), QStringLiteral("1.1.1900")),
                found(QStringLiteral("Novák Jan"), QString()),
                found(QStringLiteral("Novák Jan"), QStringLiteral("1.1.1900")),
                found(QStringLiteral("Novák Jan"), QStringLiteral("-")),
                found(QStringLiteral("AC/DC "), QStringLiteral("1973"))},
               false);
        const NameIndex names(f.table);
        QStringList paths;
        for (int pos = 1; pos <= f.table.count(); ++pos) {
            const PersonAddress a = personAddressOf(f.table, names, pos);
            // Position 3 must come back as 3, not as the first namesake at 1.
            QCOMPARE(findPerson(f.table, names, a), pos);
            const QString path = personPath(PersonDatabase::svet, a);
            paths << path;
            // The address read back from its path leads to the same person.
            const WebRequest r = WebRequest::fromTarget(path.toLatin1(), {});
            QCOMPARE(r.path.mid(0, 2), (QStringList{"svet", "osoba"}));
            QCOMPARE(findPerson(f.table, names, *personAddressOfSegments(r.path.mid(2))), pos);
        }
        // Only a later namesake carries an ordinal, and the blank at the end of "AC/DC " is not in
        // the path.
        QCOMPARE(paths,
                 (QStringList{"/svet/osoba/Nov%C3%A1k%20Jan/1.1.1900", "/svet/osoba/Nov%C3%A1k%20Jan/-",
                              "/svet/osoba/Nov%C3%A1k%20Jan/1.1.1900/2", "/svet/osoba/Nov%C3%A1k%20Jan/-/2",
                              "/svet/osoba/AC%2FDC/1973"}));
        // A person has a single spelling of the address: an ordinal with a leading zero is
        // refused, and so is a name without its birth segment.
        QVERIFY(!personAddressOfSegments({QStringLiteral("Novák Jan"), QStringLiteral("-"), QStringLiteral("02")}));
        QVERIFY(!personAddressOfSegments({QStringLiteral("Novák Jan")}));
    }

    void listenAddresses_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("valid");
        QTest::addColumn<QString>("address");
        QTest::addColumn<int>("port");
        QTest::addColumn<bool>("loopback");
        QTest::newRow("default") << "127.0.0.1:8230" << true << "127.0.0.1" << 8230 << true;
        QTest::newRow("network") << "0.0.0.0:80" << true << "0.0.0.0" << 80 << false;
        // Port 0 is accepted; binding to it lets the system choose a free port.
        QTest::newRow("localhost") << "localhost:0" << true << "127.0.0.1" << 0 << true;
        QTest::newRow("IPv6") << "[::1]:8230" << true << "::1" << 8230 << true;
        QTest::newRow("no port") << "127.0.0.1" << false << "" << 0 << false;
        QTest::newRow("port too large") << "127.0.0.1:65536" << false << "" << 0 << false;
        QTest::newRow("host name") << "server.local:8230" << false << "" << 0 << false;
        // Without brackets the text is itself a whole IPv6 address, so its last group cannot be
        // told from a port.
        QTest::newRow("IPv6 without brackets") << "::1:8230" << false << "" << 0 << false;
    }

    void listenAddresses()
    {
        QFETCH(QString, text);
        QFETCH(bool, valid);
        const std::optional<ListenAddress> a = ListenAddress::parse(text);
        QCOMPARE(a.has_value(), valid);
        // A refused text has no value to look into; dereferencing the empty optional would be
        // undefined.
        if (!a)
            return;
        QFETCH(QString, address);
        QFETCH(int, port);
        QFETCH(bool, loopback);
        QCOMPARE(a->address.toString(), address);
        QCOMPARE(int(a->port), port);
        QCOMPARE(a->loopbackOnly(), loopback);
    }

    // A calendar's content line: escaped, folded at 75 bytes, never inside
    // a character.
    void calendarLines()
    {
        QCOMPARE(calendarLine("SUMMARY", QStringLiteral("a;b,c\\d\r\ne")),
                 QByteArray("SUMMARY:a\\;b\\,c\\\\d\\ne\r\n"));
        // In UTF-8 the letter ř takes two bytes: 12 for the name and colon, 60 for ř and 60 for x
        // make 132, too many for one line.
        const QString longText = QString(30, u'ř') + QString(60, u'x');
        const QByteArray folded = calendarLine("DESCRIPTION", longText);
        QByteArray unfolded;
        for (const QByteArray& line : folded.split('\n')) {
            if (line.isEmpty())
                continue;
            QVERIFY(line.endsWith('\r'));
            QVERIFY(line.size() - 1 <= 75);
            // A fold inside a two-byte letter would leave broken UTF-8 on both sides, which
            // decodes to the replacement character.
            QVERIFY(QString::fromUtf8(line).indexOf(QChar::ReplacementCharacter) < 0);
            // A continuation line starts with one blank that belongs to the fold, not to the text.
            unfolded += line.startsWith(' ') ? line.mid(1).chopped(1) : line.chopped(1);
        }
        QCOMPARE(QString::fromUtf8(unfolded), QStringLiteral("DESCRIPTION:") + longText);
    }

    void acceptEncoding_data()
    {
        QTest::addColumn<QByteArray>("header");
        QTest::addColumn<bool>("gzip");
        QTest::newRow("none") << QByteArray() << false;
        QTest::newRow("gzip") << QByteArray("gzip, deflate, br") << true;
        QTest::newRow("weighted") << QByteArray("deflate;q=1, GZIP;q=0.5") << true;
        QTest::newRow("refused") << QByteArray("gzip;q=0, deflate") << false;
        QTest::newRow("any") << QByteArray("*") << true;
        // A weight of zero given to gzip by name outranks the star that allows any coding.
        QTest::newRow("any but gzip") << QByteArray("*, gzip;q=0") << false;
        QTest::newRow("identity") << QByteArray("identity") << false;
    }
    void acceptEncoding()
    {
        QFETCH(QByteArray, header);
        QFETCH(bool, gzip);
        QCOMPARE(WebRequest::allowsGzip(header), gzip);
    }
};

QTEST_MAIN(TestWebParts)
#include "test_webparts.moc"
