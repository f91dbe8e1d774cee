/*
 * Keeps an undo history beside a database file. A change of the person table becomes a step
 * waiting in m_pending; a write of the database first appends the waiting operations to the
 * history file (beforeReplace), then settles or leaves that entry (afterReplace). Each entry holds
 * the database's stamp before and after its write, so databaseLoaded can tell whether the two
 * files agree (m_tail) or another program wrote in between (m_outside). state() replays the
 * entries up to m_tail, adds m_pending and caches the result in m_state. Undo, redo, the trash,
 * the versions and the photo methods all work from that state.
 */
#include "almanor/database/history.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QScopeGuard>

#include <algorithm>

#include "almanor/database/databasesession.h"
#include "almanor/database/persontable.h"
#include "almanor/database/programfolder.h"
#include "almanor/database/steprecorder.h"
#include "almanor/database/tablerewind.h"
#include "almanor/history/compressedblocks.h"
#include "common/dialogs.h"
#include "common/personfile.h"
#include "common/recordrules.h"
#include "common/textutil.h"

namespace {

QString shownName(const QString& path)
{
    return QFileInfo(path).fileName();
}

// The persons of a database file as they are now; none when there is no
// file (or it cannot be read: the history then records the write whole).
QList<PersonRecord> personsOfFile(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return readPersonFile(file.readAll()).persons;
}

HistoryOp breakOp(BreakReason reason)
{
    HistoryOp op;
    op.type = HistoryOpType::Break;
    op.reason = reason;
    return op;
}

// Undo and Redo name the step they move by its number and carry no values: those stay with the
// step itself.
HistoryOp stepIdOp(HistoryOpType type, qint64 id)
{
    HistoryOp op;
    op.type = type;
    op.stepId = id;
    return op;
}

// The entry before the one at offset, read from the start.
std::optional<HistoryFile::Entry> entryBefore(const HistoryFile& file, qint64 offset)
{
    // Relies on the entries standing in rising offset. With entries at 100, 200 and 900, offset
    // 900 gives the one at 200 and offset 100 gives nothing.
    const HistoryFile::Scan scan = file.readAll();
    std::optional<HistoryFile::Entry> before;
    for (const HistoryFile::Entry& e : scan.entries) {
        if (e.offset >= offset)
            break;
        before = e;
    }
    return before;
}

// A free photo name beside a taken one: "capek_2.jpg", "capek_3.jpg" ...
QString freePhotoName(const KeptPhotos& kept, const QString& name)
{
    // Only the last suffix is split off, so "capek.old.jpg" becomes "capek.old_2.jpg". The numbers
    // 2 to 999 are tried; when all are taken the result is empty and the caller has to give up.
    const QFileInfo info(name);
    const QString base = info.completeBaseName();
    const QString suffix = info.suffix().isEmpty() ? QString() : u'.' + info.suffix();
    for (int k = 2; k < 1000; ++k) {
        const QString candidate = base + u'_' + QString::number(k) + suffix;
        if (!QFileInfo::exists(kept.photoPath(candidate)))
            return candidate;
    }
    return {};
}

// The kept photo files photos and trashed name, added to keys.
void addKeptKeys(const QList<PhotoChange>& photos, const QList<TrashHead>& trashed, QSet<QString>& keys)
{
    // Empty keys (no file before, or none after) go into the set as well. That does no harm to a
    // lookup, but a caller that removes files by the set has to take the empty key out first, as
    // changesDropped does.
    for (const PhotoChange& p : photos) {
        keys.insert(p.beforeKey);
        keys.insert(p.afterKey);
    }
    for (const TrashHead& t : trashed)
        keys.insert(t.photoKey);
}

// The kept photo files the steps and the trash of a history name.
QSet<QString> keptKeysOf(const HistoryState& h)
{
    // A kept file outside this set belongs to no step that can be undone or redone and to nobody
    // in the trash. Steps still pending count only when h was built with them, as state() does;
    // otherwise the caller adds them.
    QSet<QString> keys;
    for (const QList<StepRef>* list : {&h.undo, &h.redo})
        for (const StepRef& s : *list)
            addKeptKeys(s.photos, {}, keys);
    addKeptKeys({}, h.trash.values(), keys);
    return keys;
}

} // namespace

// No history is kept until databaseLoaded has set m_path: before that beginStep only counts its
// depth and nothing is recorded.
History::History(const ProgramFolder& folder, PersonTable& table, DatabaseSession& session, Dialogs& dialogs,
                 QObject* parent)
    : QObject(parent)
    , m_folder(folder)
    , m_table(table)
    , m_session(session)
    , m_dialogs(dialogs)
{
    setObjectName(QStringLiteral("History"));
}

History::~History() = default;

// "data/osoby.dat" gives "data/historie/osoby.hist", and "data/osoby.v2.dat" gives
// "data/historie/osoby.v2.hist", since only the last suffix goes.
QString History::historyPathOf(const QString& databasePath)
{
    const QFileInfo info(databasePath);
    return info.absoluteDir().filePath(QStringLiteral("historie/") + info.completeBaseName() + QStringLiteral(".hist"));
}

// One folder serves the databases that lie side by side. Their kept files are told apart by
// databaseName(), which is handed over whenever a file is kept and is the filter when
// shortenIfNeeded clears the folder.
QString History::keptFolderOf(const QString& databasePath)
{
    return QFileInfo(databasePath).absoluteDir().filePath(QStringLiteral("historie/fotky"));
}

// Milliseconds since 1970 in UTC, from m_clock when one is set. Step times and the age of the
// trash both come from here, so a replaced clock moves them together.
qint64 History::nowMs() const
{
    return m_clock ? m_clock() : QDateTime::currentMSecsSinceEpoch();
}

QString History::databaseName() const
{
    return QFileInfo(m_path).completeBaseName();
}

KeptPhotos History::keptPhotos() const
{
    return KeptPhotos(keptFolderOf(m_path), m_folder.picturesFolder());
}

// ---------------------------------------------------------------- the state

HistoryState& History::state() const
{
    // The cache is valid only while m_pending, m_tail and the file stay as they were. Whoever
    // changes one of them must reset m_state or apply the same operation to it, as addPending
    // does. A reference returned earlier must not be used after such a reset.
    if (m_state)
        return *m_state;
    HistoryState st;
    // Without an entry that agrees with the database the file contributes nothing, and the state
    // consists of the pending operations alone.
    if (!m_path.isEmpty() && !m_unreadable && m_tail) {
        const HistoryFile file(historyPathOf(m_path));
        HistoryFile::Scan scan = file.readAll();
        QList<HistoryFile::Entry>& entries = scan.entries;
        // Only the entries up to the last one that agrees with the file.
        while (!entries.isEmpty() && entries.last().offset > m_tail->offset)
            entries.removeLast();
        st = HistoryState::replay(entries);
        if (entries.isEmpty() || entries.last().offset != m_tail->offset) {
            // Damage inside the file: what lies after it cannot be read in
            // order, and nothing written can be undone.
            st.undo.clear();
            st.redo.clear();
        }
    }
    // The pending operations follow the file's entries in time. Their values are passed along
    // because they are in no file yet; changesOf then finds them in memory.
    for (const Pending& p : m_pending)
        st.apply(p.op, nowMs(), p.changes, true);
    m_state = std::move(st);
    return *m_state;
}

// True for an empty list as well. With nothing but steps pending, both ends of the history are
// known without replaying the file: the last step is the next to undo, and a new step leaves
// nothing to redo.
bool History::pendingStepsOnly() const
{
    return std::all_of(m_pending.cbegin(), m_pending.cend(),
                       [](const Pending& p) { return p.op.type == HistoryOpType::Step; });
}

// The step that undo would take next; a head with id 0 means none. The last pending step answers
// first, then the snapshot stored with m_tail, and the whole file is replayed only when pending
// undos or redos make that necessary.
StepHead History::undoHead() const
{
    if (m_path.isEmpty())
        return {};
    if (!m_state && pendingStepsOnly()) {
        if (!m_pending.isEmpty())
            return m_pending.last().op.head;
        return m_tail ? m_tail->meta.snapshot.undoTop : StepHead();
    }
    const HistoryState& st = state();
    return st.undo.isEmpty() ? StepHead() : st.undo.last().head;
}

