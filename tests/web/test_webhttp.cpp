// almanor-web's HTTP over real loopback connections: entity tags and 304
// for pages, calls and photos, a new tag after a save, the caching headers,
// gzip that decompresses to the plain body, byte ranges of a photo, HEAD as
// its GET, HTTP/1.0 closing, and a person page answered while long answers
// are held back.
#include <QBuffer>
#include <QImage>
#include <QSemaphore>
#include <QtTest>

#include "almanor/app/services.h"
#include "common/recordingdialogs.h"
#include "common/settingsstore.h"
#include "tests/web/webfixture.h"
#include "web/gzip.h"

namespace {

// Encodes a small picture of one colour. The fill is needed because a new QImage starts with
// undefined pixels. The range test calls this again to get the expected bytes, so two calls must
// give the same result.
QByteArray jpeg()
{
    QImage image(40, 50, QImage::Format_RGB32);
    image.fill(Qt::darkCyan);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "JPEG");
    return bytes;
}

// Writes two persons to the Czech database, one to the world database and one photo. The tests
// rely on these counts: the Czech page shows 3 persons after one is added, the world page stays at
// 1.
void fill(WebFixture& f)
{
    // Sixty copies of a 52-character sentence make 3120 characters, a page long and repetitive
    // enough for gzip to shrink. The searches for "novin", "autor", "dramatik" and "tel" also find
    // their words here.
    QString text;
    for (int i = 0; i < 60; ++i)
        text += QStringLiteral("Spisovatel, novinář a dramatik, autor her i románů. ");
    f.writeDatabase(QStringLiteral("csr230.dat"),
                    {person(QStringLiteral("Čapek Karel"),
                            {.birth = QStringLiteral("9.1.1890"),
                             .death = QStringLiteral("25.12.1938"),
                             .activity = QStringLiteral("spisovatel"),
                             .photo = QStringLiteral("capek.jpg"),
                             .text = text}),
                     person(QStringLiteral("Dvořák Antonín"),
                            {.birth = QStringLiteral("8.9.1841"), .activity = QStringLiteral("skladatel")})});
    f.writeDatabase(QStringLiteral("svet230.dat"),
                    {person(QStringLiteral("Einstein Albert"), {.birth = QStringLiteral("14.3.1879")})});
    // The file name must equal the photo field of Čapek Karel. The tests fetch it under /fotka/
    // and, as a thumbnail, under /nahled/.
    f.writeFile(QStringLiteral("Pictures/capek.jpg"), jpeg());
}

// The path holds the name and the birth date, percent-encoded as UTF-8: %C4%8C is Č and %20 is the
// space.
const QByteArray kPerson = "/csr/osoba/%C4%8Capek%20Karel/9.1.1890";

// The desktop program adds a person and saves.
void saveWithNewcomer(WebFixture& f)
{
    // The settings go to a directory of their own, so nothing but the database changes in the
    // directory the server reads.
    QTemporaryDir scratch;
    SettingsStore store(QStringLiteral("ALMANOR 230"), scratch.filePath(QStringLiteral("settings.ini")));
    RecordingDialogs dialogs;
    // A second set of services on the server's directory plays the desktop program. The server can
    // learn of the save only from the files.
    Services desktop(f.dir.path(), dialogs, store);
    QVERIFY(desktop.session().load(desktop.session().activeFilePath()));
    desktop.table().add(person(QStringLiteral("Žák Nový"), {.birth = QStringLiteral("2.2.2000")}));
    // The person was added straight to the table, so the session is told of the change before it
    // saves.
    desktop.session().markChanged();
    QVERIFY(desktop.session().save());
}

} // namespace

