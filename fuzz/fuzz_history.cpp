// libFuzzer target for the history file of a database (historie/*.hist):
// any bytes are read without a crash or a hang, from the end as a load reads
// them and from the start as an undo does; what the entries say is replayed,
// and the values of every step are read, checked and decoded, the changes
// taken both ways. Reading never writes: the file stays as it was.
#include "fuzz/fuzzharness.h"

#include <QFile>
#include <QTemporaryDir>

#include "almanor/history/compressedblocks.h"
#include "almanor/history/historyfile.h"
#include "almanor/history/historystate.h"
#include "almanor/history/stepchanges.h"

void checkInput(const FuzzInput& input)
{
    static QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("csr230.hist"));
    {
        QFile f(path);
        require(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(input.byteArray());
    }
    const HistoryFile file(path);
    const HistoryFile::Tail tail = file.readTail();
    const HistoryFile::Scan scan = file.readAll();
    require(tail.readableEnd <= input.size() && scan.readableEnd <= input.size());
    // Read from the start to its end, the file gives the same last entry as
    // read from its end (a damaged entry in the middle leaves the end alone).
    if (scan.state == HistoryFile::State::Whole) {
        require(tail.state == HistoryFile::State::Whole);
        require(tail.last.has_value() == !scan.entries.isEmpty());
        require(!tail.last || tail.last->offset == scan.entries.last().offset);
    }
    HistoryState state = HistoryState::replay(scan.entries);
    (void)state.snapshot();
    for (const HistoryFile::Entry& e : scan.entries) {
        require(e.offset < e.end && e.end <= input.size());
        for (const HistoryOp& op : e.meta.ops) {
            if (op.type != HistoryOpType::Step)
                continue;
            const std::optional<QByteArray> bytes = file.readPlace(op.values);
            if (!bytes)
                continue;
            const std::optional<QList<QByteArray>> blocks = uncompressBlocks(*bytes);
            if (!blocks || blocks->isEmpty())
                continue;
            (void)StepChanges::decodePersons(blocks->first());
            if (std::optional<StepChanges> c = StepChanges::decode(*blocks)) {
                // A decoded step accounts for every place: it can be taken
                // both ways over tables of its counts.
                StepChanges back = c->inverted();
                const QList<PersonRecord> after(c->countAfter);
                if (!c->complete(after))
                    require(c->tableBefore(after).size() == c->countBefore);
                (void)back;
            }
        }
    }
    QFile f(path);
    require(f.open(QIODevice::ReadOnly) && f.readAll() == input.byteArray());
}