// The counterpart of undoHead. Here a pending step gives an empty head, because a new change ends
// the chance to redo the older ones.
StepHead History::redoHead() const
{
    if (m_path.isEmpty())
        return {};
    if (!m_state && pendingStepsOnly()) {
        if (!m_pending.isEmpty())
            return {};
        return m_tail ? m_tail->meta.snapshot.redoTop : StepHead();
    }
    const HistoryState& st = state();
    return st.redo.isEmpty() ? StepHead() : st.redo.last().head;
}

QString History::undoCaption() const
{
    const StepHead h = undoHead();
    return h.id ? QStringLiteral("Vrátit zpět: ") + h.summary : QStringLiteral("Vrátit zpět");
}

QString History::redoCaption() const
{
    const StepHead h = redoHead();
    return h.id ? QStringLiteral("Znovu: ") + h.summary : QStringLiteral("Znovu");
}

// A step not yet written has its values in memory; a written one is read from its place in the
// history file. Nothing comes back when reading, uncompressing or decoding fails, and callers then
// refuse or skip the step.
std::optional<StepChanges> History::changesOf(const StepRef& step) const
{
    if (step.changes)
        return *step.changes;
    const std::optional<QByteArray> bytes = HistoryFile(historyPathOf(m_path)).readPlace(step.values);
    if (!bytes)
        return std::nullopt;
    const std::optional<QList<QByteArray>> blocks = uncompressBlocks(*bytes);
    if (!blocks)
        return std::nullopt;
    return StepChanges::decode(*blocks);
}

// Uncompresses only the first block, which says who was changed but not all the values. That lets
// steps() and versionsOf() walk a long history without unpacking each step whole.
std::optional<StepPersons> History::personsOf(const StepRef& step) const
{
    if (step.changes)
        return step.changes->who();
    const std::optional<QByteArray> bytes = HistoryFile(historyPathOf(m_path)).readPlace(step.values);
    if (!bytes)
        return std::nullopt;
    const std::optional<QByteArray> first = uncompressFirstBlock(*bytes);
    if (!first)
        return std::nullopt;
    return StepChanges::decodePersons(*first);
}

void History::addPending(HistoryOp op, std::shared_ptr<const StepChanges> changes)
{
    // The cached state gets the operation before the move below empties op. Without a cache
    // nothing is lost, since state() later replays m_pending.
    if (m_state)
        m_state->apply(op, nowMs(), changes, true);
    m_pending << Pending{std::move(op), std::move(changes)};
}

// Newest first, undone steps included. With steps 1 to 5, of which 5 and then 4 were undone, redo
// holds 5, 4 and undo holds 1, 2, 3; the list reads 5, 4, 3, 2, 1.
QList<History::StepInfo> History::steps(bool withPersons) const
{
    const HistoryState& st = state();
    QList<StepInfo> out;
    const auto info = [&](const StepRef& s, bool undone) {
        StepInfo i;
        i.head = s.head;
        i.undone = undone;
        // For an undone step the question is whether its undo has reached the file, otherwise
        // whether the step itself has. The persons stay empty when the step's values cannot be
        // read.
        i.saved = undone ? s.undoWritten : s.written;
        if (withPersons)
            if (const std::optional<StepPersons> who = personsOf(s))
                i.persons = who->persons;
        return i;
    };
    for (const StepRef& s : st.redo)
        out << info(s, true);
    for (qsizetype k = st.undo.size() - 1; k >= 0; --k)
        out << info(st.undo[k], false);
    return out;
}

// ---------------------------------------------------------------- the steps

void History::beginStep(StepKind kind, const QString& summary)
{
    // Steps nest, and only the outermost pair records. The depth is counted even without a
    // database so that the matching endStep still balances; each beginStep therefore needs its
    // endStep on every way out.
    if (m_depth++ > 0 || m_path.isEmpty())
        return;
    m_kind = kind;
    m_summary = summary;
    m_stepPhotos.clear();
    m_stepTaken.clear();
    // After dropped changes the table may differ from the file in ways no step knows. The recorder
    // then compares with the persons in the file, so that the step covers the whole difference and
    // can be undone to what the file holds.
    m_recorder = m_drifted ? std::make_unique<StepRecorder>(m_table, personsOfFile(m_path))
                           : std::make_unique<StepRecorder>(m_table);
}

void History::endStep(const QString& summary)
{
    // The recorder is also missing when no database is loaded, or when a save in the middle of the
    // step took it away (beforeReplace); then nothing is recorded.
    if (m_depth == 0 || --m_depth > 0 || !m_recorder)
        return;
    auto changes = std::make_shared<StepChanges>(m_recorder->changes());
    m_recorder.reset();
    m_drifted = false; // the step counted from the file
    // A step that changed neither persons nor photos leaves no trace. Recording it would empty the
    // redo list for nothing.
    if (changes->isEmpty() && m_stepPhotos.isEmpty())
        return;
    // The next numbers come from the cached state or else from the last entry's snapshot, and must
    // also lie above the pending steps. With 8 as the snapshot's next number and steps 8 and 9
    // pending, this step becomes 10.
    const LogSnapshot known = m_tail ? m_tail->meta.snapshot : LogSnapshot();
    qint64 nextStep = m_state ? m_state->nextStepId : known.nextStepId;
    qint64 nextTrash = m_state ? m_state->nextTrashId : known.nextTrashId;
    for (const Pending& p : std::as_const(m_pending)) {
        nextStep = qMax(nextStep, p.op.head.id + 1);
        for (const TrashHead& t : p.op.trashed)
            nextTrash = qMax(nextTrash, t.id + 1);
    }
    HistoryOp op;
    op.type = HistoryOpType::Step;
    op.head.id = nextStep;
    op.head.kind = m_kind;
    op.head.time = nowMs();
    // A summary given at the end wins over the one from beginStep, for changes whose outcome is
    // known only afterwards.
    op.head.summary = summary.isEmpty() ? m_summary : summary;
    op.head.persons = static_cast<int>(changes->persons.size());
    op.photos = m_stepPhotos;
    op.taken = m_stepTaken;
    if (m_kind == StepKind::Delete) {
        // The persons deleted go into the trash, with the photo each alone
        // held when the step kept it.
        for (const PersonChange& c : changes->persons) {
            if (!c.removed())
                continue;
            TrashHead t;
            t.id = nextTrash++;
            t.stepId = op.head.id;
            t.deleted = op.head.time;
            t.person = c.was;
            for (const PhotoChange& p : std::as_const(m_stepPhotos))
                if (p.afterKey.isEmpty() && p.name == trimBlanks(c.was.PhotoFile))
                    t.photoKey = p.beforeKey;
            op.trashed << t;
        }
    }
    m_stepPhotos.clear();
    m_stepTaken.clear();
    addPending(std::move(op), std::move(changes));
    Q_EMIT changed();
}

// Takes back the record of the last unsaved step, not its effect on the table, which is the
// caller's to restore. The state is dropped rather than corrected: the next replay also brings
// back the redo list that the step had emptied.
void History::withdrawStep()
{
    if (m_depth > 0 || m_pending.isEmpty() || m_pending.last().op.type != HistoryOpType::Step)
        return;
    m_pending.removeLast();
    m_state.reset();
    Q_EMIT changed();
}

