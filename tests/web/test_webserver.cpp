// almanor-web over real HTTP on loopback: every route, escaping, photo
// safety, the JSON interface against almanor-db, requests that share
// nothing, data saved while it serves,
// damaged and missing files, garbage on the socket and the connection bound.
#include <QImage>
#include <QRandomGenerator>
#include <QtTest>

#include "almanor/app/services.h"
#include "common/recordingdialogs.h"
#include "common/settingsstore.h"
#include "tests/support/dbtoolrun.h"
#include "tests/support/linkedpersons.h"
#include "tests/web/webfixture.h"

namespace {

// Seven persons whose details the expected counts below rest on, so a change here reaches many
// rows. The two Čapeks link to each other in their texts. Two of the Nováks share name and birth
// and differ only in activity, while the third has no birth at all. Josef's death is a bare year,
// which gives the calendar no day to repeat.
const QList<PersonRecord> kCzech{
    person(QStringLiteral("Čapek Josef"),
           {.birth = QStringLiteral("23.3.1887"),
            .death = QStringLiteral("1945"),
            .activity = QStringLiteral("malíř"),
            .text = QStringLiteral("Bratr {Karla|čapek karel}."),
            .sex = QStringLiteral("muz")}),
    person(QStringLiteral("Čapek Karel"),
           {.birth = QStringLiteral("9.1.1890"),
            .death = QStringLiteral("25.12.1938"),
            .activity = QStringLiteral("spisovatel"),
            .photo = QStringLiteral("capek.jpg"),
            .text = QStringLiteral("Napsal ¶R.U.R.¶ s bratrem {Josefem|čapek josef}."),
            .sex = QStringLiteral("muz")}),
    person(QStringLiteral("Dvořák Antonín"),
           {.birth = QStringLiteral("8.9.1841"),
            .death = QStringLiteral("1.5.1904"),
            .activity = QStringLiteral("skladatel")}),
    person(QStringLiteral("Němcová Božena"),
           {.birth = QStringLiteral("4.2.1820"),
            .death = QStringLiteral("21.1.1862"),
            .activity = QStringLiteral("spisovatelka"),
            .sex = QStringLiteral("zena")}),
    person(QStringLiteral("Novák Jan"), {.birth = QStringLiteral("1.1.1900"), .activity = QStringLiteral("malíř")}),
    person(QStringLiteral("Novák Jan"), {.birth = QStringLiteral("1.1.1900"), .activity = QStringLiteral("sochař")}),
    person(QStringLiteral("Novák Jan"), {.activity = QStringLiteral("truhlář")}),
};

// A single person, so that an answer from the wrong database shows at once: 1 here against 7 in
// the other.
const QList<PersonRecord> kWorld{
    person(QStringLiteral("Einstein Albert"),
           {.birth = QStringLiteral("14.3.1879"),
            .death = QStringLiteral("18.4.1955"),
            .activity = QStringLiteral("fyzik"),
            .sex = QStringLiteral("muz")}),
};

// Encodes a real picture in memory, since the photo routes refuse files that do not decode.
// Another size gives other bytes, which the validator test uses.
QByteArray jpeg(int width = 40, int height = 50)
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(Qt::darkCyan);
    QByteArray bytes;
    // The buffer writes straight into bytes, which therefore holds the whole file once the image
    // is saved.
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "JPEG");
    return bytes;
}

// The persons of the test databases, a photo for Čapek Karel.
void fillFolder(WebFixture& f)
{
    f.writeDatabase(QStringLiteral("csr230.dat"), kCzech);
    f.writeDatabase(QStringLiteral("svet230.dat"), kWorld);
    // The name matches the photo field of Čapek Karel; a person page leaves out a picture whose
    // file is missing.
    f.writeFile(QStringLiteral("Pictures/capek.jpg"), jpeg());
}

// Looks for one sample file as a sign that the samples were built; the test comparing with
// almanor-db skips without it.
bool samplesThere()
{
    return QFile::exists(QStringLiteral(ALMANOR_SAMPLE_DIR "/csr230.dat"));
}

} // namespace

