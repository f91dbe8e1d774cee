// almanor-web in a real browser: headless Chromium, driven through its
// DevTools protocol, opens the home page, searches a name in the name box,
// lands on the person, follows a link in the text; the name suggestions of
// the page's script arrive; the browser reports no error (no refused script,
// style or picture under the content security policy).
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QWebSocket>
#include <QtTest>

#include "tests/web/webfixture.h"

namespace {

// One page of a headless Chromium and the protocol to drive it.
class Browser {
public:
    ~Browser()
    {
        m_socket.close();
        if (m_process.state() != QProcess::NotRunning) {
            m_process.terminate();
            if (!m_process.waitForFinished(5000))
                m_process.kill();
            m_process.waitForFinished(5000);
        }
    }

    bool start(const QString& program, QNetworkAccessManager& net)
    {
        m_process.setProgram(program);
        m_process.setArguments({"--headless", "--no-sandbox", "--disable-gpu", "--disable-quic", "--no-first-run",
                                "--disable-background-networking", "--disable-component-update", "--disable-sync",
                                "--disable-dev-shm-usage", "--remote-debugging-port=0",
                                "--user-data-dir=" + m_profile.path(), "--window-size=390,844", "about:blank"});
        m_process.start();
        // "DevTools listening on ws://127.0.0.1:PORT/devtools/browser/..."
        const QRegularExpression listening(QStringLiteral("DevTools listening on ws://[^:]+:(\\d+)/"));
        QString said;
        QElapsedTimer waited;
        waited.start();
        int port = 0;
        while (!port && waited.elapsed() < 30000 && m_process.state() != QProcess::NotRunning) {
            m_process.waitForReadyRead(500);
            said += QString::fromUtf8(m_process.readAllStandardError());
            if (const QRegularExpressionMatch m = listening.match(said); m.hasMatch())
                port = m.captured(1).toInt();
        }
        if (!port)
            return false;
        // The page the browser opened, and its protocol socket.
        QString pageSocket;
        for (int attempt = 0; attempt < 20 && pageSocket.isEmpty(); ++attempt) {
            std::unique_ptr<QNetworkReply> reply(
                net.get(QNetworkRequest(QUrl(QStringLiteral("http://127.0.0.1:%1/json/list").arg(port)))));
            QEventLoop loop;
            QObject::connect(reply.get(), &QNetworkReply::finished, &loop, &QEventLoop::quit);
            QTimer::singleShot(5000, &loop, &QEventLoop::quit);
            loop.exec();
            for (const QJsonValue& target : QJsonDocument::fromJson(reply->readAll()).array())
                if (target[QStringLiteral("type")].toString() == u"page")
                    pageSocket = target[QStringLiteral("webSocketDebuggerUrl")].toString();
            if (pageSocket.isEmpty())
                QTest::qWait(250);
        }
        if (pageSocket.isEmpty())
            return false;
        QObject::connect(&m_socket, &QWebSocket::textMessageReceived, [this](const QString& text) {
            const QJsonObject message = QJsonDocument::fromJson(text.toUtf8()).object();
            if (message.contains(QStringLiteral("id")))
                m_replies.insert(message[QStringLiteral("id")].toInt(), message);
            else
                m_events << message;
        });
        m_socket.open(QUrl(pageSocket));
        for (waited.restart(); m_socket.state() != QAbstractSocket::ConnectedState && waited.elapsed() < 10000;)
            QTest::qWait(20);
        return !call(QStringLiteral("Page.enable")).isEmpty() && !call(QStringLiteral("Log.enable")).isEmpty()
            && !call(QStringLiteral("Runtime.enable")).isEmpty();
    }

    QJsonObject call(const QString& method, const QJsonObject& params = {})
    {
        const int id = ++m_lastId;
        m_socket.sendTextMessage(
            QString::fromUtf8(QJsonDocument(QJsonObject{{"id", id}, {"method", method}, {"params", params}})
                                  .toJson(QJsonDocument::Compact)));
        QElapsedTimer waited;
        waited.start();
        while (!m_replies.contains(id) && waited.elapsed() < 20000)
            QTest::qWait(20);
        return m_replies.take(id);
    }

    // Runs an action that loads a page and waits until the page has loaded.
    bool loads(const std::function<void()>& action)
    {
        const qsizetype before = count(QStringLiteral("Page.loadEventFired"));
        action();
        QElapsedTimer waited;
        waited.start();
        while (count(QStringLiteral("Page.loadEventFired")) == before && waited.elapsed() < 20000)
            QTest::qWait(20);
        return count(QStringLiteral("Page.loadEventFired")) > before;
    }

    bool open(const QUrl& url)
    {
        return loads([&] { call(QStringLiteral("Page.navigate"), {{"url", url.toString()}}); });
    }

    // The value of a script expression on the page (a promise is awaited).
    QJsonValue evaluate(const QString& expression)
    {
        const QJsonObject reply = call(QStringLiteral("Runtime.evaluate"),
                                       {{"expression", expression}, {"awaitPromise", true}, {"returnByValue", true}});
        return reply[QStringLiteral("result")][QStringLiteral("result")][QStringLiteral("value")];
    }

