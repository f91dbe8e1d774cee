// almanor-web behind the nginx site file of packaging/: nginx started here
// on loopback with its files in a temporary folder (nothing of the system's
// nginx touched); skipped where nginx is not installed (scripts/deps.sh
// installs it). The second request of a page is nginx's cache hit, a save
// shows once the page's max-age is up.
#include <QProcess>
#include <QStandardPaths>
#include <QTcpServer>
#include <QtTest>

#include <unistd.h>

#include "almanor/app/services.h"
#include "common/recordingdialogs.h"
#include "common/settingsstore.h"
#include "tests/web/webfixture.h"

namespace {

// Looks through PATH first, then in /usr/sbin, which the PATH of an ordinary user may leave out.
// An empty result means not installed, and the test skips.
QString nginxProgram()
{
    QString found = QStandardPaths::findExecutable(QStringLiteral("nginx"));
    if (found.isEmpty())
        found = QStandardPaths::findExecutable(QStringLiteral("nginx"), {QStringLiteral("/usr/sbin")});
    return found;
}

// Listening on port 0 lets the system pick a free port. The probe closes when the function
// returns, which leaves the number for nginx to bind.
quint16 freePort()
{
    QTcpServer probe;
    probe.listen(QHostAddress::LocalHost, 0);
    return probe.serverPort();
}

// Owns one nginx process together with the temporary folder that holds its configuration, log and
// cache. start() may fail at several steps; the destructor then ends whatever is still running.
class Nginx {
public:
    // Asks nginx to stop, waits up to five seconds, then kills it. The members go after this body
    // has run, so the folder is removed only once the process has had its time to end.
    ~Nginx()
    {
        if (m_process.state() != QProcess::NotRunning) {
            m_process.terminate();
            if (!m_process.waitForFinished(5000))
                m_process.kill();
            m_process.waitForFinished(5000);
        }
    }

    // nginx with the site file in front of the server at serverPort.
    bool start(const QString& program, quint16 serverPort, QString& problem)
    {
        QFile site(QStringLiteral(ALMANOR_SOURCE_DIR "/packaging/almanor-web.nginx"));
        if (!site.open(QIODevice::ReadOnly)) {
            problem = QStringLiteral("no site file");
            return false;
        }
        port = freePort();
        const QString dir = m_dir.path();
        QString text = QString::fromUtf8(site.readAll());
        // The site file is adapted by plain text replacement. Wording changed there must be
        // changed here too, since a text that is not found is silently left as it is.
        text.replace(QStringLiteral("listen 80;"), QStringLiteral("listen 127.0.0.1:%1;").arg(port));
        text.replace(QStringLiteral("listen [::]:80;"), QString());
        text.replace(QStringLiteral("127.0.0.1:8230"), QStringLiteral("127.0.0.1:%1").arg(serverPort));
        text.replace(QStringLiteral("/var/cache/nginx/almanor"), dir + QStringLiteral("/cache"));
        // Started as root, nginx would give its workers to another user, who cannot enter the
        // private temporary folder; the user line prevents that. "daemon off" keeps nginx the very
        // process m_process controls. The site text is joined after arg() has run, so a percent
        // sign in it is left alone.
        const QString conf = (::geteuid() == 0 ? QStringLiteral("user root root;\n") : QString())
            + QStringLiteral(
                  "daemon off;\nworker_processes 1;\npid %1/nginx.pid;\nerror_log %1/error.log;\n"
                  "events { worker_connections 256; }\nhttp {\n  access_log off;\n"
                  "  client_body_temp_path %1/body;\n  proxy_temp_path %1/proxy;\n"
                  "  fastcgi_temp_path %1/fastcgi;\n  uwsgi_temp_path %1/uwsgi;\n  scgi_temp_path %1/scgi;\n")
                  .arg(dir)
            + text + QStringLiteral("\n}\n");
        QFile out(dir + QStringLiteral("/nginx.conf"));
        if (!out.open(QIODevice::WriteOnly) || out.write(conf.toUtf8()) < 0)
            return false;
        // Closing writes out what is still buffered before nginx reads the file.
        out.close();
        m_process.setProcessChannelMode(QProcess::MergedChannels);
        m_process.start(program,
                        {QStringLiteral("-p"), dir, QStringLiteral("-c"), dir + QStringLiteral("/nginx.conf"),
                         QStringLiteral("-e"), dir + QStringLiteral("/error.log")});
        if (!m_process.waitForStarted(5000)) {
            problem = m_process.errorString();
            return false;
        }
        // Ready when it takes connections.
        for (int attempt = 0; attempt < 100; ++attempt) {
            // Each attempt needs a fresh socket. With up to 100 ms to connect and a 50 ms pause,
            // 100 attempts last about 15 seconds at most; a process that has ended stops the loop
            // at once.
            QTcpSocket probe;
            probe.connectToHost(QHostAddress::LocalHost, port);
            if (probe.waitForConnected(100))
                return true;
            if (m_process.state() == QProcess::NotRunning)
                break;
            QTest::qWait(50);
        }
        QFile log(dir + QStringLiteral("/error.log"));
        log.open(QIODevice::ReadOnly);
        // A failure before the log is opened shows only in the process output, so both are
        // reported.
        problem = QString::fromUtf8(m_process.readAll() + log.readAll());
        return false;
    }