// Runs the whole web program over loopback. A test writes a temporary data folder, starts a server
// on it through its own WebFixture and looks at the answers, so no test sees another's files.
// Expected answers come from texts written in the rows, from almanor-db run on the same file, or
// from a second, fresh server. Several tests change the files under the running server and check
// what the next request gets.
class TestWebServer : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void routes_data()
    {
        QTest::addColumn<QString>("target");
        QTest::addColumn<QByteArray>("verb");
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("type");
        QTest::addColumn<QString>("text");

        const QString html = QStringLiteral("text/html; charset=utf-8");
        const QString json = QStringLiteral("application/json; charset=utf-8");
        // The verb is the second column but the last argument, so that the many GET rows can leave
        // it out; the lambda puts the values back into column order.
        const auto row = [](const char* name, const QString& target, int status, const QString& type,
                            const QString& text, const QByteArray& verb = "GET") {
            QTest::newRow(name) << target << verb << status << type << text;
        };
        // The home page counts each database by itself: 7 are the Czech persons alone, not 8 with
        // the world's one.
        row("home", QStringLiteral("/"), 200, html, QStringLiteral("Celkem osob: 7 · Celkem foto: 1"));
        // An empty text is contained in any body, so this row checks status, type and headers
        // only.
        row("head of home", QStringLiteral("/"), 200, html, QString(), "HEAD");
        row("database", QStringLiteral("/csr"), 200, html, QStringLiteral("Hledat v databázi podle jména"));
        row("world database", QStringLiteral("/svet/"), 200, html, QStringLiteral("Celkem osob: <strong>1</strong>"));
        row("letter", QStringLiteral("/csr/abeceda/%C4%8D"), 200, html, QStringLiteral("Počet: <strong>2</strong>"));
        // A letter of the alphabet that no name begins with is still a page, status 200. The
        // letter å two rows below is not in the alphabet and gets 404.
        row("letter without persons", QStringLiteral("/csr/abeceda/q"), 200, html,
            QStringLiteral("Hledaná položka není v databázi."));
        row("whole database", QStringLiteral("/csr/abeceda/vse"), 200, html,
            QStringLiteral("Počet: <strong>7</strong>"));
        row("no such letter", QStringLiteral("/csr/abeceda/%C3%A5"), 404, html, QStringLiteral("v abecedě není"));
        // The stored target "čapek josef" becomes a name search, put into capitals and
        // percent-encoded as UTF-8.
        row("person", QStringLiteral("/csr/osoba/%C4%8Capek%20Karel/9.1.1890"), 200, html,
            QStringLiteral("<strong>R.U.R.</strong> s bratrem <a class=\"odkaz\" "
                           "href=\"/csr/hledat?dotaz=%C4%8CAPEK%20JOSEF\">Josefem</a>."));
        // Born 9.1.1890 and died 25.12.1938, with the birthday of that year already past: 1938 -
        // 1890 = 48.
        row("age and sex icon", QStringLiteral("/csr/osoba/%C4%8Capek%20Karel/9.1.1890"), 200, html,
            QStringLiteral("<dd>48 let</dd>"));
        row("photo on the page", QStringLiteral("/csr/osoba/%C4%8Capek%20Karel/9.1.1890"), 200, html,
            QStringLiteral("<img src=\"/fotka/capek.jpg\""));
        // The ordinal counts persons of equal name and birth in table order, so 2 is the sculptor.
        // The Novák without a birth is reached through "-" instead.
        row("second namesake", QStringLiteral("/csr/osoba/Nov%C3%A1k%20Jan/1.1.1900/2"), 200, html,
            QStringLiteral("sochař"));
        row("namesake without birth", QStringLiteral("/csr/osoba/Nov%C3%A1k%20Jan/-"), 200, html,
            QStringLiteral("truhlář"));
        row("no third namesake", QStringLiteral("/csr/osoba/Nov%C3%A1k%20Jan/1.1.1900/3"), 404, html,
            QStringLiteral("v databázi Česko a Slovensko není"));
        // The first namesake's address has no ordinal, so "/1" is refused as malformed rather than
        // as a person not found, and the message differs from that of "/3".
        row("ordinal 1 written out", QStringLiteral("/csr/osoba/Nov%C3%A1k%20Jan/1.1.1900/1"), 404, html,
            QStringLiteral("Taková adresa osoby neexistuje."));
        row("name search", QStringLiteral("/csr/hledat?dotaz=nov%C3%A1k"), 200, html,
            QStringLiteral("Vybráno: <strong>3</strong>"));
        // Exactly one person found answers with a redirect to the person's page. Type and text are
        // left empty, as only the status matters here.
        row("one found leads to the person", QStringLiteral("/csr/hledat?dotaz=dvo%C5%99"), 303, QString(), QString());
        // Typed without its accents the name has no exact match. The page offers a similar one
        // with a notice instead of redirecting, even though only Dvořák fits.
        row("similar name", QStringLiteral("/csr/hledat?dotaz=dvorak"), 200, html,
            QStringLiteral("Našel jsem v databázi podobné jméno."));
        row("nothing found", QStringLiteral("/csr/hledat?dotaz=xyzxyz"), 200, html,
            QStringLiteral("Hledaná položka není v databázi"));
        // The plus decodes to a blank, and a query of blanks counts as nothing entered.
        row("nothing entered", QStringLiteral("/csr/hledat?dotaz=+"), 200, html,
            QStringLiteral("Není zadána žádná položka"));
        // The loose search finds Němcová Božena although the accent is missing and the word is not
        // the first of the name.
        row("loose name search", QStringLiteral("/csr/hledat?dotaz=bozena&volne=1"), 303, QString(), QString());
        // The two painters are Čapek Josef and the first Novák Jan.
        row("field of activity", QStringLiteral("/csr/hledat?rezim=31&dotaz=mal%C3%AD%C5%99"), 200, html,
            QStringLiteral("Vybráno: <strong>2</strong>"));
        row("too short", QStringLiteral("/csr/hledat?rezim=30&dotaz=ab"), 200, html,
            QStringLiteral("Položka je příliš krátká.  min 3 znaky"));
        row("bad age", QStringLiteral("/csr/hledat?rezim=13&dotaz=131"), 200, html,
            QStringLiteral("Nastavení věku nemá korektní tvar, nejde zadat!"));
        // Without the dotaz parameter the page asks for a value; the bad value in the row above
        // gets a complaint instead. Both are ordinary pages with status 200.
        row("prompt of an empty answer", QStringLiteral("/csr/hledat?rezim=13"), 200, html,
            QStringLiteral("Zadejte spodní hranici věku osob"));
        // Němcová is the only person recorded as a woman, so this search too ends in a redirect.
        row("women", QStringLiteral("/csr/hledat?rezim=17"), 303, QString(), QString());
        // A mode that cannot be searched is an error of the address, hence 400, unlike a query
        // that merely finds nothing.
        row("unknown mode", QStringLiteral("/csr/hledat?rezim=4&dotaz=a"), 400, html,
            QStringLiteral("Takový způsob hledání neznám."));
        // Eleven characters, one over the limit this mode names in its message.
        row("query too long", QStringLiteral("/csr/hledat?rezim=2&dotaz=12345678901"), 400, html,
            QStringLiteral("nejvýše 10 znaků"));
        // Born in 1890, so 1990 is the hundredth year.
        row("jubilees", QStringLiteral("/csr/jubilea?rok=1990"), 200, html, QStringLiteral("Čapek Karel"));
        // The excerpt shows the text without its markup: "{Karla|čapek karel}" is reduced to
        // "Karla", and only the hit is marked.
        row("everywhere", QStringLiteral("/csr/vsude?dotaz=bratr"), 200, html,
            QStringLiteral("<span class=\"vynatek\"><mark>Bratr</mark> Karla.</span>"));
        row("everywhere ranked", QStringLiteral("/csr/vsude?dotaz=%C4%8Dapek"), 200, html,
            QStringLiteral("Nalezeno: <strong>2</strong>"));
        row("everywhere in both", QStringLiteral("/vsude?dotaz=albert"), 200, html,
            QStringLiteral("<mark>Albert</mark>"));
        row("everywhere, nothing entered", QStringLiteral("/vsude?dotaz=+"), 200, html,
            QStringLiteral("Není zadána žádná položka"));
        // One character over the limit of 200.
        row("everywhere too long", QStringLiteral("/csr/vsude?dotaz=") + QString(201, u'a'), 400, html,
            QStringLiteral("nejvýše 200 znaků"));
        row("api full text", QStringLiteral("/api/csr/fulltext?q=bratr"), 200, json,
            QStringLiteral("\"excerpt\": \"<mark>Bratr</mark> Karla.\""));
        // Errors of the JSON interface are JSON as well, so a caller never has to read an HTML
        // page.
        row("api full text, bad page", QStringLiteral("/api/csr/fulltext?q=bratr&page=x"), 400, json,
            QStringLiteral("Strana x není kladné celé číslo."));
        row("calendar feed", QStringLiteral("/api/csr/vyroci.ics"), 200, QStringLiteral("text/calendar; charset=utf-8"),
            QStringLiteral("BEGIN:VCALENDAR\r\n"));
        row("jubilees of a bad year", QStringLiteral("/csr/jubilea?rok=abc"), 400, html,
            QStringLiteral("Rok abc není celé číslo."));
        row("anniversaries", QStringLiteral("/vyroci?datum=9.1."), 200, html,
            QStringLiteral("Výročí narození a úmrtí ke dni : 9. ledna"));
        // Čapek Karel was born on 9 January, which makes him the tip of that day. The expected
        // text includes the heading, so his name elsewhere on the page would not do.
        row("tip of a day", QStringLiteral("/vyroci?datum=9.1."), 200, html,
            QStringLiteral(
                "<h3>Tip dne</h3>\n<ul class=\"osoby\">\n<li><a href=\"/csr/osoba/%C4%8Capek%20Karel/9.1.1890\""));
        row("no tip", QStringLiteral("/vyroci?datum=2.2."), 200, html,
            QStringLiteral("Dnes nikdo s osobností neslaví narozeniny"));
        // April has 30 days, so the day is well written but does not exist.
        row("bad day", QStringLiteral("/vyroci?datum=31.4."), 400, html,
            QStringLiteral("Datum nemá korektní tvar. Zadejte jej znovu."));
        row("photo", QStringLiteral("/fotka/capek.jpg"), 200, QStringLiteral("image/jpeg"), QString());
        row("thumbnail", QStringLiteral("/nahled/capek.jpg"), 200, QStringLiteral("image/jpeg"), QString());
        row("style sheet", QStringLiteral("/static/style.css"), 200, QStringLiteral("text/css; charset=utf-8"),
            QStringLiteral(".osoby"));
        row("script", QStringLiteral("/static/app.js"), 200, QStringLiteral("text/javascript; charset=utf-8"),
            QStringLiteral("navrhy"));
        row("sex icon", QStringLiteral("/static/ikony/sex1_f.svg"), 200, QStringLiteral("image/svg+xml"),
            QStringLiteral("<svg"));
        row("no such icon", QStringLiteral("/static/ikony/tb_uloz.svg"), 404, html, QStringLiteral("Takový soubor"));
        row("unknown page", QStringLiteral("/csr/neco"), 404, html, QStringLiteral("Taková stránka tu není."));
        row("unknown database", QStringLiteral("/xyz"), 404, html, QStringLiteral("Taková stránka tu není."));
        // Positions count from 1, so 2 is the second person of kCzech, and 8 further down lies
        // just past the last of seven.
        row("api person", QStringLiteral("/api/csr/person/2"), 200, json,
            QStringLiteral("\"position\": 2,\n  \"name\": \"Čapek Karel\""));
        row("api person's age", QStringLiteral("/api/csr/person/2"), 200, json, QStringLiteral("\"age\": \"48 let\""));
        row("api person out of the table", QStringLiteral("/api/csr/person/8"), 404, json,
            QStringLiteral("{\"error\": \"Osoba na pořadí 8 v databázi není.\"}"));
        row("api suggestions", QStringLiteral("/api/csr/suggest?text=%C4%8Dap"), 200, json,
            QStringLiteral("\"Čapek Josef\",\n    \"Čapek Karel\""));
        row("api unknown call", QStringLiteral("/api/csr/export"), 404, json, QStringLiteral("Takové volání neznám."));
        row("api unknown database", QStringLiteral("/api/cz/day"), 404, json, QStringLiteral("známé jsou csr a svet"));
        row("api bad mode", QStringLiteral("/api/csr/search?mode=4&query=a"), 400, json,
            QStringLiteral("Režim 4 (písmena abecedy) se neprohledává."));
        row("api query too long", QStringLiteral("/api/csr/search?mode=1&query=") + QString(201, u'a'), 400, json,
            QStringLiteral("příliš dlouhá"));
        row("post", QStringLiteral("/"), 405, html, QStringLiteral("odpovídá jen na GET a HEAD"), "POST");
        row("delete", QStringLiteral("/csr/osoba/%C4%8Capek%20Karel/9.1.1890"), 405, html,
            QStringLiteral("odpovídá jen na GET a HEAD"), "DELETE");
        // The address is 2114 characters long. The page makes no use of x here; the length alone
        // decides.
        row("address too long", QStringLiteral("/csr/hledat?x=") + QString(2100, u'a'), 414, html,
            QStringLiteral("Adresa je příliš dlouhá."));
    }

    void routes()
    {
        QFETCH(QString, target);
        QFETCH(QByteArray, verb);
        QFETCH(int, status);
        QFETCH(QString, type);
        QFETCH(QString, text);
        // Each row gets a folder and a server of its own, so the order of the rows does not
        // matter.
        WebFixture f;
        fillFolder(f);
        QVERIFY(f.start());
        // The plain body: Qt's client decompresses what it asked compressed,
        // and hides the length it came with.
        const QList<QPair<QByteArray, QByteArray>> plain{{"Accept-Encoding", "identity"}};
        const HttpReply r = f.get(target, verb, plain);
        QCOMPARE(r.status, status);
        // Redirect rows leave the type empty, and it is not compared.
        if (!type.isEmpty())
            QCOMPARE(QString::fromLatin1(r.type), type);
        QVERIFY2(r.text().contains(text), qPrintable(r.text().left(3000)));
        // Every answer carries the policy; a HEAD has the length of its GET and no body.
        QVERIFY(r.header("Content-Security-Policy").contains("script-src 'self'"));
        QCOMPARE(r.header("X-Content-Type-Options"), QByteArray("nosniff"));
        if (verb == "HEAD") {
            QVERIFY(r.body.isEmpty());
            // The length is compared with the body of a GET for the same target. Both requests ask
            // for the plain body, as a compressed one would have another length.
            QCOMPARE(r.header("Content-Length").toInt(), f.get(target, "GET", plain).body.size());
        }
    }

    void redirectsLeadToStableAddresses()
    {
        WebFixture f;
        fillFolder(f);
        QVERIFY(f.start());
        // A link in a text searches its target as the window does; one person found is its page.
        const HttpReply link = f.get(QStringLiteral("/csr/hledat?dotaz=%C4%8CAPEK%20JOSEF"));
        // The redirect itself must come back here; a client that followed it would show 200 and
        // hide the Location.
        QCOMPARE(link.status, 303);
        // The address names the person by name and birth, not by position, so it still leads there
        // after others are added to the table.
        QCOMPARE(link.header("Location"), QByteArray("/csr/osoba/%C4%8Capek%20Josef/23.3.1887"));
        QVERIFY(f.get(QString::fromLatin1(link.header("Location"))).text().contains(QStringLiteral("<h1>Čapek Josef")));
    }

    void valuesAreEscaped()
    {
        WebFixture f;
        // Each field tries to break out of a different place: the name out of headings and lists,
        // the photo out of a quoted src, the link's target out of an href, and the activity and
        // the text out of the page body.
        const PersonRecord hostile = person(
            QStringLiteral("<script>alert(1)</script> Zlý"),
            {.birth = QStringLiteral("1.1.1900"),
             .activity = QStringLiteral("<iframe src=x>"),
             .photo = QStringLiteral("\"onerror=\"alert(4).jpg"),
             .text = QStringLiteral("{<b>klik</b>|\"><script>alert(2)</script>} ¶<img src=x onerror=alert(3)>¶ a&b"),
             .sex = QStringLiteral("zena")});
        f.writeDatabase(QStringLiteral("csr230.dat"), {hostile});
        // The picture must exist under this odd name, or the page would leave it out and the check
        // of its src below would fail.
        f.writeFile(QStringLiteral("Pictures/\"onerror=\"alert(4).jpg"), jpeg());
        QVERIFY(f.start());
        const QString address =
            QStringLiteral("/csr/osoba/%3Cscript%3Ealert%281%29%3C%2Fscript%3E%20Zl%C3%BD/1.1.1900");
        // The person page, two lists that contain the person (1.1. is the birthday) and two
        // searches that repeat their query. The searches use other alert numbers than the record,
        // which tells the sources apart.
        for (const QString& target : {address, QStringLiteral("/csr/abeceda/vse"), QStringLiteral("/vyroci?datum=1.1."),
                                      QStringLiteral("/csr/hledat?rezim=32&dotaz=%3Cscript%3Ealert(5)%3C/script%3E"),
                                      QStringLiteral("/csr/hledat?dotaz=%22%3E%3Cscript%3Ealert(6)")}) {
            const HttpReply r = f.get(target);
            QCOMPARE(r.status, 200);
            const QString page = r.text();
            // None of these may appear raw. They are fragments that only unescaped input could
            // bring into the page.
            for (const char* forbidden :
                 {"<script>alert", "<iframe", "<img src=x", "<b>klik", "\"><script", "onerror=\"alert"})
                QVERIFY2(!page.contains(QLatin1String(forbidden)),
                         qPrintable(target + u' ' + QLatin1String(forbidden)));
            // The escaped form must be present as well, otherwise a page that simply dropped the
            // value would pass.
            QVERIFY2(page.contains(QStringLiteral("&lt;script&gt;alert(")), qPrintable(target));
        }
        const QString page = f.get(address).text();
        QVERIFY(page.contains(QStringLiteral("&lt;img src=x onerror=alert(3)&gt;")));
        QVERIFY(page.contains(QStringLiteral("a&amp;b")));
        // The link's target reaches the address URL-encoded, in capitals as the window searches it.
        QVERIFY(page.contains(QStringLiteral(
            "href=\"/csr/hledat?dotaz=%22%3E%3CSCRIPT%3EALERT%282%29%3C%2FSCRIPT%3E\">&lt;b&gt;klik&lt;/b&gt;</a>")));
        // In the src attribute the photo's name is percent-encoded as part of an address, so its
        // quotes cannot end the attribute.
        QVERIFY(page.contains(QStringLiteral("src=\"/fotka/%22onerror%3D%22alert%284%29.jpg\"")));
    }

    void photosStayInsidePictures_data()
    {
        QTest::addColumn<QByteArray>("target");
        QTest::addColumn<int>("status");
        // The first two rows show that a proper picture in this folder is served, so the refusals
        // below are due to their targets.
        QTest::newRow("photo") << QByteArray("/fotka/good.jpg") << 200;
        QTest::newRow("thumbnail") << QByteArray("/nahled/good.jpg") << 200;
        // The link points to a real picture outside the folder, so neither the name nor the
        // content explains the 404, only where the file lies.
        QTest::newRow("link out of the folder") << QByteArray("/fotka/link.jpg") << 404;
        QTest::newRow("thumbnail of the link") << QByteArray("/nahled/link.jpg") << 404;
        QTest::newRow("dot dot") << QByteArray("/fotka/../csr230.dat") << 404;
        // The encoded slash stays within one segment and is decoded to "../outside.jpg". That file
        // exists and is a picture, so a server that joined the name to the folder would deliver
        // it.
        QTest::newRow("dot dot encoded") << QByteArray("/fotka/..%2Foutside.jpg") << 404;
        QTest::newRow("dots encoded") << QByteArray("/fotka/%2E%2E%2Foutside.jpg") << 404;
        QTest::newRow("absolute") << QByteArray("/fotka/%2Fetc%2Fpasswd") << 404;
        // inner.jpg is a real picture below Pictures, yet a name with a slash in it is refused.
        QTest::newRow("sub folder") << QByteArray("/fotka/sub%2Finner.jpg") << 404;
        QTest::newRow("backslash") << QByteArray("/fotka/..%5Coutside.jpg") << 404;
        QTest::newRow("not a picture type") << QByteArray("/fotka/notes.txt") << 404;
        // The ending is right and the content is not, so the file must be looked into, not only
        // its name.
        QTest::newRow("damaged picture") << QByteArray("/fotka/damaged.jpg") << 404;
        QTest::newRow("missing") << QByteArray("/fotka/none.jpg") << 404;
        QTest::newRow("database") << QByteArray("/fotka/csr230.dat") << 404;
    }

    void photosStayInsidePictures()
    {
        QFETCH(QByteArray, target);
        QFETCH(int, status);
        WebFixture f;
        fillFolder(f);
        f.writeFile(QStringLiteral("Pictures/good.jpg"), jpeg());
        f.writeFile(QStringLiteral("outside.jpg"), jpeg());
        // Checked, because without the link the rows about it would get their 404 merely for a
        // missing file.
        QVERIFY(QFile::link(f.path(QStringLiteral("outside.jpg")), f.path(QStringLiteral("Pictures/link.jpg"))));
        QDir(f.dir.path()).mkpath(QStringLiteral("Pictures/sub"));
        f.writeFile(QStringLiteral("Pictures/sub/inner.jpg"), jpeg());
        f.writeFile(QStringLiteral("Pictures/notes.txt"), "text");
        f.writeFile(QStringLiteral("Pictures/damaged.jpg"), "\xFF\xD8\xFF\xE0 not a picture");
        QVERIFY(f.start());
        // The targets are bytes given to rawStatus instead of addresses for get, since a client's
        // URL handling may resolve ".." before anything is sent.
        QCOMPARE(f.rawStatus(target), status);
    }

    // Rows for the page side of the same rule: an img element appears only when its address would
    // be answered with a picture.
    void pageShowsNoPhotoItCannotServe_data()
    {
        QTest::addColumn<QString>("photo");
        QTest::addColumn<bool>("shown");
        QTest::newRow("good") << QStringLiteral("good.jpg") << true;
        QTest::newRow("missing") << QStringLiteral("none.jpg") << false;
        QTest::newRow("link out of the folder") << QStringLiteral("link.jpg") << false;
        QTest::newRow("path out of the folder") << QStringLiteral("../outside.jpg") << false;
        QTest::newRow("damaged header") << QStringLiteral("damaged.jpg") << false;
        QTest::newRow("cut short") << QStringLiteral("short.jpg") << false;
    }

    void pageShowsNoPhotoItCannotServe()
    {
        QFETCH(QString, photo);
        QFETCH(bool, shown);
        WebFixture f;
        f.writeDatabase(QStringLiteral("csr230.dat"),
                        {person(QStringLiteral("Fotka Jan"), {.birth = QStringLiteral("1.1.1950"), .photo = photo})});
        f.writeFile(QStringLiteral("Pictures/good.jpg"), jpeg());
        f.writeFile(QStringLiteral("outside.jpg"), jpeg());
        QVERIFY(QFile::link(f.path(QStringLiteral("outside.jpg")), f.path(QStringLiteral("Pictures/link.jpg"))));
        f.writeFile(QStringLiteral("Pictures/damaged.jpg"), "\xFF\xD8\xFF\xE0 not a picture");
        // The first 400 bytes of a 400 by 500 picture begin properly and lack most of the picture
        // data. A look at the beginning alone would accept them, unlike damaged.jpg.
        f.writeFile(QStringLiteral("Pictures/short.jpg"), jpeg(400, 500).left(400));
        QVERIFY(f.start());
        const HttpReply r = f.get(QStringLiteral("/csr/osoba/Fotka%20Jan/1.1.1950"));
        // A photo that cannot be shown never costs the page; only the img element is missing.
        QCOMPARE(r.status, 200);
        QCOMPARE(r.text().contains(QStringLiteral("<img src=\"/fotka/")), shown);
    }

    void photosAnswerTheirValidator()
    {
        WebFixture f;
        fillFolder(f);
        QVERIFY(f.start());
        // Photo, thumbnail and static file are separate routes, and each must give a validator and
        // honour it.
        for (const QString& target : {QStringLiteral("/fotka/capek.jpg"), QStringLiteral("/nahled/capek.jpg"),
                                      QStringLiteral("/static/style.css")}) {
            const HttpReply first = f.get(target);
            const QByteArray etag = first.header("ETag");
            QVERIFY(!etag.isEmpty());
            // Sent back unchanged, the validator gets 304 and the client keeps its copy.
            QCOMPARE(f.get(target, "GET", {{"If-None-Match", etag}}).status, 304);
        }
        // A photo replaced under its name has a new validator.
        const QByteArray before = f.get(QStringLiteral("/fotka/capek.jpg")).header("ETag");
        f.writeFile(QStringLiteral("Pictures/capek.jpg"), jpeg(60, 80));
        // The old validator is sent on purpose: 200 shows that the server compares it with the
        // file as it is now and does not confirm the stale copy.
        const HttpReply after = f.get(QStringLiteral("/fotka/capek.jpg"), "GET", {{"If-None-Match", before}});
        QCOMPARE(after.status, 200);
        QVERIFY(after.header("ETag") != before);
    }

    // Each row pairs an address with the almanor-db command that must give the same answer. Both
    // sides of a row have to be changed together.
    void apiAnswersAsAlmanorDb_data()
    {
        QTest::addColumn<QString>("target");
        QTest::addColumn<QStringList>("command");
        // Bare file names; the test replaces the second word of the command with the path in its
        // own folder.
        const QString csr = QStringLiteral("csr230.dat"), svet = QStringLiteral("svet230.dat");
        const auto row = [](const char* name, const QString& target, const QStringList& command) {
            QTest::newRow(name) << target << command;
        };
        row("name", QStringLiteral("/api/csr/search?mode=1&query=%C4%8CAPEK"),
            {"search", csr, "--mode", "1", "--query", "ČAPEK"});
        row("similar name", QStringLiteral("/api/csr/search?mode=1&query=NOVAKX"),
            {"search", csr, "--mode", "1", "--query", "NOVAKX"});
        row("loose name", QStringLiteral("/api/svet/search?mode=1&query=cape&loose=1"),
            {"search", svet, "--mode", "1", "--query", "cape", "--loose"});
        row("text", QStringLiteral("/api/csr/search?mode=32&query=bratr"),
            {"search", csr, "--mode", "32", "--query", "bratr"});
        // The leading plus is a blank that belongs to the query and must reach the search, just as
        // in the quoted argument of the command.
        row("text with blanks", QStringLiteral("/api/svet/search?mode=32&query=+Nobelovu+cenu"),
            {"search", svet, "--mode", "32", "--query", " Nobelovu cenu"});
        row("older than", QStringLiteral("/api/csr/search?mode=13&param=90&query=najdi"),
            {"search", csr, "--mode", "13", "--param", "90", "--query", "najdi"});
        row("born in", QStringLiteral("/api/svet/search?mode=15&param=1879&query=najdi"),
            {"search", svet, "--mode", "15", "--param", "1879", "--query", "najdi"});
        row("nothing entered", QStringLiteral("/api/csr/search?mode=2"), {"search", csr, "--mode", "2"});
        row("bad mode", QStringLiteral("/api/csr/search?mode=99"), {"search", csr, "--mode", "99"});
        row("day", QStringLiteral("/api/csr/day?date=9.1."), {"day", csr, "--date", "9.1."});
        // The day is written without its last dot, which both sides must read alike.
        row("day of the world", QStringLiteral("/api/svet/day?date=14.3"), {"day", svet, "--date", "14.3"});
        // With no date given, both sides fall back on the current day.
        row("today", QStringLiteral("/api/svet/day"), {"day", svet});
        row("bad day", QStringLiteral("/api/csr/day?date=abc"), {"day", csr, "--date", "abc"});
        row("jubilees", QStringLiteral("/api/csr/jubilees?year=1990"), {"jubilees", csr, "--year", "1990"});
        row("jubilees this year", QStringLiteral("/api/svet/jubilees"), {"jubilees", svet});
        row("bad year", QStringLiteral("/api/svet/jubilees?year=x"), {"jubilees", svet, "--year", "x"});
        row("tip", QStringLiteral("/api/csr/tip?date=9.1."), {"tip", csr, "--date", "9.1."});
        row("full text", QStringLiteral("/api/csr/fulltext?q=praha"), {"fulltext", csr, "--query", "praha"});
        row("full text, loose phrase", QStringLiteral("/api/svet/fulltext?q=%22nobelovu+cenu%22&loose=1"),
            {"fulltext", svet, "--query", "\"nobelovu cenu\"", "--loose"});
        row("full text, a page", QStringLiteral("/api/svet/fulltext?q=a&page=2"),
            {"fulltext", svet, "--query", "a", "--page", "2"});
        row("no tip", QStringLiteral("/api/csr/tip?date=31.12."), {"tip", csr, "--date", "31.12."});
    }

    void apiAnswersAsAlmanorDb()
    {
        QFETCH(QString, target);
        QFETCH(QStringList, command);
        // These rows need the larger sample databases. The small tables above do not hold what the
        // rows search for, such as the Nobel prize text.
        if (!samplesThere())
            QSKIP("the sample databases are not built");
        WebFixture f;
        f.copySamples(QStringLiteral(ALMANOR_SAMPLE_DIR));
        QVERIFY(f.start());
        // The tool reads the same copy the server serves, so a difference can come only from the
        // two programs.
        command[1] = f.path(command[1]);
        const DbToolRun expected = runDbToolCaptured(command);
        const HttpReply r = f.get(target);
        // Success is compared as whole text, including line breaks and the order of the fields.
        if (expected.code == 0) {
            QCOMPARE(r.status, 200);
            QCOMPARE(r.text(), expected.out);
        } else {
            // The tool's complaint, as the error of the call.
            QCOMPARE(expected.code, 2);
            QCOMPARE(r.status, 400);
            // The complaint is trimmed, set into the error object and followed by one line break,
            // as the server writes it.
            QCOMPARE(r.text(), QStringLiteral("{\"error\": \"") + expected.err.trimmed() + QStringLiteral("\"}\n"));
        }
    }

    // One server answers a sequence of requests each as if it came alone:
    // a call as almanor-db answers it by itself, a page as a fresh server
    // serves it. A search that stops with a message after one that found
    // persons, or after the calendar's searches, lists nobody.
    void requestsShareNothing()
    {
        // This one server takes all calls and pages below in turn. The order matters: calls that
        // find persons stand before calls that should list none, so anything left over would show.
        WebFixture f;
        fillFolder(f);
        QVERIFY(f.start());
        const QString csr = f.path(QStringLiteral("csr230.dat"));
        // Puts the command and the file in front, so the list below states only what differs
        // between the calls.
        const auto search = [&csr](const QStringList& options) { return QStringList{"search", csr} + options; };
        const QList<QPair<QString, QStringList>> calls{
            {"/api/csr/search?mode=1&query=NOV", search({"--mode", "1", "--query", "NOV"})},
            {"/api/csr/search?mode=1&query=", search({"--mode", "1", "--query", ""})},
            {"/api/csr/search?mode=13", search({"--mode", "13"})},
            {"/api/csr/search?mode=1&query=DVORAKX", search({"--mode", "1", "--query", "DVORAKX"})},
            {"/api/csr/search?mode=30&query=xyz", search({"--mode", "30", "--query", "xyz"})},
            {"/api/csr/search?mode=2&query=9.1.", search({"--mode", "2", "--query", "9.1."})},
            {"/api/csr/search?mode=1&query=%23%23%24%24", search({"--mode", "1", "--query", "##$$"})},
            {"/api/csr/day?date=25.12.", {"day", csr, "--date", "25.12."}},
            {"/api/csr/search?mode=3", search({"--mode", "3"})},
            {"/api/csr/tip?date=4.2.", {"tip", csr, "--date", "4.2."}},
            {"/api/csr/search?mode=2", search({"--mode", "2"})},
            {"/api/csr/search?mode=31&query=mal&loose=1", search({"--mode", "31", "--query", "mal", "--loose"})},
            {"/api/csr/search?mode=31&query=malir", search({"--mode", "31", "--query", "malir"})},
            {"/api/csr/tip?date=2.2.", {"tip", csr, "--date", "2.2."}},
            {"/api/csr/search?mode=0", search({"--mode", "0"})},
        };
        // The tool is a fresh run for each command and knows nothing of the calls before it, which
        // makes its output the measure.
        for (const auto& [target, command] : calls) {
            const DbToolRun alone = runDbToolCaptured(command);
            // A search that stops with a message is still a success for the tool, exit code 0, and
            // so 200 for the server.
            QCOMPARE(alone.code, 0);
            const HttpReply r = f.get(target);
            QCOMPARE(r.status, 200);
            QCOMPARE(r.text(), alone.out);
        }

        const QStringList pages{
            "/csr/hledat?dotaz=nov",       "/csr/hledat?dotaz=+",
            "/csr/hledat?rezim=13",        "/vyroci?datum=25.12.",
            "/csr/hledat?rezim=3&dotaz=+", "/csr/hledat?dotaz=dvorak",
            "/csr/hledat?rezim=0",         "/csr/hledat?rezim=30&dotaz=ab",
            "/csr/hledat?rezim=17",        "/csr/hledat?rezim=1&dotaz=",
            "/vyroci?datum=2.2.",          "/csr/hledat?rezim=2&dotaz=",
        };
        for (const QString& target : pages) {
            // A second server that has answered nothing yet serves as the measure, since
            // almanor-db writes no pages.
            WebFixture fresh;
            fillFolder(fresh);
            QVERIFY(fresh.start());
            const HttpReply alone = fresh.get(target);
            const HttpReply r = f.get(target);
            QCOMPARE(r.status, alone.status);
            // One person found gives a redirect with little to compare in its body, so the address
            // it leads to is compared too. Without a redirect both are empty.
            QCOMPARE(r.header("Location"), alone.header("Location"));
            QCOMPARE(r.text(), alone.text());
        }
    }

    // The person page lists the persons whose links lead to the person, as
    // the record view does, each a link to its page.
    void personPageListsWhoLinksHere()
    {
        WebFixture f;
        f.writeDatabase(QStringLiteral("csr230.dat"), linkedPersons());
        QVERIFY(f.start());
        const QString dvorak = f.get(QStringLiteral("/csr/osoba/Dvo%C5%99%C3%A1k%20Anton%C3%ADn/8.9.1841")).text();
        // The whole list is compared up to its end tags, so a person too many, one missing or
        // another order would fail.
        QVERIFY2(dvorak.contains(QStringLiteral(
                     "<nav class=\"odkazuji-sem\" aria-labelledby=\"odkazuji-sem\"><h2 id=\"odkazuji-sem\">Odkazují "
                     "sem:</h2>\n<ul><li><a href=\"/csr/osoba/Li%20Po/701\">Li Po</a></li>"
                     "<li><a href=\"/csr/osoba/Smetana%20Bed%C5%99ich/2.3.1824\">Smetana Bedřich</a></li>"
                     "<li><a href=\"/csr/osoba/Sukov%C3%A1%20V%C4%9Bra/13.6.1931\">Suková Věra</a></li></ul></nav>")),
                 qPrintable(dvorak));
        // A namesake holds the links of its name; nobody links to Janáček.
        QVERIFY(f.get(QStringLiteral("/csr/osoba/Nov%C3%A1k%20Josef/2.2.1950"))
                    .text()
                    .contains(QStringLiteral("\">Nováková Marie</a></li><li><a href=\"/csr/osoba/Smetana")));
        // With nobody linking, the heading is left out as well, not shown above an empty list.
        QVERIFY(!f.get(QStringLiteral("/csr/osoba/Jan%C3%A1%C4%8Dek%20Leo%C5%A1/3.7.1854"))
                     .text()
                     .contains(QStringLiteral("Odkazují sem")));
    }

    // The feed read back as a calendar reads it: lines unfolded, one yearly
    // event for each complete date of birth and of death.
    void calendarFeedParsesBack()
    {
        // The test takes the feed apart with its own small reader instead of the program's code,
        // so a mistake in the writing cannot cancel itself out in the reading.
        WebFixture f;
        fillFolder(f);
        QVERIFY(f.start());
        const HttpReply r = f.get(QStringLiteral("/api/csr/vyroci.ics"));
        QCOMPARE(r.status, 200);
        const QByteArray bytes = r.body;
        QVERIFY(bytes.endsWith("END:VCALENDAR\r\n"));
        QStringList lines;
        // Splitting at the line feed leaves the carriage return on each line, where it is checked
        // and then cut off. The piece after the last line feed is empty and is skipped.
        for (const QByteArray& line : bytes.split('\n')) {
            if (line.isEmpty())
                continue;
            QVERIFY2(line.endsWith('\r'), line.constData());
            QVERIFY2(line.size() - 1 <= 75, line.constData()); // folded at 75 bytes
            const QString text = QString::fromUtf8(line.chopped(1));
            // A leading blank marks the continuation of the line before; the blank itself is no
            // part of the text. The first line is BEGIN:VCALENDAR, so last() has a line to add to.
            if (text.startsWith(u' '))
                lines.last() += text.mid(1);
            else
                lines << text;
        }
        QCOMPARE(lines.first(), QStringLiteral("BEGIN:VCALENDAR"));
        QVERIFY(lines.contains(QStringLiteral("VERSION:2.0")));
        struct Event {
            QHash<QString, QString> values;
        };
        QList<Event> events;
        for (const QString& line : std::as_const(lines)) {
            // Lines before the first event belong to the calendar and are passed over. The others
            // are split at their first colon only: "SUMMARY:Narození: Čapek Karel (1890)" gives
            // the name SUMMARY and keeps the second colon in the value.
            if (line == u"BEGIN:VEVENT")
                events << Event();
            else if (!events.isEmpty() && line != u"END:VEVENT" && line != u"END:VCALENDAR")
                events.last().values.insert(line.section(u':', 0, 0), line.section(u':', 1));
        }
        // Čapek Josef (born, died 1945 without a day), Čapek Karel (both),
        // Dvořák (both), Němcová (both), Novák Jan twice (born).
        QCOMPARE(events.size(), 1 + 2 + 2 + 2 + 2);
        QSet<QString> uids;
        for (const Event& e : std::as_const(events)) {
            QCOMPARE(e.values.value(QStringLiteral("RRULE")), QStringLiteral("FREQ=YEARLY"));
            QVERIFY(!e.values.value(QStringLiteral("DTSTAMP")).isEmpty());
            uids << e.values.value(QStringLiteral("UID"));
        }
        // The two Nováks born on the same day must differ in UID, or a calendar would take their
        // events for one.
        QCOMPARE(uids.size(), events.size()); // the namesakes too
        const auto karel = std::find_if(events.cbegin(), events.cend(), [](const Event& e) {
            return e.values.value(QStringLiteral("SUMMARY")) == u"Narození: Čapek Karel (1890)";
        });
        QVERIFY(karel != events.cend());
        // The event starts in the year of birth, and the yearly rule repeats it from there. The
        // parameter is part of the key, since the line was split at the colon.
        QCOMPARE(karel->values.value(QStringLiteral("DTSTART;VALUE=DATE")), QStringLiteral("18900109"));
        QCOMPARE(karel->values.value(QStringLiteral("DESCRIPTION")), QStringLiteral("spisovatel"));
        QVERIFY(std::any_of(events.cbegin(), events.cend(), [](const Event& e) {
            return e.values.value(QStringLiteral("SUMMARY")) == u"Úmrtí: Čapek Karel (1938)"
                && e.values.value(QStringLiteral("DTSTART;VALUE=DATE")) == u"19381225";
        }));
        // The same feed again: a calendar keeps its events.
        QCOMPARE(f.get(QStringLiteral("/api/csr/vyroci.ics")).body, bytes);
    }

    void savedDatabaseIsServedAtTheNextRequest()
    {
        WebFixture f;
        fillFolder(f);
        QVERIFY(f.start());
        const QString newcomer = QStringLiteral("/csr/osoba/%C5%BD%C3%A1k%20Nov%C3%BD/2.2.2000");
        // Asked before the save, so the server has already answered without the newcomer and must
        // notice the change by itself.
        QCOMPARE(f.get(newcomer).status, 404);

        // The desktop program adds a person and saves.
        QTemporaryDir scratch;
        // The desktop side works on the server's data folder but keeps its settings in a scratch
        // file.
        SettingsStore store(QStringLiteral("ALMANOR 230"), scratch.filePath(QStringLiteral("settings.ini")));
        RecordingDialogs dialogs;
        Services desktop(f.dir.path(), dialogs, store);
        QVERIFY(desktop.session().load(desktop.session().activeFilePath()));
        desktop.table().add(person(QStringLiteral("Žák Nový"), {.birth = QStringLiteral("2.2.2000")}));
        // The person was added to the table directly, so the session is told of the change before
        // it is asked to save.
        desktop.session().markChanged();
        QVERIFY(desktop.session().save());

        QCOMPARE(f.get(newcomer).status, 200);
        // Seven persons from the start and the newcomer.
        QVERIFY(f.get(QStringLiteral("/csr")).text().contains(QStringLiteral("Celkem osob: <strong>8</strong>")));
        // The count is taken after the new file was read. One more request must leave it as it is,
        // which shows that the table is kept and not only that the answer is right.
        const int loads = f.folder->database(PersonDatabase::csr).loads();
        f.get(newcomer);
        QCOMPARE(f.folder->database(PersonDatabase::csr).loads(), loads); // unchanged file: not read again
    }

    // A person deleted into the trash is served nowhere, nor its photo;
    // serving never touches the history.
    void trashAndHistoryAreNeverServed()
    {
        WebFixture f;
        fillFolder(f);
        const QString karel = QStringLiteral("/csr/osoba/%C4%8Capek%20Karel/9.1.1890");
        // The deletion goes through almanor-db before the server starts, so the history file
        // already exists and holds the person.
        const DbToolRun deleted =
            runDbToolCaptured({QStringLiteral("delete"), f.path(QStringLiteral("csr230.dat")), QStringLiteral("--name"),
                               QStringLiteral("Čapek Karel"), QStringLiteral("--birth"), QStringLiteral("9.1.1890")});
        QVERIFY2(deleted.code == 0, qPrintable(deleted.err));
        const QString history = f.path(QStringLiteral("historie/csr230.hist"));
        QFile file(history);
        QVERIFY(file.open(QIODevice::ReadOnly));
        // Content and time are both noted before the server starts, so its start is covered too.
        // Rewriting the same content would show only in the time.
        const QByteArray before = file.readAll();
        file.close();
        const QDateTime touched = QFileInfo(history).lastModified();
        QVERIFY(f.start());
        QCOMPARE(f.get(karel).status, 404);
        // The picture is still wanted by nobody but the deleted person, and its address must no
        // longer answer.
        QCOMPARE(f.rawStatus("/fotka/capek.jpg"), 404);
        QVERIFY(!f.get(QStringLiteral("/csr/hledat?dotaz=%C4%8Capek")).text().contains(QStringLiteral("Čapek Karel")));
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), before);
        QCOMPARE(QFileInfo(history).lastModified(), touched);
    }

    void fileWrittenInPlaceIsNeverServedHalf()
    {
        WebFixture f;
        fillFolder(f);
        QVERIFY(f.start());
        const QString old = QStringLiteral("/csr/osoba/Dvo%C5%99%C3%A1k%20Anton%C3%ADn/8.9.1841");
        QCOMPARE(f.get(old).status, 200);

        // Another program rewrites the file in place: a bigger table, half of it written so far.
        QList<PersonRecord> grown = kCzech;
        // Forty more persons make the file clearly larger than the one served, and 7 + 40 = 47 is
        // the count expected once it is whole.
        for (int i = 0; i < 40; ++i)
            grown << person(QStringLiteral("Zeman %1").arg(i), {.birth = QStringLiteral("1.1.1950")});
        const QByteArray whole = writePersonFile(inNameOrder(grown));
        // The cut at half the length stands for a writer that has not finished; the old content is
        // already gone from the disk.
        f.writeFile(QStringLiteral("csr230.dat"), whole.left(whole.size() / 2));
        const HttpReply half = f.get(QStringLiteral("/csr"));
        // The server keeps the last table it read whole and says so on the page, instead of
        // showing the part it could read now.
        QVERIFY(half.text().contains(QStringLiteral("Celkem osob: <strong>7</strong>")));
        QVERIFY(half.text().contains(QStringLiteral("je poškozená")));
        QVERIFY(half.text().contains(QStringLiteral("naposledy četli nepoškozený")));
        // Single persons stay reachable too, not only the count on the front page.
        QCOMPARE(f.get(old).status, 200);

        f.writeFile(QStringLiteral("csr230.dat"), whole);
        const HttpReply done = f.get(QStringLiteral("/csr"));
        QVERIFY(done.text().contains(QStringLiteral("Celkem osob: <strong>47</strong>")));
        // The notice must go once a whole file has been read, without a restart.
        QVERIFY(!done.text().contains(QStringLiteral("poškozená")));
    }

    void damagedAndMissingFilesAreReported()
    {
        WebFixture f;
        fillFolder(f);
        // Read as far as it goes when nothing better was ever read.
        const QByteArray world = writePersonFile(inNameOrder(kWorld + kWorld));
        // The table holds Einstein twice, and three quarters of the file reach past the first
        // record but cut the second. That leaves one person to show.
        f.writeFile(QStringLiteral("svet230.dat"), world.left(world.size() * 3 / 4));
        QVERIFY(f.start());
        const QString page = f.get(QStringLiteral("/svet")).text();
        QVERIFY(page.contains(QStringLiteral("Databáze svet230.dat je poškozená")));
        QVERIFY(page.contains(QStringLiteral("Stránky ukazují 1 osobu")));
        QVERIFY(!page.contains(f.dir.path())); // the server's folder is no business of the reader's

        QFile::remove(f.path(QStringLiteral("svet230.dat")));
        QVERIFY(
            f.get(QStringLiteral("/svet")).text().contains(QStringLiteral("Soubor svet230.dat ve složce dat chybí")));
        // The file is gone, but the table read from it earlier goes on answering.
        QCOMPARE(f.get(QStringLiteral("/svet/osoba/Einstein%20Albert/14.3.1879")).status, 200);

        // A folder that never had a database, in contrast to one that lost it: there is no earlier
        // table to fall back on.
        WebFixture empty;
        QVERIFY(empty.start());
        QVERIFY(
            empty.get(QStringLiteral("/")).text().contains(QStringLiteral("Databáze csr230.dat ve složce dat není.")));
        // The call itself is right and only the data is lacking, hence 503 and not 404.
        QCOMPARE(empty.get(QStringLiteral("/api/csr/day")).status, 503);
    }

    void garbageNeverEndsTheServer()
    {
        WebFixture f;
        fillFolder(f);
        QVERIFY(f.start());
        // The fixed seed gives the same junk in every run, so a failure can be repeated.
        QRandomGenerator random(24);
        for (int i = 0; i < 12; ++i) {
            // The upper bound is excluded, so a piece has 1 to 4095 bytes. The loop below fills
            // each byte, which is why the array may start uninitialized.
            QByteArray junk(static_cast<int>(random.bounded(1, 4096)), Qt::Uninitialized);
            for (char& c : junk)
                c = static_cast<char>(random.bounded(256));
            const QByteArray answer = f.raw(junk);
            // No answer is allowed too, as random bytes need not contain the end of a request's
            // head.
            QVERIFY2(answer.isEmpty() || answer.startsWith("HTTP/1.1 400"), answer.left(100).constData());
        }
        // This piece ends with an empty line and so forms a complete head, which must be answered,
        // unlike the random ones.
        const QByteArray refused = f.raw("\x16\x03\x01 hello\r\n\r\n");
        QVERIFY(refused.startsWith("HTTP/1.1 400 Bad Request"));
        QVERIFY(QString::fromUtf8(refused).contains(QStringLiteral("Chybný požadavek")));
        // Half a request, then the client goes; a request far too large stalls until the idle limit.
        f.raw("GET /csr HTTP/1.1\r\nHo", 0, true);
        // 200 * 1024 makes an address of over 200,000 characters, far above the length that gets a
        // 414.
        f.raw("GET /" + QByteArray(200 * 1024, 'a') + " HTTP/1.1\r\n\r\n", 200, true);
        // Abandoned and stalled connections must all be given up; one left behind would keep its
        // place against the bound on connections.
        QTRY_COMPARE_WITH_TIMEOUT(f.server->openConnections(), 0, 5000);
        QCOMPARE(f.get(QStringLiteral("/csr")).status, 200);
    }

    void connectionsBeyondTheBoundWait()
    {
        WebFixture f;
        fillFolder(f);
        // Starts from the fixture's short limits, so that idle connections end soon enough for a
        // test, and lowers only the number of connections.
        WebServer::Limits limits = WebFixture::shortLimits();
        limits.connections = 2;
        QVERIFY(f.start(limits));
        // Two connections that never send a request occupy both places.
        QTcpSocket a, b;
        for (QTcpSocket* s : {&a, &b}) {
            s->connectToHost(QHostAddress::LocalHost, f.port);
            QVERIFY(s->waitForConnected(3000));
        }
        // The system may complete a connection before the server has taken it, so the test waits
        // until the server itself counts both.
        QTRY_COMPARE(f.server->openConnections(), 2);
        QElapsedTimer waited;
        waited.start();
        // The idle limit frees a place; the third connection is served then.
        QCOMPARE(f.get(QStringLiteral("/csr")).status, 200);
        // An answer at once would mean that the third connection was let in beyond the bound. The
        // clock starts after the two were counted, so it shows a little less than their full idle
        // time.
        QVERIFY2(waited.elapsed() >= 1000, qPrintable(QString::number(waited.elapsed())));
    }
};

QTEST_MAIN(TestWebServer)
#include "test_webserver.moc"
