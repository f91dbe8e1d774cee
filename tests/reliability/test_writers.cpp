// Several writers in one folder: the window, almanor-db, a second window.
// A writer of a file that another program is writing waits a moment, then
// says so in Czech and changes nothing; writers of different files of one
// folder never take each other's temporary files; a program that reads a
// database, changes it and writes it back holds the file all the while.
#include <QProcess>
#include <QtTest>

#include "almanor/database/newsimport.h"
#include "almanor/database/newsmerge.h"
#include "almanor/database/oldversion.h"
#include "almanor/database/recentpersons.h"
#include "almanor/editing/photostore.h"
#include "common/filewritelock.h"
#include "common/personfile.h"
#include "tests/support/dbtoolrun.h"
#include "tests/support/newsfiles.h"
#include "tests/support/person.h"
#include "tests/support/programfixture.h"
#include "tests/support/tableedit.h"

namespace {

QList<PersonRecord> czechPersons()
{
    return {person(QStringLiteral("Čapek Karel"), {.birth = "9.1.1890", .text = "Praha"}),
            person(QStringLiteral("Havel Václav"), {.birth = "5.10.1936", .text = "praha"})};
}

QList<PersonRecord> worldPersons()
{
    return {person(QStringLiteral("Bohr Niels"), {.birth = "7.10.1885", .text = "Kodaň"})};
}

QByteArray oldVersionFile()
{
    QByteArray record(400, ' ');
    record.replace(0, 4, "Adam");
    return record;
}

struct Fixture : ServicesFixture {
    Fixture()
    {
        writeDatabase(PersonDatabase::csr, czechPersons());
        writeDatabase(PersonDatabase::svet, worldPersons());
        env.writeFile(QStringLiteral("csr230.bak"), "older backup");
        env.writeFile(QStringLiteral("memory.dat"), "");
        env.writeFile(QStringLiteral("Pictures/capek.jpg"), "portrait");
        env.writeFile(QStringLiteral("in.csv"), "name,activity,birth,death,photo,text,sex\nAdam,,,,,,\n");
        env.writeFile(QStringLiteral("csr204.dat"), oldVersionFile());
    }
};

// One writer of the program: what it writes, and the run that writes it.
// The run gives whether the writer said it succeeded and what it told.
using WriterRun = std::function<std::pair<bool, QString>(Fixture&)>;

// Whether the writer succeeded, and all it told.
std::pair<bool, QString> told(Fixture& f, bool ok)
{
    return {ok, f.env.dialogs.messages().join(u'\n')};
}

std::pair<bool, QString> dbTool(const QStringList& args)
{
    const DbToolRun r = runDbToolCaptured(args);
    return {r.code == 0, r.err};
}

} // namespace

Q_DECLARE_METATYPE(WriterRun)

