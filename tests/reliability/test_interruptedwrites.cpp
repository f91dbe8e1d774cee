// Every writer interrupted: killed (SIGKILL) at many moments of its write,
// limited in file size as a full disk would limit it, denied a folder it
// cannot write. Each time the file it writes holds exactly the old or
// exactly the new content, and a failure is told in Czech.
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QtTest>

#include <csignal>
#include <sys/resource.h>
#include <unistd.h>

#include "almanor/app/services.h"
#include "almanor/database/recentpersonsfile.h"
#include "almanor/lists/listrecords.h"
#include "common/cp1250.h"
#include "common/personfile.h"
#include "common/recordingdialogs.h"
#include "common/settingsstore.h"
#include "tests/support/person.h"

namespace {

// A database of a few thousand persons, large enough that writing it takes
// a while.
QByteArray database(int persons)
{
    // The content must depend on the count alone: the kill test prepares a new folder for each
    // trial and compares its bytes with those read from another folder. The number is padded to
    // five digits, so person 42 is "Osoba 00042".
    QList<PersonRecord> list;
    for (int i = 0; i < persons; ++i)
        list << person(QStringLiteral("Osoba %1").arg(i, 5, 10, QLatin1Char('0')),
                       {.birth = "1.1.1900",
                        .death = "2.2.1980",
                        .activity = "herec",
                        .text = QString(400, u'ž') + QStringLiteral(" text"),
                        .sex = "muz"});
    return writePersonFile(list);
}

// Records of exactly 400 bytes with no separator, padded with spaces, the name at offset 0. "Starý
// 00007" takes 11 bytes in CP1250 and replaces 11 spaces, so the length stays 400; 20000 records
// make 8,000,000 bytes.
QByteArray oldVersionFile(int records)
{
    QByteArray out;
    for (int i = 0; i < records; ++i) {
        QByteArray r(400, ' ');
        const QByteArray name = encodeCp1250(QStringLiteral("Starý %1").arg(i, 5, 10, QLatin1Char('0')));
        r.replace(0, name.size(), name);
        out += r;
    }
    return out;
}

// The probe is expected beside the test binary. The path is known only once the application object
// exists, so this must not be called from a static initializer.
QString probe()
{
    return QCoreApplication::applicationDirPath() + QStringLiteral("/writer-probe");
}

// Runs the probe to its end; returns its output.
QString runToEnd(const QString& kind, const QString& folder, std::function<void()> childSetup = {})
{
    // The modifier runs in the child between fork and exec, so a limit or a user id set there
    // binds the probe and not the test. Only async-signal-safe calls belong in it.
    QProcess p;
    if (childSetup)
        p.setChildProcessModifier(childSetup);
    p.start(probe(), {kind, folder});
    p.waitForFinished(60000);
    return QString::fromUtf8(p.readAllStandardOutput());
}

struct Writer {
    QString kind;
    QString file; // the file it writes, relative to the folder
    std::function<void(const QDir&)> prepare;
    // What else must agree with the file after a kill (fresh: the file is
    // the new one, before: the old one): empty when it does, else why not.
    std::function<QString(const QDir&, bool fresh, const QByteArray& before)> agrees = {};
};

// The history agrees with the database file: it knows the file (no change
// outside the program), its last step is the one the file holds, and
// undoing the new step gives the old file again.
QString historyAgrees(const QDir& dir, bool fresh, const QByteArray& before)
{
    RecordingDialogs dialogs;
    SettingsStore store(kAlmanorApplication, dir.filePath(QStringLiteral("settings.ini")));
    Services services(dir.path(), dialogs, store);
    if (!services.session().load(services.session().activeFilePath()))
        return QStringLiteral("the database does not load");
    History& history = services.history();
    if (history.changedOutside())
        return QStringLiteral("the history does not know the file");
    const QString top = history.undoHead().summary;
    if (top != (fresh ? QStringLiteral("každý text") : QStringLiteral("první")))
        return QStringLiteral("the last step is „%1“").arg(top);
    if (fresh) {
        if (!history.undo().done)
            return QStringLiteral("the new step is not undone");
        QFile f(services.session().activeFilePath());
        if (!f.open(QIODevice::ReadOnly) || f.readAll() != before)
            return QStringLiteral("undone, the file is not the old one");
    }
    return {};
}

QList<Writer> writers()
{
    const auto write = [](const QDir& dir, const QString& name, const QByteArray& bytes) {
        dir.mkpath(QFileInfo(dir.filePath(name)).path());
        QFile f(dir.filePath(name));
        f.open(QIODevice::WriteOnly);
        f.write(bytes);
    };
    return {
        {QStringLiteral("save"), QStringLiteral("csr230.dat"),
         [write](const QDir& d) { write(d, QStringLiteral("csr230.dat"), database(6000)); }},
        {QStringLiteral("backup"), QStringLiteral("csr230.bak"),
         [write](const QDir& d) {
             write(d, QStringLiteral("csr230.dat"), database(6000));
             write(d, QStringLiteral("csr230.bak"), database(10));
         }},
        {QStringLiteral("list"), QStringLiteral("data/panovnici.dat"),
         [write](const QDir& d) {
             QByteArray list;
             for (int i = 0; i < 20000; ++i) {
                 OfficeRecord r;
                 r.From = QString::number(1000 + i % 1000);
                 r.HolderName = QStringLiteral("Panovník %1").arg(i);
                 r.Kind = 1;
                 list += r.encode();
             }
             write(d, QStringLiteral("data/panovnici.dat"), list);
         }},
        {QStringLiteral("memory"), QStringLiteral("memory.dat"),
         [write](const QDir& d) {
             QStringList entries(20);
             entries[0] = QStringLiteral("Starší Záznam");
             write(d, QStringLiteral("memory.dat"), recentPersonsFileBytes(entries));
         }},
        {QStringLiteral("convert"), QStringLiteral("csr230.dat"),
         [write](const QDir& d) {
             write(d, QStringLiteral("csr204.dat"), oldVersionFile(20000));
             write(d, QStringLiteral("csr230.dat"), database(10));
         }},
        {QStringLiteral("photo"), QStringLiteral("Pictures/foto.jpg"),
         [write](const QDir& d) { write(d, QStringLiteral("Pictures/foto.jpg"), QByteArray(200000, 'o')); }},
        {QStringLiteral("history"), QStringLiteral("csr230.dat"),
         [write](const QDir& d) {
             write(d, QStringLiteral("csr230.dat"), database(6000));
             runToEnd(QStringLiteral("history-first"), d.path());
         },
         historyAgrees},
    };
}

// A file that cannot be opened reads as empty. A target that vanished in a kill therefore matches
// neither the old nor the new content and counts as damaged.
QByteArray readAll(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

} // namespace

class TestInterruptedWrites : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void killedAtAnyMoment_data()
    {
        QTest::addColumn<int>("writer");
        for (int i = 0; i < writers().size(); ++i)
            QTest::newRow(qPrintable(writers()[i].kind)) << i;
    }
    void killedAtAnyMoment()
    {
        QFETCH(int, writer);
        const Writer w = writers()[writer];

        // The old and the new content, and how long the write takes.
        QTemporaryDir reference;
        w.prepare(QDir(reference.path()));
        const QByteArray before = readAll(reference.filePath(w.file));
        // The write alone is timed: from "ready" to the end of the process.
        QProcess first;
        first.start(probe(), {w.kind, reference.path()});
        QVERIFY(first.waitForStarted());
        while (!first.canReadLine() && first.state() == QProcess::Running)
            first.waitForReadyRead(50);
        QElapsedTimer clock;
        clock.start();
        first.waitForFinished(60000);
        const qint64 whole = qMax<qint64>(clock.elapsed(), 5);
        QVERIFY2(first.readAllStandardOutput().endsWith("ok\n"), qPrintable(w.kind));
        const QByteArray after = readAll(reference.filePath(w.file));
        QVERIFY(before != after);

        int old = 0, fresh = 0, damaged = 0;
        const int trials = 30;
        QRandomGenerator random(QRandomGenerator::global()->generate());
        for (int t = 0; t < trials; ++t) {
            QTemporaryDir dir;
            w.prepare(QDir(dir.path()));
            QProcess p;
            p.start(probe(), {w.kind, dir.path()});
            QVERIFY(p.waitForStarted());
            // The kill comes a random moment after the write began.
            while (!p.canReadLine() && p.state() == QProcess::Running)
                p.waitForReadyRead(50);
            QThread::usleep(random.bounded(static_cast<quint32>(whole * 1000)));
            ::kill(static_cast<pid_t>(p.processId()), SIGKILL);
            p.waitForFinished();
            const QByteArray now = readAll(dir.filePath(w.file));
            if (now == before)
                ++old;
            else if (now == after)
                ++fresh;
            else
                ++damaged;
            if (w.agrees && (now == before || now == after)) {
                const QString why = w.agrees(QDir(dir.path()), now == after, before);
                QVERIFY2(why.isEmpty(), qPrintable(QStringLiteral("%1, trial %2: %3").arg(w.kind).arg(t).arg(why)));
            }
        }
        qInfo("%s: %d trials, %d old, %d new, %d damaged", qPrintable(w.kind), trials, old, fresh, damaged);
        QCOMPARE(damaged, 0);
    }