void History::changesDropped()
{
    // The photos the dropped steps kept go with them (each step keeps files
    // of its own; one a written step names stays all the same).
    QSet<QString> keys;
    for (const Pending& p : std::as_const(m_pending))
        addKeptKeys(p.op.photos, p.op.trashed, keys);
    // The empty key stands for no file and must not reach the removal below.
    keys.remove(QString());
    // A photo a dropped step wrote over gets its former file back, as the
    // saved file knows it (newest first; one the other database or the
    // transfer box shows stays as it is). A new file of a name the file does
    // not know stays, as it would without a history.
    const KeptPhotos keptFiles = keptPhotos();
    if (!m_path.isEmpty())
        for (qsizetype k = m_pending.size() - 1; k >= 0; --k) {
            const QList<PhotoChange>& photos = m_pending[k].op.photos;
            // Suppose two dropped steps changed one photo from A to B and then from B to C. The
            // later one puts B back, after which the earlier finds B in Pictures and puts A back.
            // In the other order the earlier would find C and do nothing.
            for (qsizetype i = photos.size() - 1; i >= 0; --i) {
                const PhotoChange& c = photos[i];
                // Only photos written over are treated here, those with a file both before and
                // after, and only while Pictures still holds what the step wrote.
                if (c.beforeKey.isEmpty() || c.afterKey.isEmpty() || !keptFiles.holds(c.afterKey, c.name))
                    continue;
                if (m_photoNamed && m_photoNamed(c.name, true))
                    continue;
                if (!keptFiles.put(c.beforeKey, c.name))
                    keys.remove(c.beforeKey); // kept where it is
            }
        }
    m_pending.clear();
    m_state.reset();
    // Nothing here changes the table. Until the next load the next step is measured against the
    // file (beginStep).
    m_drifted = true;
    // An unreadable history cannot say which kept files its steps name, so none are removed then.
    // Otherwise m_pending is already empty, and state() names just the files of written steps,
    // which are spared.
    if (!keys.isEmpty() && !m_path.isEmpty() && !m_unreadable) {
        keys.subtract(keptKeysOf(state()));
        const KeptPhotos kept = keptPhotos();
        for (const QString& key : std::as_const(keys))
            kept.drop(key);
    }
    Q_EMIT changed();
}

// Announces a write of path that no recorded step describes, so that beforeReplace can label it.
// It serves one write; announcing the same path again replaces the earlier label.
void History::expectWrite(const QString& path, StepKind kind, const QString& summary)
{
    m_expected.insert(path, Expected{kind, summary});
}

// ---------------------------------------------------------------- the files

void History::databaseLoaded(const QString& path, const FileStamp& stamp)
{
    // Steps not yet saved belong to the table that the load has just replaced, so they go,
    // together with everything known about the former file.
    m_pending.clear();
    m_state.reset();
    m_tail.reset();
    m_outside = false;
    m_unreadable = false;
    m_drifted = false;
    m_base = stamp;
    // A database without a file has no history: an empty m_path switches recording, undo and the
    // trash off.
    m_path = stamp.exists ? path : QString();
    if (m_path.isEmpty()) {
        Q_EMIT changed();
        return;
    }
    const HistoryFile file(historyPathOf(path));
    const HistoryFile::Tail tail = file.readTail();
    // One message for each history file as long as this object lives, however often the database
    // is loaded again.
    const auto tellOnce = [&](const QString& text) {
        if (m_told.contains(file.path()))
            return;
        m_told << file.path();
        m_dialogs.message(text, MsgButtons::Ok, MsgIcon::Information);
    };
    switch (tail.state) {
    case HistoryFile::State::Missing: break;
    case HistoryFile::State::Foreign:
        m_unreadable = true;
        tellOnce(QStringLiteral("Soubor historie %1 nejde přečíst, a proto nejde vrátit zpět změny databáze %2 "
                                "zapsané před jejím načtením. Databáze je v pořádku; při příští změně se soubor "
                                "historie odloží a historie začne znovu.")
                     .arg(QDir::toNativeSeparators(file.path()), shownName(path)));
        break;
    case HistoryFile::State::Torn:
        tellOnce(QStringLiteral("Poslední záznam historie databáze %1 nebyl zapsán celý (program byl nejspíš "
                                "přerušen), a proto se nepoužije. Databáze je v pořádku.")
                     .arg(shownName(path)));
        [[fallthrough]];
    case HistoryFile::State::Whole:
        if (!tail.last)
            break;
        // Take two entries whose writes led from stamp A to B and from B to C. A database at C
        // accepts the last; one at B means that the second write never took place, so the first
        // counts; with any other stamp another program wrote the file.
        if (tail.last->meta.after == stamp) {
            m_tail = tail.last;
        } else if (tail.last->meta.before == stamp && tail.last->meta.before != tail.last->meta.after) {
            // The last entry's write of the database never happened: the one
            // before it is the last that counts.
            m_tail = entryBefore(file, tail.last->offset);
            // The entry before need not end at this stamp either. If it does not, the database was
            // changed from outside after all.
            m_outside = m_tail && m_tail->meta.after != stamp;
        } else {
            // The entry stays the tail, so its steps can still be shown, but m_outside makes
            // move() refuse to undo or redo those already in the file.
            m_tail = tail.last;
            m_outside = true;
        }
        break;
    }
    Q_EMIT changed();
}

// Called before the file at path is replaced by these persons; now is the stamp of the old file,
// written that of the new one. False means that the history could not be written and the user was
// told that the database was not saved, so the caller must leave the file alone.
bool History::beforeReplace(const QString& path, const FileStamp& now, const FileStamp& written,
                            const PersonRecord* first, int count)
{
    const bool active = !m_path.isEmpty() && path == m_path;
    const auto expected = m_expected.find(path);
    if (!active && expected == m_expected.end())
        return true; // a file the history does not keep (a backup)
    const auto diffStep = [&](StepKind kind, const QString& summary, const QList<PersonRecord>& before) {
        QList<PersonRecord> after;
        after.reserve(count);
        for (int k = 0; k < count; ++k)
            after << first[k];
        // The step keeps number 0 here; writeEntry numbers it from the counter of the history file
        // it goes into.
        auto c = std::make_shared<StepChanges>(StepChanges::between(before, after));
        HistoryOp op;
        op.type = HistoryOpType::Step;
        op.head.kind = kind;
        op.head.time = nowMs();
        op.head.summary = summary;
        op.head.persons = static_cast<int>(c->persons.size());
        return std::make_pair(op, c);
    };
    QList<HistoryOp> ops;
    QList<std::shared_ptr<const StepChanges>> values;
    bool fromPending = false;
    // The photo files and the trash of the steps not yet saved, should the
    // write become one step of its own: they go with it.
    QList<PhotoChange> carriedPhotos;
    QList<TrashHead> carriedTrash;
    if (active)
        for (const Pending& p : std::as_const(m_pending))
            if (p.op.type == HistoryOpType::Step) {
                carriedPhotos << p.op.photos;
                carriedTrash << p.op.trashed;
            }
    if (m_depth > 0) {
        // A save in the middle of a step: the step is no longer one change
        // of its own; the write records what the file receives.
        m_recorder.reset();
        m_pending.clear();
        m_state.reset();
    }
    // Pending steps are written as they are only when the file is still the one they were counted
    // from. If another program changed it, their values no longer describe the way from the old
    // file to the new one.
    if (active && expected == m_expected.end() && !m_pending.isEmpty() && now == m_base) {
        // The values go with the steps among the operations, in order.
        for (const Pending& p : std::as_const(m_pending)) {
            ops << p.op;
            if (p.op.type == HistoryOpType::Step)
                values << p.changes;
        }
        fromPending = true;
    } else {
        // A write that no step of the table made, or one over a file that
        // changed since it was read: what the file held against what it
        // will hold.
        Expected e = expected != m_expected.end()
            ? *expected
            : Expected{StepKind::Other,
                       now == m_base ? QStringLiteral("Uložení databáze")
                                     : QStringLiteral("Uložení přes změny jiného programu")};
        // The former persons are read from disk, which works only here, before the file is
        // replaced.
        auto [op, c] = diffStep(e.kind, e.summary, personsOfFile(path));
        op.photos = carriedPhotos;
        op.trashed = carriedTrash;
        // Even with nothing to record, writeEntry adds an entry without operations. It links the
        // new stamp to the old one; without it the next load would take this write for another
        // program's.
        if (!c->isEmpty() || !op.photos.isEmpty() || !op.trashed.isEmpty()) {
            ops << op;
            values << c;
        }
        // For the active database this single step stands for all pending ones, so afterReplace
        // may clear them.
        fromPending = active;
    }
    if (expected != m_expected.end())
        m_expected.erase(expected);
    return writeEntry(path, now, written, ops, values, fromPending);
}

