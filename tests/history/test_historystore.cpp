// The history's store on its own: the changes of a step found, written,
// read back and taken both ways to the very table before and after it; the
// history file's entries appended, found from the end, a torn end and a
// damaged file read without harm; the stacks of undo and redo and the trash
// as the entries build them.
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include "almanor/history/compressedblocks.h"
#include "almanor/history/historyfile.h"
#include "almanor/history/historystate.h"
#include "almanor/history/keptphotos.h"
#include "almanor/history/stepchanges.h"
#include "common/personfile.h"
#include "tests/support/person.h"

namespace {

QList<PersonRecord> persons(const QStringList& names)
{
    QList<PersonRecord> out;
    for (const QString& n : names)
        out << person(n,
                      {.birth = "1.1.1900", .activity = "herec", .text = QStringLiteral("Text o ") + n, .sex = "muz"});
    return out;
}

using Table = QList<PersonRecord>;

// Through the file's blocks and back.
StepChanges stored(const StepChanges& c)
{
    const std::optional<QList<QByteArray>> blocks = uncompressBlocks(compressBlocks(c.encode()));
    if (!blocks)
        return {};
    return StepChanges::decode(*blocks).value_or(StepChanges());
}

EntryMeta entry(qint64 time, const QList<HistoryOp>& ops = {})
{
    EntryMeta m;
    m.time = time;
    m.before.exists = m.after.exists = true;
    m.before.size = time;
    m.after.size = time + 1;
    m.ops = ops;
    return m;
}

HistoryOp stepOp(qint64 id, const QString& summary)
{
    HistoryOp op;
    op.type = HistoryOpType::Step;
    op.head.id = id;
    op.head.kind = StepKind::Edit;
    op.head.summary = summary;
    return op;
}

HistoryOp idOp(HistoryOpType type, qint64 id)
{
    HistoryOp op;
    op.type = type;
    op.stepId = id;
    return op;
}

} // namespace