    // A file size limit stops the write as a full disk would: the old file
    // stays, and the user is told why in Czech.
    void fullDiskKeepsTheOldFile_data() { killedAtAnyMoment_data(); }
    void fullDiskKeepsTheOldFile()
    {
        QFETCH(int, writer);
        const Writer w = writers()[writer];
        QTemporaryDir dir;
        w.prepare(QDir(dir.path()));
        const QByteArray before = readAll(dir.filePath(w.file));
        const QString out = runToEnd(w.kind, dir.path(), [] {
            ::signal(SIGXFSZ, SIG_IGN);
            // Soft and hard limit are both 1000 bytes, so a write past that point fails with
            // EFBIG. The pipe for the output is not a regular file and is not limited.
            const struct rlimit limit {
                1000, 1000
            };
            ::setrlimit(RLIMIT_FSIZE, &limit);
        });
        QVERIFY2(out.endsWith(QStringLiteral("failed\n")), qPrintable(out));
        QVERIFY2(out.contains(QStringLiteral("se nepodařilo uložit")) || out.contains(QStringLiteral("nejde")),
                 qPrintable(out));
        QCOMPARE(readAll(dir.filePath(w.file)), before);
    }

    void readOnlyFolderKeepsTheOldFile_data() { killedAtAnyMoment_data(); }
    // The folder that holds the target loses its write permission, not the file itself. For
    // "Pictures/foto.jpg" that is Pictures, for "csr230.dat" the temporary folder.
    void readOnlyFolderKeepsTheOldFile()
    {
        QFETCH(int, writer);
        const Writer w = writers()[writer];
        QTemporaryDir dir;
        w.prepare(QDir(dir.path()));
        const QString target = QFileInfo(dir.filePath(w.file)).path();
        const QByteArray before = readAll(dir.filePath(w.file));
        QString out;
        if (::geteuid() == 0) {
            // Root writes anywhere: the writer runs as the user "nobody",
            // for whom the folder can be read but not written.
            const auto readable = QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner
                | QFileDevice::ReadGroup | QFileDevice::ExeGroup | QFileDevice::ReadOther | QFileDevice::ExeOther;
            // QTemporaryDir makes its folder accessible to the owner alone, so another user could
            // not even enter it to reach the target.
            QFile::setPermissions(dir.path(), readable);
            QFile::setPermissions(target, readable);
            out = runToEnd(w.kind, dir.path(), [] {
                // The group goes first, because a process that has given up root may no longer
                // change it. On failure the child exits before the probe starts, "ready" is never
                // printed and the test is skipped.
                if (::setgid(65534) != 0 || ::setuid(65534) != 0)
                    ::_exit(127);
            });
            if (!out.contains(QStringLiteral("ready")))
                QSKIP("the writer cannot be run as the user nobody here");
        } else {
            QFile::setPermissions(target, QFileDevice::ReadOwner | QFileDevice::ExeOwner);
            out = runToEnd(w.kind, dir.path());
            // Restored before the checks, since a failed check returns at once and the temporary
            // folder could then not be emptied.
            QFile::setPermissions(target, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        }
        QVERIFY2(out.endsWith(QStringLiteral("failed\n")), qPrintable(out));
        QVERIFY2(out.contains(QStringLiteral("message: ")), qPrintable(out));
        QCOMPARE(readAll(dir.filePath(w.file)), before);
    }
};

QTEST_GUILESS_MAIN(TestInterruptedWrites)
#include "test_interruptedwrites.moc"