// Each test fills its own fixture before starting the server, so no test sees the files, tags or
// kept answers of another.
class TestWebHttp : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // The ages are in seconds: a minute for pages and calls, which change with a save, an hour for
    // the style sheet and a day (86400) for photos and thumbnails.
    void validators_data()
    {
        QTest::addColumn<QByteArray>("target");
        QTest::addColumn<QByteArray>("cacheControl");
        QTest::newRow("person page") << kPerson << QByteArray("public, max-age=60");
        QTest::newRow("home page") << QByteArray("/") << QByteArray("public, max-age=60");
        QTest::newRow("search") << QByteArray("/csr/hledat?rezim=31&dotaz=tel") << QByteArray("public, max-age=60");
        QTest::newRow("api") << QByteArray("/api/csr/person/1") << QByteArray("public, max-age=60");
        QTest::newRow("api full text") << QByteArray("/api/csr/fulltext?q=novin") << QByteArray("public, max-age=60");
        QTest::newRow("photo") << QByteArray("/fotka/capek.jpg") << QByteArray("public, max-age=86400");
        QTest::newRow("thumbnail") << QByteArray("/nahled/capek.jpg") << QByteArray("public, max-age=86400");
        QTest::newRow("style sheet") << QByteArray("/static/style.css") << QByteArray("public, max-age=3600");
    }
    // Asks for each target twice. The first answer must be a full one with a tag, and the second,
    // which sends that tag back, must be a 304 without a body but with the same caching rule.
    void validators()
    {
        QFETCH(QByteArray, target);
        QFETCH(QByteArray, cacheControl);
        WebFixture f;
        fill(f);
        QVERIFY(f.start());
        // The plain and the gzip form carry different tags, so each tag is sent back with the
        // encoding it was received for.
        for (const QByteArray& encoding : {QByteArray("identity"), QByteArray("gzip")}) {
            const RawAnswer first = f.rawGet(target, "Accept-Encoding: " + encoding + "\r\n");
            QCOMPARE(first.status, 200);
            const QByteArray tag = first.header("ETag");
            // A weak tag begins with W/, so a tag that starts with the quote is a strong one.
            QVERIFY2(tag.startsWith('"') && tag.endsWith('"'), tag.constData()); // strong
            QCOMPARE(first.header("Cache-Control"), cacheControl);
            QVERIFY(!first.header("Date").isEmpty());
            // Files under /static are excused from the Last-Modified header; for them the tag
            // alone has to do.
            QVERIFY(!first.header("Last-Modified").isEmpty() || target.startsWith("/static"));
            const RawAnswer again =
                f.rawGet(target, "Accept-Encoding: " + encoding + "\r\nIf-None-Match: " + tag + "\r\n");
            QCOMPARE(again.status, 304);
            QVERIFY(again.body.isEmpty());
            QCOMPARE(again.header("ETag").isEmpty(), false);
            QCOMPARE(again.header("Cache-Control"), cacheControl);
        }
    }

    // Shows that a tag holds while nothing changes and stops holding after a save, but only for
    // the database that was saved.
    void aSaveGivesANewTag()
    {
        WebFixture f;
        fill(f);
        QVERIFY(f.start());
        // First without a save: the tag must give 304, otherwise the 200 expected after the save
        // would prove nothing.
        for (const QByteArray& target : {kPerson, QByteArray("/csr"), QByteArray("/api/csr/fulltext?q=novin")}) {
            const QByteArray before = f.rawGet(target).header("ETag");
            QCOMPARE(f.rawGet(target, "If-None-Match: " + before + "\r\n").status, 304);
        }
        // Kept from before the save, to be checked at the end against the database that was not
        // touched.
        const QByteArray worldPage = f.rawGet("/svet").header("ETag");
        QList<QByteArray> tags;
        for (const QByteArray& target : {kPerson, QByteArray("/csr"), QByteArray("/api/csr/fulltext?q=novin")})
            tags << f.rawGet(target).header("ETag");
        saveWithNewcomer(f);
        // The tags are matched to the targets by order alone, so this list and the one that
        // collected them must stay the same.
        int k = 0;
        for (const QByteArray& target : {kPerson, QByteArray("/csr"), QByteArray("/api/csr/fulltext?q=novin")}) {
            const RawAnswer after = f.rawGet(target, "If-None-Match: " + tags[k++] + "\r\n");
            QCOMPARE(after.status, 200);
        }
        QVERIFY(QString::fromUtf8(f.rawGet("/csr").body).contains(QStringLiteral("Celkem osob: <strong>3</strong>")));
        // A page of the other database keeps its tag.
        QCOMPARE(f.rawGet("/svet", "If-None-Match: " + worldPage + "\r\n").status, 304);
    }

    void maxAgeZeroAsksEveryTime()
    {
        WebFixture f;
        fill(f);
        QVERIFY(f.start());
        // Zero overrides the longer age of photos as well. With no-cache a browser may keep the
        // answer but must ask before using it, so the tag is still needed to make that question
        // cheap.
        f.server->setMaxAge(0);
        for (const QByteArray& target : {kPerson, QByteArray("/api/csr/person/1"), QByteArray("/fotka/capek.jpg")}) {
            const RawAnswer r = f.rawGet(target);
            QCOMPARE(r.header("Cache-Control"), QByteArray("no-cache"));
            QVERIFY(!r.header("ETag").isEmpty());
        }
    }

    // Text of every kind here is to be compressed. JPEG data is compressed already, so the photo
    // and the thumbnail are to be sent as they are.
    void gzipDecompressesToThePlainBody_data()
    {
        QTest::addColumn<QByteArray>("target");
        QTest::addColumn<bool>("compressed");
        QTest::newRow("page") << kPerson << true;
        QTest::newRow("long search") << QByteArray("/csr/vsude?dotaz=novin") << true;
        QTest::newRow("json") << QByteArray("/api/csr/person/1") << true;
        QTest::newRow("style sheet") << QByteArray("/static/style.css") << true;
        QTest::newRow("script") << QByteArray("/static/app.js") << true;
        QTest::newRow("icon") << QByteArray("/static/ikony/emblem_csr.svg") << true;
        QTest::newRow("calendar") << QByteArray("/api/csr/vyroci.ics") << true;
        QTest::newRow("photo") << QByteArray("/fotka/capek.jpg") << false;
        QTest::newRow("thumbnail") << QByteArray("/nahled/capek.jpg") << false;
    }
    void gzipDecompressesToThePlainBody()
    {
        QFETCH(QByteArray, target);
        QFETCH(bool, compressed);
        WebFixture f;
        fill(f);
        QVERIFY(f.start());
        // With no Accept-Encoding line the body must come uncompressed; it is the reference for
        // everything below.
        const RawAnswer plain = f.rawGet(target);
        QCOMPARE(plain.status, 200);
        QVERIFY(plain.header("Content-Encoding").isEmpty());
        for (int twice = 0; twice < 2; ++twice) { // made, then kept
            const RawAnswer packed = f.rawGet(target, "Accept-Encoding: gzip, deflate\r\n");
            QCOMPARE(packed.status, 200);
            QCOMPARE(packed.header("Content-Encoding"), compressed ? QByteArray("gzip") : QByteArray());
            if (!compressed) {
                // The photo must be byte for byte the same although gzip was offered. The checks
                // of tags and Vary below concern only compressed targets.
                QCOMPARE(packed.body, plain.body);
                continue;
            }
            QCOMPARE(packed.header("Vary"), QByteArray("Accept-Encoding"));
            // The plain answer needs Vary too. Without it a shared cache could keep the plain form
            // and give it to every client, whatever encodings that client accepts.
            QCOMPARE(plain.header("Vary"), QByteArray("Accept-Encoding"));
            QVERIFY(packed.header("ETag") != plain.header("ETag")); // another representation
            QVERIFY(packed.body.size() < plain.body.size());
            // If decompression fails, the question mark takes the place of the body and the
            // comparison fails.
            QCOMPARE(gzipDecompressed(packed.body).value_or("?"), plain.body);
        }
        // Refused by weight, no compression.
        QVERIFY(f.rawGet(target, "Accept-Encoding: gzip;q=0\r\n").header("Content-Encoding").isEmpty());
    }

    // A negative first counts from the end of the photo. Rows with status 200 expect the whole
    // photo, and the row with 416 does not use first and last.
    void rangesOfAPhoto_data()
    {
        QTest::addColumn<QByteArray>("lines");
        QTest::addColumn<int>("status");
        QTest::addColumn<int>("first");
        QTest::addColumn<int>("last"); // -1: to the end
        // Both ends of a byte range are included, so 0-9 means ten bytes.
        QTest::newRow("first bytes") << QByteArray("Range: bytes=0-9\r\n") << 206 << 0 << 9;
        QTest::newRow("from the middle") << QByteArray("Range: bytes=100-\r\n") << 206 << 100 << -1;
        QTest::newRow("the last bytes") << QByteArray("Range: bytes=-20\r\n") << 206 << -20 << -1;
        QTest::newRow("past the end") << QByteArray("Range: bytes=999999-\r\n") << 416 << 0 << 0;
        // In this row and the next two the range is passed over and the whole photo is sent: for
        // several ranges at once, for a unit other than bytes, and for an If-Range tag that does
        // not match the photo.
        QTest::newRow("several ranges") << QByteArray("Range: bytes=0-1,5-6\r\n") << 200 << 0 << -1;
        QTest::newRow("another unit") << QByteArray("Range: items=0-1\r\n") << 200 << 0 << -1;
        QTest::newRow("another version") << QByteArray("Range: bytes=0-9\r\nIf-Range: \"old\"\r\n") << 200 << 0 << -1;
    }
    void rangesOfAPhoto()
    {
        QFETCH(QByteArray, lines);
        QFETCH(int, status);
        QFETCH(int, first);
        QFETCH(int, last);
        WebFixture f;
        fill(f);
        QVERIFY(f.start());
        // Encoded anew instead of fetched, so the expected bytes do not depend on the server.
        const QByteArray whole = jpeg();
        const RawAnswer r = f.rawGet("/fotka/capek.jpg", lines);
        QCOMPARE(r.status, status);
        QCOMPARE(r.header("Accept-Ranges"), QByteArray("bytes"));
        const qsizetype size = whole.size();
        if (status == 416) {
            // A refused range has no bytes to name, so the header gives only the full size after
            // the star.
            QCOMPARE(r.header("Content-Range"), "bytes */" + QByteArray::number(size));
            return;
        }
        // For a photo of 700 bytes, "bytes=-20" gives from = 700 - 20 = 680 and to = 699. The body
        // is then mid(680, 20), and the header reads "bytes 680-699/700".
        const qsizetype from = first < 0 ? size + first : first;
        const qsizetype to = last < 0 ? size - 1 : last;
        QCOMPARE(r.body, whole.mid(from, to - from + 1));
        if (status == 206)
            QCOMPARE(r.header("Content-Range"),
                     "bytes " + QByteArray::number(from) + '-' + QByteArray::number(to) + '/'
                         + QByteArray::number(size));
    }

    // Covers plain, compressed, partial, missing and unchanged answers, since HEAD must follow GET
    // in each of them.
    void headEqualsItsGet_data()
    {
        QTest::addColumn<QByteArray>("target");
        QTest::addColumn<QByteArray>("lines");
        QTest::newRow("page") << kPerson << QByteArray();
        QTest::newRow("page, gzip") << kPerson << QByteArray("Accept-Encoding: gzip\r\n");
        QTest::newRow("long page, gzip") << QByteArray("/") << QByteArray("Accept-Encoding: gzip\r\n");
        QTest::newRow("api") << QByteArray("/api/csr/search?mode=32&query=novin") << QByteArray();
        QTest::newRow("photo") << QByteArray("/fotka/capek.jpg") << QByteArray();
        QTest::newRow("photo range") << QByteArray("/fotka/capek.jpg") << QByteArray("Range: bytes=0-9\r\n");
        QTest::newRow("not found") << QByteArray("/csr/neco") << QByteArray();
        // The star matches whatever tag the file has, so this row gets a 304 without fetching a
        // tag first.
        QTest::newRow("not modified") << QByteArray("/static/app.js") << QByteArray("If-None-Match: *\r\n");
    }
    void headEqualsItsGet()
    {
        QFETCH(QByteArray, target);
        QFETCH(QByteArray, lines);
        WebFixture f;
        fill(f);
        QVERIFY(f.start());
        const RawAnswer get = f.rawGet(target, lines);
        const RawAnswer head = f.rawGet(target, lines, "HEAD");
        // Two requests left without a status would compare as equal, so zero is ruled out first.
        QVERIFY(get.status != 0);
        QCOMPARE(head.status, get.status);
        QVERIFY(head.body.isEmpty());
        // The two requests may fall into different seconds, so Date is left out. The rest is
        // compared as a list, so names, values and order must all agree, Content-Length included.
        // The lambda takes the list by value and leaves the answers as they were.
        auto withoutDate = [](QList<QPair<QByteArray, QByteArray>> headers) {
            headers.removeIf([](const auto& h) { return h.first == "Date"; });
            return headers;
        };
        QCOMPARE(withoutDate(head.headers), withoutDate(get.headers));
    }

    // HTTP/1.0 closes after an answer by default and HTTP/1.1 stays open, so each version is tried
    // with its default and with the header that reverses it.
    void http10ClosesUnlessAskedToKeep()
    {
        WebFixture f;
        fill(f);
        WebServer::Limits limits;
        limits.connection.idle = std::chrono::milliseconds(60000); // the answer closes it, never the idle limit
        QVERIFY(f.start(limits));
        const WebFixture::Exchange closed = f.exchange({"GET /csr HTTP/1.0\r\n\r\n"}, 20000);
        QCOMPARE(closed.answers.size(), 1);
        QCOMPARE(closed.answers[0].status, 200);
        QCOMPARE(closed.answers[0].header("Connection"), QByteArray("close"));
        QVERIFY(closed.closedByServer);

        // Three requests share one connection. The two spellings of keep-alive must both be
        // understood, and the last request, without the header, must end the connection.
        const WebFixture::Exchange kept =
            f.exchange({"GET /csr HTTP/1.0\r\nConnection: keep-alive\r\n\r\n",
                        "GET /svet HTTP/1.0\r\nConnection: Keep-Alive\r\n\r\n", "GET /csr HTTP/1.0\r\n\r\n"},
                       20000);
        QCOMPARE(kept.answers.size(), 3);
        QCOMPARE(kept.answers[0].header("Connection"), QByteArray("keep-alive"));
        QCOMPARE(kept.answers[1].header("Connection"), QByteArray("keep-alive"));
        // One person in total marks the world page, so the second answer belongs to the second
        // request.
        QVERIFY(kept.answers[1].body.contains("Celkem osob: <strong>1</strong>"));
        QCOMPARE(kept.answers[2].header("Connection"), QByteArray("close"));
        QVERIFY(kept.closedByServer);

        // HTTP/1.1 keeps the connection unless asked to close it.
        const WebFixture::Exchange eleven = f.exchange(
            {"GET /csr HTTP/1.1\r\nHost: x\r\n\r\n", "GET /svet HTTP/1.1\r\nHost: x\r\nConnection: close\r\n\r\n"},
            20000);
        QCOMPARE(eleven.answers.size(), 2);
        // Staying open is the default of HTTP/1.1, so the answer does not announce it.
        QVERIFY(eleven.answers[0].header("Connection").isEmpty());
        QVERIFY(eleven.closedByServer);
    }

    // Long answers held back on their workers: a person page is answered
    // meanwhile, and each connection still gets its answers in order.
    void personPageWhileLongAnswersRun()
    {
        WebFixture f;
        fill(f);
        WebServer::Limits limits = WebFixture::shortLimits();
        // Two long answers may run at once. With four requested below, two are held in the hook
        // and two wait for their turn.
        limits.longAnswers = 2;
        QVERIFY(f.start(limits));
        // The first semaphore counts the answers that have reached the hook, the second holds them
        // there until the test hands out permits.
        QSemaphore started, release;
        f.site->setBeforeLongAnswer([&] {
            started.release();
            release.acquire();
        });
        std::vector<std::unique_ptr<QNetworkReply>> searches;
        // The home page is among the long answers too, and takes one of the four permits below.
        for (const char* target :
             {"/api/csr/fulltext?q=novin", "/csr/hledat?rezim=32&dotaz=autor", "/csr/vsude?dotaz=dramatik", "/"}) {
            QNetworkRequest request(f.url(QString::fromLatin1(target)));
            searches.emplace_back(f.net.get(request));
        }
        // The wait keeps the event loop running, which the requests need in order to be sent at
        // all. Exactly two must arrive; more would mean that the limit is not kept.
        QTRY_VERIFY_WITH_TIMEOUT(started.available() == 2, 10000); // both workers held, two more waiting
        const HttpReply page = f.get(QString::fromLatin1(kPerson));
        QCOMPARE(page.status, 200);
        QVERIFY(page.text().contains(QStringLiteral("<h1>Čapek Karel")));
        // Every search is still open after the person page has come, so the page did not wait for
        // any of them.
        for (const auto& reply : searches)
            QVERIFY(!reply->isFinished());
        // One permit for each search. Two are taken at once by the held answers, the others stay
        // until the waiting two reach the hook.
        release.release(4);
        for (const auto& reply : searches) {
            QTRY_VERIFY_WITH_TIMEOUT(reply->isFinished(), 10000);
            QCOMPARE(reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt(), 200);
        }
        // The hook refers to the semaphores, which are destroyed before the fixture because they
        // were declared after it. It is removed so that the site does not keep a hook with
        // dangling references.
        f.site->setBeforeLongAnswer({});
    }

    // A save while a long answer is being made: it finishes on the table it
    // began with, the next request sees the new one.
    void aLongAnswerFinishesOnItsSnapshot()
    {
        WebFixture f;
        fill(f);
        QVERIFY(f.start());
        // Holds the answer after it has begun, so the save below falls in the middle of it.
        QSemaphore started, release;
        f.site->setBeforeLongAnswer([&] {
            started.release();
            release.acquire();
        });
        std::unique_ptr<QNetworkReply> before(
            f.net.get(QNetworkRequest(f.url(QStringLiteral("/api/csr/fulltext?q=nový")))));
        // The save must not start before the answer has reached the hook, or the answer could
        // begin on the new table.
        QTRY_VERIFY_WITH_TIMEOUT(started.available() == 1, 10000);
        saveWithNewcomer(f);
        // The Czech page already counts the newcomer while the search is still held, so the server
        // has taken up the new table by now.
        QCOMPARE(f.get(QStringLiteral("/csr")).text().contains(QStringLiteral("Celkem osob: <strong>3</strong>")),
                 true);
        release.release(2);
        QTRY_VERIFY_WITH_TIMEOUT(before->isFinished(), 10000);
        // The newcomer is Žák Nový, whom this query would find in the new table. Zero shows that
        // the held answer searched the old one. The text match includes the space after the colon,
        // so it depends on how the JSON is laid out.
        QVERIFY(before->readAll().contains("\"count\": 0"));
        f.site->setBeforeLongAnswer({});
        // The same query, with ý written as %C3%BD, now finds the one newcomer.
        QVERIFY(f.get(QStringLiteral("/api/csr/fulltext?q=nov%C3%BD")).body.contains("\"count\": 1"));
    }
};

QTEST_MAIN(TestWebHttp)
#include "test_webhttp.moc"