class TestHistoryStore : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Every kind of change, found by comparing values: read back from the
    // blocks, it gives the very table before (undo) and after (redo).
    void changesBothWays_data()
    {
        QTest::addColumn<Table>("before");
        QTest::addColumn<Table>("after");
        const Table abc = persons({"Ábel Adam", "Beneš Jan", "Čapek Karel", "Dvořák Antonín"});
        Table edited = abc;
        edited[1].Activity = QStringLiteral("malíř");
        Table renamed = abc;
        renamed.move(0, 3);
        renamed[3].Name = QStringLiteral("Zeman Adam");
        Table added = abc;
        added.insert(2, persons({"Bílý Petr"}).first());
        Table removed = abc;
        removed.removeAt(2);
        Table texts = abc;
        for (PersonRecord& p : texts)
            p.Text = p.Text.toString().replace(u'a', QStringLiteral("aa"));
        Table namesakes = persons({"Novák Jan", "Novák Jan", "Novák Jan"});
        namesakes[0].Activity = QStringLiteral("první");
        namesakes[2].Activity = QStringLiteral("třetí");
        Table swapped = namesakes;
        swapped.swapItemsAt(0, 2);
        QTest::newRow("nothing") << abc << abc;
        QTest::newRow("one field") << abc << edited;
        QTest::newRow("renamed and moved") << abc << renamed;
        QTest::newRow("added") << abc << added;
        QTest::newRow("removed") << abc << removed;
        QTest::newRow("every text") << abc << texts;
        QTest::newRow("namesakes swapped by a sort") << namesakes << swapped;
        QTest::newRow("from nothing") << Table() << abc;
        QTest::newRow("to nothing") << abc << Table();
    }
    void changesBothWays()
    {
        QFETCH(Table, before);
        QFETCH(Table, after);
        StepChanges undo = stored(StepChanges::between(before, after));
        QCOMPARE(undo.complete(after), std::nullopt);
        QCOMPARE(writePersonFile(undo.tableBefore(after)), writePersonFile(before));
        StepChanges redo = stored(StepChanges::between(before, after)).inverted();
        QCOMPARE(redo.complete(before), std::nullopt);
        QCOMPARE(writePersonFile(redo.tableBefore(before)), writePersonFile(after));
        QCOMPARE(StepChanges::between(before, after).isEmpty(), before == after);
    }

    // A changed person is found by name and birth date, and a table that is
    // not the one after the step is named by the person who differs.
    void completeNamesThePersonWhoDiffers()
    {
        const Table before = persons({"Ábel Adam", "Beneš Jan"});
        Table after = before;
        after[1].Text = QStringLiteral("nový text");
        StepChanges c = stored(StepChanges::between(before, after));
        QCOMPARE(c.persons.size(), 1);
        QVERIFY(c.persons[0].partial);
        QCOMPARE(c.persons[0].fields, FieldBit::kText);
        Table later = after;
        later[1].Text = QStringLiteral("ještě novější");
        QCOMPARE(c.complete(later), std::optional<QString>(QStringLiteral("Beneš Jan")));
        QCOMPARE(c.complete(before.mid(0, 1)), std::optional<QString>(QString()));
    }

    // The persons of a step without its values: what the lists show.
    void whoWithoutValues()
    {
        const Table before = persons({"Ábel Adam", "Beneš Jan"});
        Table after = persons({"Ábel Adam", "Cibulka Petr"});
        const StepChanges c = StepChanges::between(before, after);
        const std::optional<StepPersons> who = StepChanges::decodePersons(c.encode().first());
        QVERIFY(who);
        QStringList names;
        for (const StepPersons::Person& p : who->persons)
            names << (p.after ? p.nowName : p.wasName);
        names.sort();
        QCOMPARE(names, (QStringList{"Beneš Jan", "Cibulka Petr"}));
    }

    // A replacement over every text stores the texts, compressed: far less
    // than the database twice.
    void everyTextIsStoredCompactly()
    {
        Table before;
        for (int i = 0; i < 3000; ++i)
            before << person(
                QStringLiteral("Osoba %1").arg(i, 5, 10, QLatin1Char('0')),
                {.birth = "1.1.1900",
                 .activity = "herec",
                 .text = QStringLiteral("Narodil se v Praze, kde studoval a pracoval %1 let.").arg(i).repeated(12),
                 .sex = "muz"});
        Table after = before;
        for (PersonRecord& p : after)
            p.Text = p.Text.toString().replace(u'a', QStringLiteral("aa"));
        const QByteArray blocks = compressBlocks(StepChanges::between(before, after).encode());
        QVERIFY2(blocks.size() < writePersonFile(before).size(), qPrintable(QString::number(blocks.size())));
    }

    void damagedBlocksGiveNothing()
    {
        const QByteArray blocks = compressBlocks({QByteArray(1000, 'x'), QByteArray("abc")});
        QVERIFY(uncompressBlocks(blocks));
        for (qsizetype i = 0; i < blocks.size(); i += 3) {
            QByteArray bad = blocks;
            bad[i] = static_cast<char>(bad[i] ^ 0x5a);
            (void)uncompressBlocks(bad); // no crash; a changed length or stream gives nothing
        }
        QVERIFY(!uncompressBlocks(blocks.left(blocks.size() - 1)));
    }

    // Entries appended are read back whole, the last one from the end.
    void entriesAppendedAndRead()
    {
        QTemporaryDir dir;
        const HistoryFile file(dir.filePath(QStringLiteral("historie/csr230.hist")));
        QCOMPARE(file.readTail().state, HistoryFile::State::Missing);
        QString error;
        QVERIFY(file.appendEntry(entry(1, {stepOp(1, QStringLiteral("první"))}), QByteArray("values"), 0, &error));
        QVERIFY(file.appendEntry(entry(2, {stepOp(2, QStringLiteral("druhý"))}), QByteArray(),
                                 file.readTail().readableEnd, &error));
        const HistoryFile::Tail tail = file.readTail();
        QCOMPARE(tail.state, HistoryFile::State::Whole);
        QVERIFY(tail.last);
        QCOMPARE(tail.last->meta.ops[0].head.summary, QStringLiteral("druhý"));
        QCOMPARE(tail.last->meta.after.size, 3);
        const HistoryFile::Scan scan = file.readAll();
        QCOMPARE(scan.entries.size(), 2);
        QCOMPARE(scan.entries[1].offset, scan.entries[0].end);
    }

    // A write stopped half-way leaves a torn end: the entries before it are
    // read, the next append cuts the torn bytes off.
    void tornEndIsSeenAndCutOff_data()
    {
        QTest::addColumn<int>("cut");
        for (int cut : {1, 7, 16, 30, 60})
            QTest::newRow(qPrintable(QString::number(cut))) << cut;
    }
    void tornEndIsSeenAndCutOff()
    {
        QFETCH(int, cut);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("h.hist"));
        const HistoryFile file(path);
        QVERIFY(file.appendEntry(entry(1, {stepOp(1, QStringLiteral("a"))}), QByteArray(100, 'v'), 0, nullptr));
        const qint64 whole = QFileInfo(path).size();
        QVERIFY(file.appendEntry(entry(2, {stepOp(2, QStringLiteral("b"))}), QByteArray(100, 'w'), whole, nullptr));
        QFile f(path);
        QVERIFY(f.resize(QFileInfo(path).size() - cut));
        HistoryFile::Tail tail = file.readTail();
        QCOMPARE(tail.state, HistoryFile::State::Torn);
        QCOMPARE(tail.readableEnd, whole);
        QCOMPARE(tail.last->meta.ops[0].head.summary, QStringLiteral("a"));
        QVERIFY(file.appendEntry(entry(3, {stepOp(3, QStringLiteral("c"))}), QByteArray(), tail.readableEnd, nullptr));
        tail = file.readTail();
        QCOMPARE(tail.state, HistoryFile::State::Whole);
        QCOMPARE(file.readAll().entries.size(), 2);
    }

    // Any damage: the file is read without harm, never more entries than
    // were written, every value read is checked.
    void damagedFileIsReadWithoutHarm()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("h.hist"));
        const HistoryFile file(path);
        HistoryOp op = stepOp(1, QStringLiteral("krok"));
        const QByteArray values = compressBlocks(StepChanges::between({}, persons({"Ábel Adam"})).encode());
        op.values = PayloadPlace{0, values.size(), checksumOf(values)};
        QVERIFY(file.appendEntry(entry(1, {op}), values, 0, nullptr));
        QFile f(path);
        QVERIFY(f.open(QIODevice::ReadOnly));
        const QByteArray good = f.readAll();
        f.close();
        for (qsizetype i = 0; i < good.size(); ++i) {
            QByteArray bad = good;
            bad[i] = static_cast<char>(bad[i] ^ 0x41);
            QFile w(path);
            QVERIFY(w.open(QIODevice::WriteOnly));
            w.write(bad);
            w.close();
            const HistoryFile::Scan scan = file.readAll();
            QVERIFY(scan.entries.size() <= 1);
            for (const HistoryFile::Entry& e : scan.entries)
                for (const HistoryOp& o : e.meta.ops)
                    if (o.type == HistoryOpType::Step)
                        if (const std::optional<QByteArray> bytes = file.readPlace(o.values))
                            QVERIFY(uncompressBlocks(*bytes));
        }
        QFile w(path);
        QVERIFY(w.open(QIODevice::WriteOnly));
        w.write("not a history at all");
        w.close();
        QCOMPARE(file.readTail().state, HistoryFile::State::Foreign);
    }

    // The stacks: a new step empties the redo stack, a break both; the
    // trash follows the steps that fill and empty it.
    void stacksAndTrash()
    {
        HistoryState s;
        s.apply(stepOp(1, QStringLiteral("a")), 1);
        HistoryOp del = stepOp(2, QStringLiteral("delete"));
        TrashHead t;
        t.id = 1;
        t.stepId = 2;
        t.deleted = 5;
        t.person = persons({"Beneš Jan"}).first();
        del.trashed << t;
        s.apply(del, 2);
        QCOMPARE(s.trash.size(), 1);
        s.apply(idOp(HistoryOpType::Undo, 2), 3);
        QCOMPARE(s.trash.size(), 0);
        QCOMPARE(s.snapshot().redoTop.id, 2);
        s.apply(idOp(HistoryOpType::Undo, 7), 3); // not the last step: nothing
        QCOMPARE(s.undo.size(), 1);
        s.apply(idOp(HistoryOpType::Redo, 2), 4);
        QCOMPARE(s.trash.size(), 1);
        HistoryOp back = stepOp(3, QStringLiteral("restore"));
        back.taken << 1;
        s.apply(back, 5);
        QCOMPARE(s.trash.size(), 0);
        s.apply(idOp(HistoryOpType::Undo, 3), 6);
        QCOMPARE(s.trash.size(), 1);
        s.apply(stepOp(4, QStringLiteral("new")), 7);
        QCOMPARE(s.redo.size(), 0);
        HistoryOp purge;
        purge.type = HistoryOpType::Purge;
        purge.trashIds << 1;
        s.apply(purge, 8);
        QCOMPARE(s.trash.size(), 0);
        HistoryOp brk;
        brk.type = HistoryOpType::Break;
        s.apply(brk, 9);
        QCOMPARE(s.snapshot().undoCount, 0);
        QCOMPARE(s.nextStepId, 5);
    }

    // Kept photos: a second name of the very file, put back whole.
    void keptPhotos()
    {
        QTemporaryDir dir;
        QDir(dir.path()).mkpath(QStringLiteral("Pictures"));
        const KeptPhotos kept(dir.filePath(QStringLiteral("historie/fotky")), dir.filePath(QStringLiteral("Pictures")));
        QFile f(dir.filePath(QStringLiteral("Pictures/capek.jpg")));
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("jpeg bytes");
        f.close();
        const QString copy = kept.keepCopy(QStringLiteral("csr230"), QStringLiteral("capek.jpg"));
        QVERIFY(!copy.isEmpty());
        QVERIFY(kept.holds(copy, QStringLiteral("capek.jpg")));
        const QString moved = kept.keepMove(QStringLiteral("csr230"), QStringLiteral("capek.jpg"));
        QVERIFY(!QFile::exists(dir.filePath(QStringLiteral("Pictures/capek.jpg"))));
        QVERIFY(kept.holds(QString(), QStringLiteral("capek.jpg")));
        QVERIFY(kept.put(moved, QStringLiteral("capek.jpg")));
        QVERIFY(kept.holds(copy, QStringLiteral("capek.jpg")));
        QVERIFY(kept.keptPath(QStringLiteral("../csr230.dat")).isEmpty());
        QVERIFY(!kept.put(QStringLiteral("../csr230.dat"), QStringLiteral("x.jpg")));
    }
};

QTEST_GUILESS_MAIN(TestHistoryStore)
#include "test_historystore.moc"