// Appends one entry that says how the file gets from stamp now to stamp written. It comes before
// the database's own write: an entry without its write can be recognised by its stamps and cut
// off, whereas a write without an entry would look like another program's.
bool History::writeEntry(const QString& path, const FileStamp& now, const FileStamp& written, QList<HistoryOp> ops,
                         const QList<std::shared_ptr<const StepChanges>>& values, bool fromPending)
{
    const HistoryFile file(historyPathOf(path));
    HistoryFile::Tail tail = file.readTail();
    if (tail.state == HistoryFile::State::Foreign) {
        // Not a history: put aside, a new one begins.
        QString aside = file.path() + QStringLiteral(".poskozeny");
        for (int k = 2; QFileInfo::exists(aside) && k < 100; ++k)
            aside = file.path() + QStringLiteral(".poskozeny%1").arg(k);
        QFile::rename(file.path(), aside);
        tail = file.readTail();
    }
    // The end of the readable part, not of the file: the remains of an entry that was not written
    // whole must not stand before the new one.
    qint64 at = tail.readableEnd;
    std::optional<HistoryFile::Entry> last = tail.last;
    if (last && last->meta.after != now && last->meta.before == now && last->meta.before != last->meta.after) {
        // An entry whose write of the database never happened is cut off.
        at = last->offset;
        last = entryBefore(file, last->offset);
    }
    // The chain holds when the last entry ends at the stamp the file has now, or when there is no
    // entry yet. If the last one ends at B but the file is at C, a Break goes in front of the new
    // steps.
    const bool chain = !last || last->meta.after == now;
    if (!chain)
        ops.prepend(breakOp(BreakReason::Outside));

    std::optional<HistoryState> full;
    // Replays the entries that stay, those before at. It reads the whole history, so it runs only
    // when the snapshot is not enough, and at most once for an entry.
    const auto fullState = [&]() -> HistoryState& {
        if (!full) {
            HistoryFile::Scan scan = file.readAll();
            while (!scan.entries.isEmpty() && scan.entries.last().offset >= at)
                scan.entries.removeLast();
            full = HistoryState::replay(scan.entries);
        }
        return *full;
    };
    const LogSnapshot known = last ? last->meta.snapshot : LogSnapshot();
    // Step numbers the file has given already are not given again.
    qint64 nextStep = known.nextStepId;
    for (HistoryOp& op : ops) {
        if (op.type != HistoryOpType::Step)
            continue;
        // A pending step keeps its number, because pending Undo and Redo operations name it by
        // that number. A step without one, or one not from the table with a number already given,
        // gets the next: with 12 as the next number it becomes 12 and the counter moves to 13.
        if (op.head.id == 0 || (!fromPending && op.head.id < nextStep))
            op.head.id = nextStep;
        nextStep = qMax(nextStep, op.head.id + 1);
    }
    // Persons kept in the trash past its days go.
    QStringList dropKeys;
    if (path == m_path && limits().trashDays > 0) {
        // The product needs 64 bits: 30 days are 2,592,000,000 ms, more than an int can hold.
        const qint64 cutoff = nowMs() - qint64(limits().trashDays) * 24 * 3600 * 1000;
        // The snapshot knows the oldest deletion (0 for an empty trash), so the full replay is
        // spared while nobody is overdue.
        if (known.oldestTrash != 0 && known.oldestTrash < cutoff) {
            HistoryOp purge;
            purge.type = HistoryOpType::Purge;
            for (const TrashHead& t : std::as_const(fullState().trash))
                if (t.deleted < cutoff) {
                    purge.trashIds << t.id;
                    if (!t.photoKey.isEmpty())
                        dropKeys << t.photoKey;
                }
            if (!purge.trashIds.isEmpty())
                ops << purge;
        }
    }
    // The values of the steps, compressed.
    QByteArray payload;
    // v counts only the steps, because the values list has no places for the other operations.
    qsizetype v = 0;
    for (HistoryOp& op : ops) {
        if (op.type != HistoryOpType::Step)
            continue;
        const std::shared_ptr<const StepChanges> c = v < values.size() ? values[v] : nullptr;
        ++v;
        const QByteArray blocks = compressBlocks(c ? c->encode() : QList<QByteArray>());
        // Places count from the start of this entry's payload, and the checksum covers the
        // compressed bytes. Two steps of 300 and 120 bytes get the places 0 and 300.
        op.values = PayloadPlace{payload.size(), blocks.size(), checksumOf(blocks)};
        op.head.bytes = blocks.size();
        payload += blocks;
    }
    // What the history holds after the entry: from the last entry's when
    // only new steps follow it, else from every entry.
    const bool incremental = chain && std::all_of(ops.cbegin(), ops.cend(), [](const HistoryOp& op) {
                                 return op.type == HistoryOpType::Step && op.taken.isEmpty();
                             });
    LogSnapshot snap = known;
    // Each new step adds one to undo and empties redo. A snapshot with 5 to undo and 2 to redo,
    // followed by two steps, ends with 7 and 0, and the second step on top.
    if (incremental) {
        for (const HistoryOp& op : std::as_const(ops)) {
            snap.nextStepId = qMax(snap.nextStepId, op.head.id + 1);
            snap.undoCount += 1;
            snap.undoTop = op.head;
            snap.redoCount = 0;
            snap.redoTop = {};
            snap.keptBytes += op.head.bytes;
            for (const PhotoChange& p : op.photos)
                snap.keptBytes += p.bytes;
            for (const TrashHead& t : op.trashed) {
                snap.nextTrashId = qMax(snap.nextTrashId, t.id + 1);
                ++snap.trashCount;
                if (snap.oldestTrash == 0 || t.deleted < snap.oldestTrash)
                    snap.oldestTrash = t.deleted;
            }
        }
    } else {
        HistoryState st = fullState();
        for (const HistoryOp& op : std::as_const(ops))
            st.apply(op, nowMs());
        snap = st.snapshot();
    }
    EntryMeta meta;
    meta.time = nowMs();
    meta.before = now;
    meta.after = written;
    meta.ops = ops;
    meta.snapshot = snap;
    QString error;
    // A failed entry stops the save before the database is touched, so no change gets into the
    // file without its history.
    if (!file.appendEntry(meta, payload, at, &error)) {
        m_dialogs.message(QStringLiteral("Změnu nejde zapsat do historie databáze %1 (%2: %3). Databáze nebyla "
                                         "uložena, změny zůstávají v paměti.")
                              .arg(shownName(path), QDir::toNativeSeparators(file.path()), error),
                          MsgButtons::Ok, MsgIcon::Exclamation);
        return false;
    }
    // A history file that is new has at = 0, but its first entry stands behind the header.
    const qint64 offset = qMax(at, HistoryFile::kHeaderSize);
    // Remembered for afterReplace, which alone knows whether the database was really replaced.
    // Until then m_tail, m_pending and the photos of purged persons stay as they are.
    m_written = Written{path, meta, offset, fromPending};
    m_written->meta.ops = ops;
    m_writtenDrops = dropKeys;
    return true;
}

void History::afterReplace(const QString& path, bool replaced)
{
    m_expected.remove(path); // an expectation the write never reached goes too
    if (!m_written || m_written->path != path)
        return;
    // Both records are taken out at once, so that a failed write leaves nothing for the next call.
    // The pending steps stay as well and go into the next entry.
    const Written w = *std::exchange(m_written, std::nullopt);
    const QStringList drops = std::exchange(m_writtenDrops, {});
    if (!replaced)
        return; // the entry stays until the next write cuts it off
    const KeptPhotos kept(keptFolderOf(path), m_folder.picturesFolder());
    for (const QString& key : drops)
        kept.drop(key);
    if (path != m_path)
        return;
    if (w.fromPending)
        m_pending.clear();
    // An entry that changes only the history, made while another program had changed the database,
    // carries the foreign stamp before and after. m_base then keeps the old stamp, and the next
    // save still notices that the table does not come from this file.
    if (w.fromPending || m_base == w.meta.before)
        m_base = w.meta.after;
    m_tail = HistoryFile::Entry{w.offset, 0, w.meta};
    m_outside = false;
    m_unreadable = false;
    // The steps just written now have places in the file; the cached state knows them as pending
    // and must be rebuilt.
    m_state.reset();
    shortenIfNeeded();
    Q_EMIT changed();
}