    quint16 port = 0;

private:
    QTemporaryDir m_dir;
    QProcess m_process;
};

} // namespace

// Puts the real server behind a real nginx and looks at the same pages through the cache: first a
// repeated request, then a page whose data changes on disk.
class TestWebProxy : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void cachedByNginx()
    {
        const QString program = nginxProgram();
        if (program.isEmpty())
            QSKIP("nginx is not installed (scripts/deps.sh installs it)");
        WebFixture f;
        f.writeDatabase(QStringLiteral("csr230.dat"),
                        {person(QStringLiteral("Čapek Karel"), {.birth = QStringLiteral("9.1.1890")})});
        f.writeDatabase(QStringLiteral("svet230.dat"), {person(QStringLiteral("Einstein Albert"))});
        QVERIFY(f.start());
        // Declared after the fixture, so nginx is stopped first, while the server behind it still
        // exists.
        Nginx nginx;
        QString problem;
        QVERIFY2(nginx.start(program, f.port, problem), qPrintable(problem));
        // The fixture sends its requests to f.port, so the server's own port is kept here and put
        // back at the end.
        const quint16 direct = f.port;
        f.port = nginx.port; // the requests go through nginx

        const HttpReply first = f.get(QStringLiteral("/csr"));
        QCOMPARE(first.status, 200);
        QVERIFY(first.text().contains(QStringLiteral("Celkem osob: <strong>1</strong>")));
        const HttpReply second = f.get(QStringLiteral("/csr"));
        QCOMPARE(second.header("X-Cache-Status"), QByteArray("HIT"));
        QCOMPARE(second.body, first.body);
        for (int twice = 0; twice < 2; ++twice)
            f.get(QStringLiteral("/static/style.css"));
        QCOMPARE(f.get(QStringLiteral("/static/style.css")).header("X-Cache-Status"), QByteArray("HIT"));

        // The desktop program saves a new person: nginx shows it once the
        // page's max-age (a second here) is up.
        f.server->setMaxAge(1);
        // This page was not asked for before, so its first copy enters the cache with the short
        // max-age already; /csr was cached under the earlier one.
        const QString letter = QStringLiteral("/csr/abeceda/vse");
        QVERIFY(f.get(letter).text().contains(QStringLiteral("Počet: <strong>1</strong>")));
        {
            // The settings go to a scratch file, and the block ends the desktop program's objects
            // before the polling starts.
            QTemporaryDir scratch;
            SettingsStore store(QStringLiteral("ALMANOR 230"), scratch.filePath(QStringLiteral("settings.ini")));
            RecordingDialogs dialogs;
            Services desktop(f.dir.path(), dialogs, store);
            QVERIFY(desktop.session().load(desktop.session().activeFilePath()));
            desktop.table().add(person(QStringLiteral("Žák Nový"), {.birth = QStringLiteral("2.2.2000")}));
            desktop.session().markChanged();
            QVERIFY(desktop.session().save());
        }
        // The macro evaluates its condition again and again, so each try is a new request through
        // nginx, until the fresh count shows or 20 seconds are over.
        QTRY_VERIFY_WITH_TIMEOUT(f.get(letter).text().contains(QStringLiteral("Počet: <strong>2</strong>")), 20000);
        f.port = direct;
    }
};

QTEST_MAIN(TestWebProxy)
#include "test_webproxy.moc"