class TestWriters : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void heldFileIsLeftAlone_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<WriterRun>("writer");
        QTest::newRow("window: save") << "csr230.dat" << WriterRun([](Fixture& f) {
            f.loadActive();
            setPersonField(f.table, 1, &PersonRecord::Text, QStringLiteral("Brno"));
            f.session.markChanged();
            return told(f, f.session.save());
        });
        QTest::newRow("window: backup") << "csr230.bak" << WriterRun([](Fixture& f) {
            f.loadActive();
            f.env.dialogs.plan(MsgAnswer::Ok);
            return told(f, f.session.saveBackup());
        });
        QTest::newRow("window: recent persons")
            << "memory.dat"
            << WriterRun([](Fixture& f) { return told(f, f.recent.push(QStringLiteral("Čapek Karel"))); });
        QTest::newRow("window: photo") << "Pictures/capek.jpg" << WriterRun([](Fixture& f) {
            return told(f, f.photos.put(QStringLiteral("capek.jpg"), "new portrait", true));
        });
        QTest::newRow("window: news import") << "svet230.dat" << WriterRun([](Fixture& f) {
            f.env.writeFile(QStringLiteral("novinky230.dat"), newsFile({news(QStringLiteral("Bohr Aage"), "svet")}));
            f.loadActive();
            NewsImportWindows windows;
            windows.merge = [](MergeState& m, const NewsRecord&) { m.choice = MergeChoice::Add; };
            return told(f, importNews(f.app.news(), windows) == NewsImportResult::Imported);
        });
        QTest::newRow("window: conversion") << "csr230.dat" << WriterRun([](Fixture& f) {
            f.loadActive();
            return told(f,
                        convertOldData(f.session, f.env.dialogs, f.env.path("csr204.dat"), f.env.path("csr230.dat")));
        });
        QTest::newRow("almanor-db import") << "csr230.dat" << WriterRun([](Fixture& f) {
            return dbTool({"import", f.env.path("in.csv"), "-o", f.env.path("csr230.dat"), "--force"});
        });
        QTest::newRow("almanor-db replace") << "csr230.dat" << WriterRun([](Fixture& f) {
            return dbTool(
                {"replace", f.env.path("csr230.dat"), "--field", "text", "--find", "Praha", "--with", "Brno"});
        });
        QTest::newRow("almanor-db convert-old") << "csr230.dat" << WriterRun([](Fixture& f) {
            return dbTool({"convert-old", f.env.path("csr204.dat"), "-o", f.env.path("csr230.dat"), "--force"});
        });
    }
    void heldFileIsLeftAlone()
    {
        QFETCH(QString, file);
        QFETCH(WriterRun, writer);
        Fixture f;
        const QByteArray before = f.env.readFile(file);
        const QByteArray world = f.env.readFile(QStringLiteral("svet230.dat"));
        std::pair<bool, QString> result;
        {
            // Another program writes the file all the while.
            FileWriteLock other(f.env.path(file));
            QVERIFY(other.acquire());
            result = writer(f);
        }
        QVERIFY(!result.first);
        QVERIFY2(result.second.contains(QStringLiteral("Soubor ") + f.env.path(file)
                                        + QStringLiteral(" právě ukládá jiný program")),
                 qPrintable(result.second));
        QVERIFY2(result.second.contains(QStringLiteral("Zkuste to prosím za chvíli znovu.")),
                 qPrintable(result.second));
        QCOMPARE(f.env.readFile(file), before);
        QCOMPARE(f.env.readFile(QStringLiteral("svet230.dat")), world);
        QCOMPARE(f.env.leftovers(), QStringList());

        // Once the other program is done, the same writer writes.
        f.env.dialogs.clear();
        QVERIFY(writer(f).first);
        QVERIFY(f.env.readFile(file) != before);
        QCOMPARE(f.env.leftovers(), QStringList());
    }

    // The window saves the Czech database while almanor-db writes the world
    // database of the same folder: each file holds its own persons.
    void windowAndDbToolWriteTheirOwnFiles()
    {
        Fixture f;
        QVERIFY(f.loadActive());
        const QByteArray world = writePersonFile(worldPersons() + czechPersons().mid(0, 1));
        f.env.writeFile(QStringLiteral("world.csv"),
                        "name,activity,birth,death,photo,text,sex\nBohr Niels,,7.10.1885,,,Kodaň,\n"
                        "Čapek Karel,,9.1.1890,,,Praha,\n");
        // almanor-db runs while the window is half-way through its save: the
        // window's producer is the moment between its first and last bytes.
        std::pair<bool, QString> dbRun;
        const SafeWriteProducer windowSave = [&](const SafeWriteSink& write) {
            const QByteArray bytes = writePersonFile(czechPersons());
            if (!write(QByteArrayView(bytes).first(10)))
                return false;
            dbRun = dbTool({"import", f.env.path("world.csv"), "-o", f.env.path("svet230.dat"), "--force"});
            return write(QByteArrayView(bytes).sliced(10));
        };
        QVERIFY(writeFileSafely(f.session.activeFilePath(), windowSave));
        QVERIFY2(dbRun.first, qPrintable(dbRun.second));
        QCOMPARE(f.env.readFile(QStringLiteral("csr230.dat")), writePersonFile(czechPersons()));
        QCOMPARE(f.env.readFile(QStringLiteral("svet230.dat")), world);
        QCOMPARE(f.env.leftovers(), QStringList());
    }

    // The news import holds each database from its read through the merge
    // (with its questions) to its save: no other writer comes between.
    void newsImportHoldsEachDatabaseThroughTheMerge()
    {
        Fixture f;
        f.env.writeFile(
            QStringLiteral("novinky230.dat"),
            newsFile({news(QStringLiteral("Čapek Karel"), "csr", {.birth = "1.1.1890", .activity = "malíř"}),
                      news(QStringLiteral("Bohr Niels"), "svet", {.birth = "1.1.1885", .activity = "fotbalista"})}));
        QVERIFY(f.loadActive());
        QStringList heldWhileAsked;
        NewsImportWindows windows;
        windows.merge = [&](MergeState& m, const NewsRecord& r) {
            for (const QString& name : {QStringLiteral("csr230.dat"), QStringLiteral("svet230.dat")}) {
                FileWriteLock other(f.env.path(name));
                if (!other.acquire(std::chrono::milliseconds(0)))
                    heldWhileAsked << r.key + u' ' + name;
            }
            m.choice = MergeChoice::Add;
        };
        QCOMPARE(importNews(f.app.news(), windows), NewsImportResult::Imported);
        QCOMPARE(heldWhileAsked, (QStringList{QStringLiteral("csr csr230.dat"), QStringLiteral("svet svet230.dat")}));
        QCOMPARE(f.env.leftovers(), QStringList());
    }

    // The lock held by another process: the window and almanor-db wait and
    // give up; once that process has ended without letting go (killed), the
    // next writer takes the lock over.
    void lockOfAnotherProcess()
    {
        Fixture f;
        QProcess holder;
        holder.start(QCoreApplication::applicationDirPath() + QStringLiteral("/writer-probe"),
                     {QStringLiteral("hold"), f.env.folder()});
        QVERIFY(holder.waitForStarted());
        QVERIFY(holder.waitForReadyRead(10000));
        QCOMPARE(holder.readLine(), QByteArray("ready\n"));
        const QByteArray before = f.env.readFile(QStringLiteral("csr230.dat"));

        QVERIFY(f.loadActive());
        setPersonField(f.table, 1, &PersonRecord::Text, QStringLiteral("Brno"));
        f.session.markChanged();
        QVERIFY(!f.session.save());
        QVERIFY2(f.env.dialogs.last().text.contains(QStringLiteral("právě ukládá jiný program (writer-probe)")),
                 qPrintable(f.env.dialogs.last().text));
        const DbToolRun tool =
            runDbToolCaptured({"import", f.env.path("in.csv"), "-o", f.env.path("csr230.dat"), "--force"});
        QCOMPARE(tool.code, 1);
        QVERIFY2(tool.err.contains(QStringLiteral("právě ukládá jiný program (writer-probe)")), qPrintable(tool.err));
        QCOMPARE(f.env.readFile(QStringLiteral("csr230.dat")), before);

        holder.kill();
        QVERIFY(holder.waitForFinished());
        QVERIFY(f.session.save());
        QCOMPARE(readPersonFile(f.env.readFile(QStringLiteral("csr230.dat"))).persons.at(0).Text,
                 QStringLiteral("Brno"));
        QCOMPARE(f.env.leftovers(), QStringList());
    }

    // A program that reads the database, changes it and writes it back
    // (almanor-db) holds it from the read to the write: a window's save in
    // between waits and says so; afterwards the window sees that the file
    // changed and asks before writing over it.
    void readerWriterHoldsTheFileThroughout()
    {
        Fixture window;
        QVERIFY(window.loadActive());
        setPersonField(window.table, 1, &PersonRecord::Activity, QStringLiteral("spisovatel"));
        window.session.markChanged();

        ServicesFixture tool;
        tool.session.setActiveFile(window.session.activeFilePath());
        QVERIFY(tool.session.holdActiveFile());
        QVERIFY(tool.loadActive());
        setPersonField(tool.table, 2, &PersonRecord::Text, QStringLiteral("Brno"));
        tool.session.markChanged();

        QVERIFY(!window.session.save());
        QVERIFY(window.env.dialogs.last().text.contains(QStringLiteral("právě ukládá jiný program")));
        QVERIFY(window.session.unsaved());

        QVERIFY(tool.session.save());
        tool.session.releaseActiveFile();
        const QByteArray stored = window.env.readFile(QStringLiteral("csr230.dat"));
        QCOMPARE(readPersonFile(stored).persons.at(1).Text, QStringLiteral("Brno"));

        window.env.dialogs.plan(MsgAnswer::No);
        QVERIFY(!window.session.save());
        QVERIFY(window.env.dialogs.last().text.contains(QStringLiteral("byl mezitím změněn jiným programem")));
        QCOMPARE(window.env.readFile(QStringLiteral("csr230.dat")), stored);
        QCOMPARE(window.env.leftovers(), QStringList());
    }
};

QTEST_GUILESS_MAIN(TestWriters)
#include "test_writers.moc"