// Writes operations that leave the database as it is, such as a purge or a photo added to a saved
// step. Both stamps are the file's present one, so the chain goes on, and pending steps stay
// pending.
bool History::commitHistoryOnly(QList<HistoryOp> ops)
{
    if (m_path.isEmpty())
        return false;
    // A lock the session already holds is used and left held; only one taken here is released
    // again. Another program holding the lock gives false.
    const bool held = m_session.holdsFile(m_path);
    if (!held && !m_session.holdFile(m_path))
        return false;
    const auto letGo = qScopeGuard([&] {
        if (!held)
            m_session.releaseFile(m_path);
    });
    const FileStamp now = fileStampOf(m_path);
    if (!writeEntry(m_path, now, now, std::move(ops), {}, false))
        return false;
    afterReplace(m_path, true);
    return true;
}

// ---------------------------------------------------------------- undo and redo

QString History::refusal(const QString& text) const
{
    m_dialogs.message(text, MsgButtons::Ok, MsgIcon::Exclamation);
    return text;
}

History::Outcome History::refuse(const QString& text) const
{
    Outcome o;
    o.message = refusal(text);
    return o;
}

History::Outcome History::undo(int count, bool dryRun)
{
    return move(true, count, dryRun);
}

History::Outcome History::redo(int count, bool dryRun)
{
    return move(false, count, dryRun);
}

// Undoes the step and everything newer, since a step can only be taken back from the top. With
// undo holding 3, 4, 5, 6, step 4 stands at index 1, so 4 - 1 = 3 steps go: 6, 5 and 4.
History::Outcome History::undoTo(qint64 stepId)
{
    const HistoryState& st = state();
    for (qsizetype k = st.undo.size() - 1; k >= 0; --k)
        if (st.undo[k].head.id == stepId)
            return move(true, static_cast<int>(st.undo.size() - k), false);
    return refuse(QStringLiteral("Krok %1 v historii databáze %2 není, nebo už byl vrácen zpět.")
                      .arg(stepId)
                      .arg(shownName(m_path)));
}

// Undo (back) and redo in one. Every check runs first on copies, so a refusal leaves the table,
// the files and the history untouched; then the table is rewound, saved if need be, and the photos
// follow last. A dry run ends after the checks, and its refusals are shown to the user as well.
History::Outcome History::move(bool back, int count, bool dryRun)
{
    if (m_path.isEmpty())
        return refuse(QStringLiteral("Žádná databáze není načtena, a tak nejde nic vrátit zpět."));
    if (m_depth > 0)
        return refuse(QStringLiteral("Právě probíhá jiná změna databáze."));
    HistoryState& st = state();
    const QList<StepRef>& stack = back ? st.undo : st.redo;
    if (stack.isEmpty()) {
        if (back && m_outside)
            return refuse(QStringLiteral("Databáze %1 byla změněna jiným programem (například starší verzí programu "
                                         "nebo ručně), který nevede historii. Změny zapsané v historii před tím nejde "
                                         "vrátit zpět.")
                              .arg(shownName(m_path)));
        return refuse(back ? QStringLiteral("V historii databáze %1 není žádná změna, kterou by šlo vrátit zpět.")
                                 .arg(shownName(m_path))
                           : QStringLiteral("V historii databáze %1 není žádná vrácená změna, kterou by šlo provést "
                                            "znovu.")
                                 .arg(shownName(m_path)));
    }
    // A count of 0 or less means one step, one beyond the stack means all of it. The steps are
    // taken from the top, in the order they will be carried out.
    count = qBound(1, count, static_cast<int>(stack.size()));
    QList<StepRef> steps;
    for (int k = 0; k < count; ++k)
        steps << stack[stack.size() - 1 - k];
    const QString verb = back ? QStringLiteral("vrátit zpět") : QStringLiteral("provést znovu");
    const auto cannot = [&](const StepRef& s, const QString& why) {
        // The summary has quotes of its own ("Vymazání „Dvořák Antonín“").
        return refuse(QStringLiteral("%1 – tuto změnu nejde %2: %3").arg(s.head.summary, verb, why));
    };
    bool onDisk = false;
    for (const StepRef& s : std::as_const(steps)) {
        const bool saved = back ? s.written : s.undoWritten;
        // One step already in the file is enough for the whole move to be saved at the end. Steps
        // that exist only in memory skip the checks of the file below.
        onDisk = onDisk || saved;
        if (!saved)
            continue;
        if (m_outside || m_unreadable)
            return cannot(s,
                          QStringLiteral("databáze %1 byla mezitím změněna jiným programem (například starší verzí "
                                         "programu nebo ručně), který nevede historii.")
                              .arg(shownName(m_path)));
        // The stamp is read from disk now, not remembered: another program may have written the
        // file since the load.
        if (fileStampOf(m_path) != m_base)
            return cannot(s,
                          QStringLiteral("databázi %1 mezitím změnil jiný program. Načtěte ji prosím znovu "
                                         "(přepnutím databáze) a zkuste to pak znovu.")
                              .arg(shownName(m_path)));
    }
    // Each step against the table as the ones before it leave it: all or
    // nothing.
    QList<PersonRecord> scratch = m_table.records();
    QList<StepChanges> work;
    for (const StepRef& s : std::as_const(steps)) {
        std::optional<StepChanges> c = changesOf(s);
        if (!c)
            return cannot(s, QStringLiteral("její záznam v historii je poškozený."));
        // Redo is the undo of the inverted step: with before and after swapped, the same rewinding
        // leads forward.
        StepChanges w = back ? std::move(*c) : c->inverted();
        // No value means that the step fits the table as it stands; an empty name means that the
        // number of persons differs, any other name the person whose values no longer match.
        if (const std::optional<QString> who = w.complete(scratch)) {
            if (who->isEmpty())
                return cannot(s, QStringLiteral("počet osob v databázi se mezitím změnil."));
            return cannot(s,
                          QStringLiteral("osoba „%1“ byla mezitím změněna. Nejprve vraťte zpět pozdější změny "
                                         "této osoby.")
                              .arg(*who));
        }
        scratch = w.tableBefore(scratch);
        work << std::move(w);
    }
    // The photo files: each as the step left it, and the kept file that
    // takes its place there.
    const KeptPhotos kept = keptPhotos();
    // For each photo name, the kept file that Pictures will show after the steps handled so far. A
    // name missing here is compared with Pictures itself.
    QHash<QString, QString> expected;
    QList<QPair<QString, QString>> puts; // key, name
    QStringList gone;                    // photos no longer kept
    QStringList shared;                  // photos others show as they are
    for (const StepRef& s : std::as_const(steps)) {
        const qsizetype n = s.photos.size();
        for (qsizetype i = 0; i < n; ++i) {
            const PhotoChange& p = s.photos[back ? n - 1 - i : i];
            // An empty key stands for no file: a photo the step added has none before, one it
            // removed none after. Asked with an empty key, kept.holds tells whether the name is
            // free in Pictures.
            const QString now = back ? p.afterKey : p.beforeKey;
            const QString then = back ? p.beforeKey : p.afterKey;
            // A photo taken out for good (the trash emptied, or its days
            // over) cannot come back and its name is not touched; the rest
            // of the step can, and the steps before it stay within reach
            // (they look at Pictures themselves).
            if (!then.isEmpty() && !kept.exists(then)) {
                if (!gone.contains(p.name))
                    gone << p.name;
                expected.remove(p.name);
                continue;
            }
            // Pictures as the step left it (the steps after it in this run
            // leave it so), or already as it takes it.
            const bool holds = expected.contains(p.name) ? kept.sameKept(expected[p.name], now)
                                                         : kept.holds(now, p.name) || kept.holds(then, p.name);
            // A photo the step would take away, changed since by the other
            // database or for the transfer box, stays theirs as it is.
            if (!holds && then.isEmpty() && !expected.contains(p.name) && m_photoNamed && m_photoNamed(p.name, true)) {
                if (!shared.contains(p.name))
                    shared << p.name;
                expected.remove(p.name);
                continue;
            }
            if (!holds)
                return cannot(
                    s,
                    now.isEmpty()
                        ? QStringLiteral("ve složce Pictures je mezitím jiný soubor „%1“.").arg(p.name)
                        : QStringLiteral("fotografie „%1“ ve složce Pictures byla mezitím změněna.").arg(p.name));
            // Undoing two writes of one photo, A to B and B to C: the first round finds C in
            // Pictures and expects B, the second compares its own copy of B with that and expects
            // A. The puts run in the same order, so A remains.
            expected[p.name] = then;
            puts << qMakePair(then, p.name);
        }
    }
    Outcome o;
    for (const StepRef& s : std::as_const(steps))
        o.steps << s.head;
    if (dryRun) {
        o.done = true;
        return o;
    }
    // What a failed save has to restore: the length of the pending list and the session's two
    // flags, which markChanged sets.
    const qsizetype pendingBefore = m_pending.size();
    const bool wasUnsaved = m_session.unsaved();
    const bool couldSave = m_session.canSave();
    for (qsizetype k = 0; k < steps.size(); ++k) {
        rewindTable(m_table, work[k]);
        addPending(stepIdOp(back ? HistoryOpType::Undo : HistoryOpType::Redo, steps[k].head.id));
    }
    // A person the last step brought back or changed, where it now stands.
    for (const PersonChange& p : work.last().persons)
        if (p.before) {
            o.position = p.before;
            break;
        }
    m_session.markChanged();
    // Saved as the change was: a step that is in the file is undone there
    // too. A save that fails (another program saving, a full disk) takes the
    // table back as the file still has it, and the photos stay untouched.
    if (onDisk && !m_session.save()) {
        // The last step carried out is reversed first, since each one fits only the table that the
        // steps before it left.
        for (qsizetype k = work.size() - 1; k >= 0; --k)
            rewindTable(m_table, work[k].inverted());
        m_pending.resize(pendingBefore);
        m_state.reset();
        m_session.setUnsaved(wasUnsaved);
        m_session.setCanSave(couldSave);
        Outcome failed;
        failed.message =
            QStringLiteral("Databázi %1 se nepodařilo uložit, a proto nic vráceno nebylo.").arg(shownName(m_path));
        Q_EMIT changed();
        return failed;
    }
    // The photo files once the table is as the step had it; one that cannot
    // be put back is told (the kept file stays in the history).
    QStringList notPut;
    for (const auto& [key, name] : std::as_const(puts)) {
        // Asked only now, with the table rewound, so the answer counts the persons as they stand
        // after the move.
        if (key.isEmpty() && m_photoNamed && m_photoNamed(name, false))
            continue; // another person still shows it
        if (!key.isEmpty() && !kept.holds(QString(), name) && !kept.holds(key, name) && m_photoNamed
            && m_photoNamed(name, true)) {
            if (!shared.contains(name))
                shared << name; // the other database or the transfer box shows it as it is
            continue;
        }
        if (!kept.put(key, name) && !notPut.contains(name))
            notPut << name;
    }
    // These messages do not take the move back: the table is already as asked and the outcome
    // counts as done. Each is shown, and the outcome keeps the last.
    if (!shared.isEmpty())
        o.message = refusal(QStringLiteral("Fotografie „%1“ zůstala, jak je: ukazuje ji i osoba druhé databáze nebo "
                                           "osoba ve schránce.")
                                .arg(shared.join(QStringLiteral("“, „"))));
    if (!gone.isEmpty())
        o.message = refusal(QStringLiteral("Fotografie „%1“ už v historii není (koš byl vysypán, nebo v něm uplynula "
                                           "doba, po kterou osoby drží); změna byla %2 bez ní.")
                                .arg(gone.join(QStringLiteral("“, „")),
                                     back ? QStringLiteral("vrácena zpět") : QStringLiteral("provedena znovu")));
    if (!notPut.isEmpty())
        o.message = refusal(QStringLiteral("Fotografii „%1“ se nepodařilo vrátit do složky Pictures (je složka "
                                           "přístupná a je na disku místo?).")
                                .arg(notPut.join(QStringLiteral("“, „"))));
    o.done = true;
    Q_EMIT changed();
    return o;
}