    // What the browser reported as errors (refused by the policy, not loaded, script errors).
    QStringList errors() const
    {
        QStringList out;
        for (const QJsonObject& e : m_events) {
            const QString method = e[QStringLiteral("method")].toString();
            if (method == u"Log.entryAdded"
                && e[QStringLiteral("params")][QStringLiteral("entry")][QStringLiteral("level")].toString() == u"error")
                out << e[QStringLiteral("params")][QStringLiteral("entry")][QStringLiteral("text")].toString();
            if (method == u"Runtime.exceptionThrown")
                out << QString::fromUtf8(QJsonDocument(e).toJson(QJsonDocument::Compact));
        }
        return out;
    }

private:
    qsizetype count(const QString& method) const
    {
        return std::count_if(m_events.begin(), m_events.end(),
                             [&](const QJsonObject& e) { return e[QStringLiteral("method")].toString() == method; });
    }

    QTemporaryDir m_profile;
    QProcess m_process;
    QWebSocket m_socket;
    int m_lastId = 0;
    QHash<int, QJsonObject> m_replies;
    QList<QJsonObject> m_events;
};

} // namespace

class TestWebBrowser : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void searchOpenAndFollowALink()
    {
        const QString chromium = QStandardPaths::findExecutable(QStringLiteral("chromium"));
        if (chromium.isEmpty())
            QSKIP("Chromium is not installed (scripts/deps.sh installs it)");
        if (!QFile::exists(QStringLiteral(ALMANOR_SAMPLE_DIR "/csr230.dat")))
            QSKIP("the sample databases are not built");
        WebFixture f;
        f.copySamples(QStringLiteral(ALMANOR_SAMPLE_DIR), true);
        QVERIFY(f.start(WebServer::Limits{}));
        Browser browser;
        QVERIFY(browser.start(chromium, f.net));

        QVERIFY(browser.open(f.url(QStringLiteral("/"))));
        QCOMPARE(browser.evaluate(QStringLiteral("document.title")).toString(),
                 QStringLiteral("Encyklopedie osobností – Almanor"));
        // From the home page to the database, where the name box is.
        QVERIFY(browser.loads([&] { browser.evaluate(QStringLiteral("document.querySelector('a.karta').click()")); }));
        QCOMPARE(browser.evaluate(QStringLiteral("location.pathname")).toString(), QStringLiteral("/csr"));

        // The script offers the names the name box suggests.
        const QJsonValue suggested = browser.evaluate(QStringLiteral(
            "new Promise(done => { const box = document.querySelector('#dotaz'); box.value = 'čapek';"
            " box.dispatchEvent(new Event('input'));"
            " setTimeout(() => done([...document.querySelectorAll('#navrhy option')].map(o => o.value)), 1500); })"));
        QCOMPARE(suggested.toVariant().toStringList(), (QStringList{"Čapek Josef", "Čapek Karel"}));

        // The name search: one person found, so the browser lands on the person's page.
        QVERIFY(browser.loads([&] {
            browser.evaluate(QStringLiteral("document.querySelector('#dotaz').value = 'čapek karel'; "
                                            "document.querySelector('form.jmeno').submit()"));
        }));
        QCOMPARE(browser.evaluate(QStringLiteral("location.pathname")).toString(),
                 QStringLiteral("/csr/osoba/%C4%8Capek%20Karel/9.1.1890"));
        QCOMPARE(browser.evaluate(QStringLiteral("document.querySelector('h1').textContent.trim()")).toString(),
                 QStringLiteral("Čapek Karel"));
        // The photo and the sex icon are shown.
        QVERIFY(browser.evaluate(QStringLiteral("document.querySelector('.foto img').naturalWidth > 0")).toBool());
        QVERIFY(browser.evaluate(QStringLiteral("document.querySelector('img.pohlavi').naturalWidth > 0")).toBool());

        // The link in the text leads to the person it names.
        QCOMPARE(browser.evaluate(QStringLiteral("document.querySelector('a.odkaz').textContent")).toString(),
                 QStringLiteral("bratr Josef"));
        QVERIFY(browser.loads([&] { browser.evaluate(QStringLiteral("document.querySelector('a.odkaz').click()")); }));
        QCOMPARE(browser.evaluate(QStringLiteral("document.querySelector('h1').textContent.trim()")).toString(),
                 QStringLiteral("Čapek Josef"));

        // "Hledat všude" on the home page: both databases, the best hits
        // first with their excerpts, the word marked; a hit leads to its person.
        QVERIFY(browser.open(f.url(QStringLiteral("/"))));
        QVERIFY(browser.loads([&] {
            browser.evaluate(QStringLiteral("document.querySelector('#vsude').value = 'bratr'; "
                                            "document.querySelector('form.vsude').submit()"));
        }));
        QCOMPARE(browser.evaluate(QStringLiteral("location.pathname")).toString(), QStringLiteral("/vsude"));
        QCOMPARE(browser.evaluate(QStringLiteral("document.querySelectorAll('section.den ul.osoby').length")).toInt(),
                 2);
        QCOMPARE(
            browser.evaluate(QStringLiteral("document.querySelector('section.den .jmeno').textContent")).toString(),
            QStringLiteral("Baťa Jan Antonín"));
        QCOMPARE(browser.evaluate(QStringLiteral("document.querySelector('.vynatek mark').textContent")).toString(),
                 QStringLiteral("bratr"));
        QVERIFY(browser.loads(
            [&] { browser.evaluate(QStringLiteral("document.querySelector('section.den ul.osoby a').click()")); }));
        QCOMPARE(browser.evaluate(QStringLiteral("document.querySelector('h1').textContent.trim()")).toString(),
                 QStringLiteral("Baťa Jan Antonín"));
        QCOMPARE(browser.errors(), QStringList());
    }
};

QTEST_MAIN(TestWebBrowser)
#include "test_webbrowser.moc"