// ---------------------------------------------------------------- the versions of a person

QList<History::PersonVersion> History::versionsOf(const PersonRecord& person) const
{
    QList<PersonVersion> out;
    // The first version is the person as it is now. Its head stays empty until a step is found
    // that made it.
    out << PersonVersion{StepHead(), person, 0};
    if (m_path.isEmpty())
        return out;
    const HistoryState& st = state();
    // From the newest step back: a step that left the person with exactly
    // these values made this version; the values before it are the version
    // before, and so on to the step that added the person.
    for (qsizetype k = st.undo.size() - 1; k >= 0; --k) {
        const StepRef& s = st.undo[k];
        const PersonRecord& current = out.last().person;
        const QString name = trimBlanks(current.Name);
        const QString birth = trimBlanks(current.BirthDate);
        // A cheap first look by name and birth date, from the first block alone; only a step that
        // passes has its full values unpacked.
        const std::optional<StepPersons> who = personsOf(s);
        if (!who || std::none_of(who->persons.cbegin(), who->persons.cend(), [&](const StepPersons::Person& p) {
                return p.after && p.nowName == name && p.nowBirth == birth;
            }))
            continue;
        const std::optional<StepChanges> c = changesOf(s);
        if (!c)
            continue;
        // Name and date can fit someone else, so the values decide. A partial change holds only
        // some fields; they are laid over the current version, which then stays equal only if
        // those fields agree.
        const auto match = std::find_if(c->persons.cbegin(), c->persons.cend(), [&](const PersonChange& p) {
            return p.after && sameValues(p.partial ? withFields(current, p.now, p.fields) : p.now, current);
        });
        if (match == c->persons.cend())
            continue;
        out.last().head = s.head;
        if (match->added()) {
            out.last().changed = FieldBit::kAll;
            break;
        }
        const PersonRecord before = match->partial ? withFields(current, match->was, match->fields) : match->was;
        out.last().changed = differingFields(before, current);
        // The older version waits for the step that made it; if none is found its head keeps id 0.
        // For a person added in step 4 and changed in step 9 the list is the present values with
        // head 9, then the former ones with head 4. current must not be used after this append,
        // which may move the elements.
        out << PersonVersion{StepHead(), before, 0};
    }
    return out;
}

History::Outcome History::restoreVersion(int position, const PersonVersion& version, bool saveAtOnce)
{
    if (!m_table.contains(position))
        return refuse(QStringLiteral("Osoba, jejíž verzi chcete obnovit, už v databázi není."));
    PersonRecord restored = version.person;
    // A reference into the table, so it is read only before the replace below.
    const PersonRecord& current = m_table.at(position);
    // The photo name of the version only with its file in Pictures: a person
    // never names a photo that is not there.
    const QString photo = trimBlanks(restored.PhotoFile);
    if (!photo.isEmpty() && !QFileInfo::exists(keptPhotos().photoPath(photo)))
        restored.PhotoFile = current.PhotoFile;
    if (sameValues(restored, current))
        return refuse(QStringLiteral("Osoba „%1“ už má údaje této verze.").arg(trimBlanks(current.Name)));
    const QString when = version.head.id
        ? QDateTime::fromMSecsSinceEpoch(version.head.time).toString(QStringLiteral("d.M.yyyy H:mm"))
        : QStringLiteral("před první zapsanou změnou");
    // Replacing and sorting lie in one step, so that a single undo returns both the values and the
    // place.
    beginStep(StepKind::VersionRestore, QStringLiteral("Obnova verze „%1“ (%2)").arg(trimBlanks(restored.Name), when));
    m_table.replace(position, restored);
    const QList<int> movedTo = m_table.sort();
    endStep();
    m_session.markChanged();
    Outcome o;
    o.done = true;
    // movedTo is indexed by the position before sorting: with movedTo[5] = 9 the person from
    // position 5 now stands at 9.
    o.position = position < movedTo.size() ? movedTo[position] : position;
    o.steps << undoHead();
    if (saveAtOnce)
        m_session.save();
    return o;
}

// ---------------------------------------------------------------- the trash

QList<qint64> History::expiredTrash() const
{
    QList<qint64> ids;
    // A limit of 0 days or less keeps persons in the trash without an end.
    if (limits().trashDays <= 0 || m_path.isEmpty())
        return ids;
    const qint64 cutoff = nowMs() - qint64(limits().trashDays) * 24 * 3600 * 1000;
    for (const TrashHead& t : std::as_const(state().trash))
        if (t.deleted < cutoff)
            ids << t.id;
    return ids;
}

QList<TrashHead> History::trash()
{
    if (m_path.isEmpty())
        return {};
    // Looking into the trash clears it of overdue persons even when nothing is being saved. If
    // that entry cannot be written they are still listed.
    if (const QList<qint64> expired = expiredTrash(); !expired.isEmpty()) {
        HistoryOp purge;
        purge.type = HistoryOpType::Purge;
        purge.trashIds = expired;
        commitHistoryOnly({purge});
    }
    QList<TrashHead> out = state().trash.values();
    // Latest deletion first. Persons deleted in one step share its time, so the higher number
    // decides among them.
    std::sort(out.begin(), out.end(), [](const TrashHead& a, const TrashHead& b) {
        return a.deleted != b.deleted ? a.deleted > b.deleted : a.id > b.id;
    });
    return out;
}

// Empty when no photo was kept with the person, or when its kept file is gone.
QString History::trashPhotoPath(const TrashHead& person) const
{
    if (person.photoKey.isEmpty())
        return {};
    const KeptPhotos kept = keptPhotos();
    return kept.exists(person.photoKey) ? kept.keptPath(person.photoKey) : QString();
}

History::Outcome History::restoreFromTrash(qint64 id)
{
    if (m_path.isEmpty())
        return refuse(QStringLiteral("Žádná databáze není načtena."));
    const HistoryState& st = state();
    const auto it = st.trash.constFind(id);
    if (it == st.trash.cend())
        return refuse(QStringLiteral("V koši databáze %1 není osoba s číslem %2.").arg(shownName(m_path)).arg(id));
    // A copy, because the iterator points into the cached state, which the step and the save below
    // replace.
    const TrashHead head = *it;
    if (m_table.count() >= kMaxPersons)
        return refuse(QStringLiteral("Databáze je plná: pojme nejvýše 32 762 osob. Osobu z koše nejde obnovit."));
    PersonRecord person = head.person;
    const KeptPhotos kept = keptPhotos();
    const QString photo = trimBlanks(person.PhotoFile);
    QString photoName;
    // photoName stays empty when no kept file exists; the person then comes back without any file
    // being put into Pictures.
    if (!photo.isEmpty() && !head.photoKey.isEmpty() && kept.exists(head.photoKey)) {
        photoName = photo;
        // A photo name taken meanwhile is asked about, never overwritten.
        if (!kept.holds(QString(), photo) && !kept.holds(head.photoKey, photo)) {
            const QString free = freePhotoName(kept, photo);
            if (free.isEmpty())
                return refuse(QStringLiteral("Ve složce Pictures už je jiný soubor „%1“ a volné jméno pro fotografii "
                                             "osoby se nenašlo.")
                                  .arg(photo));
            const MsgAnswer a = m_dialogs.message(
                QStringLiteral("Ve složce Pictures už je jiný soubor „%1“. Mám osobu „%2“ obnovit a její fotografii "
                               "uložit pod jménem „%3“?")
                    .arg(photo, trimBlanks(person.Name), free),
                MsgButtons::YesNo, MsgIcon::Question, QString(), MsgAnswer::No);
            if (a != MsgAnswer::Yes) {
                Outcome o;
                o.message = QStringLiteral("Osoba zůstala v koši.");
                return o;
            }
            photoName = free;
            person.PhotoFile = free;
        }
    }
    beginStep(StepKind::TrashRestore, QStringLiteral("Obnova z koše „%1“").arg(trimBlanks(person.Name)));
    // Set after beginStep, which clears the list. It makes the step take the person out of the
    // trash, and undoing the step can put them back there.
    m_stepTaken << id;
    const int added = m_table.add(person);
    const QList<int> movedTo = m_table.sort();
    // Recorded as a photo that was not there before, so undo takes it out of Pictures again. It
    // names the file already kept for the trash and so counts 0 further bytes. It must come before
    // endStep, which hands the photos to the step.
    if (!photoName.isEmpty() && kept.put(head.photoKey, photoName))
        m_stepPhotos << PhotoChange{photoName, QString(), head.photoKey, 0};
    endStep();
    m_session.markChanged();
    Outcome o;
    o.position = added < movedTo.size() ? movedTo[added] : added;
    o.steps << undoHead();
    // Saved at once, unlike an ordinary change. After a failed save the person is in the table and
    // the step stays pending, but the outcome does not count as done.
    o.done = m_session.save();
    if (!o.done)
        o.message = QStringLiteral("Databázi se nepodařilo uložit; obnovená osoba je zatím jen v paměti.");
    return o;
}

bool History::emptyTrash()
{
    const HistoryState& st = state();
    if (st.trash.isEmpty())
        return true;
    HistoryOp purge;
    purge.type = HistoryOpType::Purge;
    purge.trashIds = st.trash.keys();
    const QList<qint64> ids = purge.trashIds;
    // The keys are collected first, since the commit below resets the state that st refers to.
    QStringList keys;
    for (const TrashHead& t : st.trash)
        if (!t.photoKey.isEmpty())
            keys << t.photoKey;
    // The photo files go only once the purge is in the history. In the other order a failed write
    // would leave persons in the trash whose photos are gone.
    if (!commitHistoryOnly({purge}))
        return false;
    const KeptPhotos kept = keptPhotos();
    for (const QString& key : std::as_const(keys))
        kept.drop(key);
    return true;
}

// ---------------------------------------------------------------- the photos

bool History::attachPhoto(const PhotoChange& change)
{
    // Adds a photo change to the step it belongs to: the one running, else the last pending one,
    // else the last in the file, through an entry of its own. True means that the history now
    // answers for the kept files; false that it does not and they have been dealt with here.
    const bool removal = change.afterKey.isEmpty() && !change.beforeKey.isEmpty();
    // Gives a removed photo to the first deleted person who names it and has none yet. Returns
    // that person's number in the trash, or 0 when nobody fits or the photo was not removed.
    const auto giveToTrash = [&](QList<TrashHead>& trashed) -> qint64 {
        if (!removal)
            return 0;
        for (TrashHead& t : trashed)
            if (t.photoKey.isEmpty() && trimBlanks(t.person.PhotoFile) == change.name) {
                t.photoKey = change.beforeKey;
                return t.id;
            }
        return 0;
    };
    // The trash is left out here: endStep matches the photos with the deleted persons when the
    // step closes.
    if (m_depth > 0 && m_recorder) {
        m_stepPhotos << change;
        return true;
    }
    if (!m_pending.isEmpty() && m_pending.last().op.type == HistoryOpType::Step) {
        HistoryOp& op = m_pending.last().op;
        op.photos << change;
        giveToTrash(op.trashed);
        // The cached state was built from the operation before it got the photo.
        m_state.reset();
        Q_EMIT changed();
        return true;
    }
    HistoryState& st = state();
    if (!st.undo.isEmpty()) {
        HistoryOp op;
        op.type = HistoryOpType::Photos;
        op.stepId = st.undo.last().head.id;
        op.photos << change;
        // A copy, used only to find the person. What changes the state is the operation, once it
        // is written and replayed.
        QList<TrashHead> trashed = st.undo.last().trashed;
        if (const qint64 id = giveToTrash(trashed))
            op.trashPhotos << qMakePair(id, change.beforeKey);
        if (commitHistoryOnly({op}))
            return true;
    }
    const KeptPhotos kept = keptPhotos();
    // The history cannot keep it now (it cannot be read or written): a
    // removed photo goes back into Pictures rather than being lost (there it
    // harms nobody), or stays where it is kept.
    if (removal) {
        // Pictures is touched only while the name is free there, and the kept file is dropped only
        // after it has been put back.
        if (kept.holds(QString(), change.name) && kept.put(change.beforeKey, change.name))
            kept.drop(change.beforeKey);
        return false;
    }
    // The copies of a photo written over: gone as without a history.
    kept.drop(change.beforeKey);
    kept.drop(change.afterKey);
    return false;
}

// To be called before a photo in Pictures is written over; the key it returns goes to photoWritten
// after the write. Empty without a database.
QString History::keepPhotoBefore(const QString& name)
{
    if (m_path.isEmpty())
        return {};
    return keptPhotos().keepCopy(databaseName(), name);
}

void History::photoWritten(const QString& name, const QString& beforeKey)
{
    const KeptPhotos kept = keptPhotos();
    if (m_path.isEmpty()) {
        kept.drop(beforeKey);
        return;
    }
    // The new file is copied too. Undo uses the copy to see whether Pictures still holds what the
    // step wrote, and redo to bring it back.
    const QString afterKey = kept.keepCopy(databaseName(), name);
    attachPhoto(PhotoChange{name, beforeKey, afterKey, kept.sizeOf(beforeKey) + kept.sizeOf(afterKey)});
}

bool History::keepRemovedPhoto(const QString& name)
{
    if (m_path.isEmpty())
        return false;
    const KeptPhotos kept = keptPhotos();
    // Moves the photo out of Pictures instead of copying it. An empty key means that this failed
    // and nothing is recorded.
    const QString key = kept.keepMove(databaseName(), name);
    if (key.isEmpty())
        return false;
    attachPhoto(PhotoChange{name, key, QString(), kept.sizeOf(key)});
    return true;
}

QString History::keepPhotoBeforeRemoval(const QString& name)
{
    if (m_path.isEmpty())
        return {};
    const KeptPhotos kept = keptPhotos();
    // A copy, not a move: the file stays in Pictures for the caller to remove, who can first ask
    // keepsRemovedPhoto about the key returned here. An empty result means that nothing was kept.
    const QString key = kept.keepCopy(databaseName(), name);
    if (key.isEmpty())
        return {};
    // Since the original is still in Pictures, attachPhoto puts nothing back when it fails, and
    // the copy has to be dropped here.
    if (!attachPhoto(PhotoChange{name, key, QString(), kept.sizeOf(key)})) {
        kept.drop(key);
        return {};
    }
    return key;
}

// True only when a step names this key as the removal of this photo and the file in Pictures still
// equals the kept copy, so that removing it loses nothing.
bool History::keepsRemovedPhoto(const QString& key, const QString& name) const
{
    if (m_path.isEmpty() || key.isEmpty())
        return false;
    const HistoryState& st = state();
    for (const QList<StepRef>* list : {&st.undo, &st.redo})
        for (const StepRef& s : *list)
            for (const PhotoChange& p : s.photos)
                if (p.beforeKey == key && p.afterKey.isEmpty() && p.name == name)
                    return keptPhotos().holds(key, name);
    return false;
}

// ---------------------------------------------------------------- the bounds

void History::shortenIfNeeded()
{
    if (!m_tail || m_path.isEmpty())
        return;
    const LogSnapshot& snap = m_tail->meta.snapshot;
    const HistoryFile file(historyPathOf(m_path));
    const qint64 size = QFileInfo(file.path()).size();
    // Steps to undo and to redo count together. The size is the larger of the history file's and
    // the sum in the snapshot, which includes the kept photos.
    if (snap.undoCount + snap.redoCount <= limits().maxSteps && qMax(size, snap.keptBytes) <= limits().maxBytes)
        return;
    // Down to nine tenths, so that the next steps append again for a while.
    const int steps = qMax(1, limits().maxSteps - limits().maxSteps / 10);
    const qint64 bytes = limits().maxBytes - limits().maxBytes / 10;
    HistoryFile::Scan scan = file.readAll();
    if (scan.entries.isEmpty() || scan.entries.last().offset != m_tail->offset)
        return; // not the file this history knows
    HistoryState st = HistoryState::replay(scan.entries);
    const auto total = [&st] { return st.undo.size() + st.redo.size(); };
    // The oldest steps go first. Only when none are left to undo does the redo list lose steps,
    // from its front, where the step that would be redone last stands; taking one from the middle
    // would leave the others without the table they fit.
    while ((total() > steps || st.keptBytes() > bytes) && !st.undo.isEmpty())
        st.undo.removeFirst();
    while ((total() > steps || st.keptBytes() > bytes) && !st.redo.isEmpty())
        st.redo.removeFirst();
    // The shortened history: the trash (those brought back by a kept step
    // too), then the steps that can be undone, then those undone.
    const FileStamp stamp = m_tail->meta.after;
    QList<QPair<EntryMeta, QByteArray>> entries;
    const auto entry = [&](QList<HistoryOp> ops, QByteArray payload) {
        EntryMeta m;
        m.time = nowMs();
        m.before = m.after = stamp;
        m.ops = std::move(ops);
        entries << qMakePair(m, payload);
    };
    HistoryOp base;
    base.type = HistoryOpType::Base;
    QSet<qint64> carried;
    for (const TrashHead& t : std::as_const(st.trash)) {
        base.trashed << t;
        carried.insert(t.id);
    }
    // A kept step that brought a person back from the trash needs that person there when it is
    // replayed.
    for (const QList<StepRef>* list : {&st.undo, &st.redo})
        for (const StepRef& s : *list)
            for (const TrashHead& t : s.takenHeads)
                if (!carried.contains(t.id)) {
                    base.trashed << t;
                    carried.insert(t.id);
                }
    entry({base}, {});
    const auto stepEntry = [&](const StepRef& s) -> bool {
        const std::optional<QByteArray> values = file.readPlace(s.values);
        if (!values)
            return false;
        HistoryOp op;
        op.type = HistoryOpType::Step;
        op.head = s.head;
        // The compressed bytes are copied unchanged, so their checksum stays valid. Only the place
        // changes: each step now has an entry of its own and starts at 0.
        op.values = PayloadPlace{0, values->size(), s.values.crc};
        op.trashed = s.trashed;
        op.taken = s.taken;
        op.photos = s.photos;
        entry({op}, *values);
        return true;
    };
    // Unreadable values end the shortening. Nothing has been written yet, so the longer history
    // stays as it was.
    for (const StepRef& s : std::as_const(st.undo))
        if (!stepEntry(s))
            return;
    // With redo holding 5, 4, the steps are written as 4, 5 and then undone as 5, 4. The replay
    // thus passes through the real order and ends with the same redo list.
    for (qsizetype k = st.redo.size() - 1; k >= 0; --k)
        if (!stepEntry(st.redo[k]))
            return;
    for (const StepRef& s : std::as_const(st.redo))
        entry({stepIdOp(HistoryOpType::Undo, s.head.id)}, {});
    // Persons taken out for good stay out, also where a kept step put them
    // into the trash.
    HistoryOp purge;
    purge.type = HistoryOpType::Purge;
    for (const QList<StepRef>* list : {&st.undo, &st.redo})
        for (const StepRef& s : *list)
            for (const TrashHead& t : s.trashed)
                if (st.purged.contains(t.id))
                    purge.trashIds << t.id;
    if (!purge.trashIds.isEmpty())
        entry({purge}, {});
    // Each entry says what the history holds after it.
    HistoryState rebuilt;
    for (auto& [m, payload] : entries) {
        for (const HistoryOp& op : std::as_const(m.ops))
            rebuilt.apply(op, m.time);
        // The counters never fall below the old ones, or numbers of steps and persons that were
        // cut off would be given again.
        rebuilt.nextStepId = qMax(rebuilt.nextStepId, st.nextStepId);
        rebuilt.nextTrashId = qMax(rebuilt.nextTrashId, st.nextTrashId);
        m.snapshot = rebuilt.snapshot();
    }
    QString error;
    if (!file.rewrite(entries, &error))
        return; // the longer history stays
    // The kept photo files nothing names any more, but those of steps not
    // yet saved: this program's, and (by their age, under a day) another
    // program's writing the same history.
    QSet<QString> named = keptKeysOf(rebuilt);
    for (const Pending& p : std::as_const(m_pending))
        addKeptKeys(p.op.photos, p.op.trashed, named);
    const QDateTime recent = QDateTime::currentDateTimeUtc().addDays(-1);
    const QDir keptDir(keptFolderOf(m_path));
    // The name filter leaves the kept files of the other databases in the shared folder alone.
    for (const QFileInfo& info : keptDir.entryInfoList({databaseName() + QStringLiteral("-*")}, QDir::Files))
        if (!named.contains(info.fileName()) && info.lastModified().toUTC() < recent)
            QFile::remove(info.filePath());
    // The cached steps hold places in the file as it was before the rewrite, and the tail its old
    // offset; both are read anew.
    m_state.reset();
    const HistoryFile::Tail tail = file.readTail();
    if (tail.last)
        m_tail = tail.last;
}
