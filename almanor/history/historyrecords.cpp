/*
 * Turns an entry's description into bytes and back. encodeEntryMeta and decodeEntryMeta run
 * through a version, the time, two file stamps, the operations and a snapshot, with a write and
 * read helper for each nested record. The fields carry no names or tags, so each pair must handle
 * the same fields in the same order and width. Read helpers do not report failure themselves: the
 * reader remembers it, and readOp and decodeEntryMeta ask ok() before a result is handed out.
 */
#include "almanor/history/historyrecords.h"

#include "almanor/history/bytereader.h"
#include "almanor/history/bytewriter.h"

namespace {

// Any other number is refused on reading, so a changed layout needs a new number and a reader that
// still knows the old one.
constexpr quint32 kMetaVersion = 1;

void writeStamp(ByteWriter& w, const FileStamp& s)
{
    w.u8(s.exists ? 1 : 0);
    w.i64(s.size);
    w.i64(s.modified);
    w.u64(s.inode);
    w.u64(s.device);
}

FileStamp readStamp(ByteReader& r)
{
    FileStamp s;
    s.exists = r.u8() != 0;
    s.size = r.i64();
    s.modified = r.i64();
    s.inode = r.u64();
    s.device = r.u64();
    return s;
}

void writeHead(ByteWriter& w, const StepHead& h)
{
    w.i64(h.id);
    w.u8(static_cast<quint8>(h.kind));
    w.i64(h.time);
    w.text(h.summary);
    w.u32(static_cast<quint32>(h.persons));
    w.i64(h.bytes);
}

// The kind goes through stepKindOf instead of a plain cast, as the byte comes from the file.
StepHead readHead(ByteReader& r)
{
    StepHead h;
    h.id = r.i64();
    h.kind = stepKindOf(r.u8());
    h.time = r.i64();
    h.summary = r.text();
    h.persons = static_cast<int>(r.u32());
    h.bytes = r.i64();
    return h;
}

// The text is stored in the form it is held in, with a tag before it: 0 for packed bytes, 1 for
// wide text. Packed text is thus not widened just to be saved.
void writePerson(ByteWriter& w, const PersonRecord& p)
{
    for (const QString* s : {&p.Name, &p.BirthDate, &p.DeathDate, &p.Activity, &p.PhotoFile, &p.Sex})
        w.text(*s);
    if (p.Text.isPacked()) {
        w.u8(0);
        w.bytes(p.Text.bytes());
    } else {
        w.u8(1);
        w.text(p.Text.wide().toString());
    }
}

PersonRecord readPerson(ByteReader& r)
{
    PersonRecord p;
    for (QString* s : {&p.Name, &p.BirthDate, &p.DeathDate, &p.Activity, &p.PhotoFile, &p.Sex})
        *s = r.text();
    const quint8 tag = r.u8();
    // The bytes are taken as CP1250, the encoding packed text must have been written in.
    if (tag == 0)
        p.Text = PackedText::fromCp1250(r.bytes().toByteArray());
    else if (tag == 1)
        p.Text = r.text();
    else
        r.fail();
    return p;
}

void writeTrash(ByteWriter& w, const TrashHead& t)
{
    w.i64(t.id);
    w.i64(t.stepId);
    w.i64(t.deleted);
    writePerson(w, t.person);
    w.text(t.photoKey);
}

TrashHead readTrash(ByteReader& r)
{
    TrashHead t;
    t.id = r.i64();
    t.stepId = r.i64();
    t.deleted = r.i64();
    t.person = readPerson(r);
    t.photoKey = r.text();
    return t;
}

void writePhoto(ByteWriter& w, const PhotoChange& p)
{
    w.text(p.name);
    w.text(p.beforeKey);
    w.text(p.afterKey);
    w.i64(p.bytes);
}

PhotoChange readPhoto(ByteReader& r)
{
    PhotoChange p;
    p.name = r.text();
    p.beforeKey = r.text();
    p.afterKey = r.text();
    p.bytes = r.i64();
    return p;
}

void writeIds(ByteWriter& w, const QList<qint64>& ids)
{
    w.u32(static_cast<quint32>(ids.size()));
    for (const qint64 id : ids)
        w.i64(id);
}

QList<qint64> readIds(ByteReader& r)
{
    QList<qint64> ids;
    // 8 is what one id takes in the file. The count is read through the reader because reserve
    // below allocates by it.
    const quint32 n = r.count(8);
    ids.reserve(n);
    for (quint32 k = 0; k < n; ++k)
        ids << r.i64();
    return ids;
}

// The type byte comes first, as readOp chooses the fields to read by it. A field added to one case
// here needs its match there.
void writeOp(ByteWriter& w, const HistoryOp& op)
{
    w.u8(static_cast<quint8>(op.type));
    switch (op.type) {
    case HistoryOpType::Step:
        writeHead(w, op.head);
        w.i64(op.values.offset);
        w.i64(op.values.length);
        w.u32(op.values.crc);
        // A step goes on with the lists a Base has: trashed, taken, photos. A Base is the same
        // bytes without the head and the place.
        [[fallthrough]];
    case HistoryOpType::Base:
        w.u32(static_cast<quint32>(op.trashed.size()));
        for (const TrashHead& t : op.trashed)
            writeTrash(w, t);
        writeIds(w, op.taken);
        w.u32(static_cast<quint32>(op.photos.size()));
        for (const PhotoChange& p : op.photos)
            writePhoto(w, p);
        break;
    case HistoryOpType::Undo:
    case HistoryOpType::Redo: w.i64(op.stepId); break;
    case HistoryOpType::Break: w.u8(static_cast<quint8>(op.reason)); break;
    case HistoryOpType::Purge: writeIds(w, op.trashIds); break;
    case HistoryOpType::Photos:
        w.i64(op.stepId);
        w.u32(static_cast<quint32>(op.photos.size()));
        for (const PhotoChange& p : op.photos)
            writePhoto(w, p);
        w.u32(static_cast<quint32>(op.trashPhotos.size()));
        for (const auto& [id, key] : op.trashPhotos) {
            w.i64(id);
            w.text(key);
        }
        break;
    }
}

std::optional<HistoryOp> readOp(ByteReader& r)
{
    HistoryOp op;
    const quint8 type = r.u8();
    // The types run from 1 to Base, which is 7, so 0 and 8 are refused before the cast. A type
    // added after Base must move this upper bound.
    if (type < 1 || type > static_cast<quint8>(HistoryOpType::Base))
        return std::nullopt;
    op.type = static_cast<HistoryOpType>(type);
    switch (op.type) {
    case HistoryOpType::Step:
        op.head = readHead(r);
        op.values.offset = r.i64();
        op.values.length = r.i64();
        op.values.crc = r.u32();
        [[fallthrough]];
    case HistoryOpType::Base: {
        const quint32 trashed = r.count(40);
        // Asking ok() each round stops at the first failed read instead of filling the list with
        // empty records up to the count.
        for (quint32 k = 0; k < trashed && r.ok(); ++k)
            op.trashed << readTrash(r);
        op.taken = readIds(r);
        const quint32 photos = r.count(20);
        for (quint32 k = 0; k < photos && r.ok(); ++k)
            op.photos << readPhoto(r);
        break;
    }
    case HistoryOpType::Undo:
    case HistoryOpType::Redo: op.stepId = r.i64(); break;
    case HistoryOpType::Break: {
        const quint8 reason = r.u8();
        // 2 is Damaged; every other byte reads as Outside, so an unknown reason does not make the
        // entry unreadable.
        op.reason = reason == static_cast<quint8>(BreakReason::Damaged) ? BreakReason::Damaged : BreakReason::Outside;
        break;
    }
    case HistoryOpType::Purge: op.trashIds = readIds(r); break;
    case HistoryOpType::Photos: {
        op.stepId = r.i64();
        const quint32 photos = r.count(20);
        for (quint32 k = 0; k < photos && r.ok(); ++k)
            op.photos << readPhoto(r);
        const quint32 keys = r.count(12);
        for (quint32 k = 0; k < keys && r.ok(); ++k) {
            // The id is read in a statement of its own: C++ does not fix the order in which
            // arguments are evaluated, and both reads inside qMakePair could come in the wrong
            // order.
            const qint64 id = r.i64();
            op.trashPhotos << qMakePair(id, r.text());
        }
        break;
    }
    }
    // One check for all the reads above; until here op may hold values from a failed read.
    if (!r.ok())
        return std::nullopt;
    return op;
}

void writeSnapshot(ByteWriter& w, const LogSnapshot& s)
{
    w.i64(s.nextStepId);
    w.i64(s.nextTrashId);
    w.u32(static_cast<quint32>(s.undoCount));
    w.u32(static_cast<quint32>(s.redoCount));
    // Both heads are written even when there is no such step, then with id 0, so the snapshot has
    // the same fields in every entry.
    writeHead(w, s.undoTop);
    writeHead(w, s.redoTop);
    w.u32(static_cast<quint32>(s.trashCount));
    w.i64(s.oldestTrash);
    w.i64(s.keptBytes);
}

LogSnapshot readSnapshot(ByteReader& r)
{
    LogSnapshot s;
    s.nextStepId = r.i64();
    s.nextTrashId = r.i64();
    s.undoCount = static_cast<int>(r.u32());
    s.redoCount = static_cast<int>(r.u32());
    s.undoTop = readHead(r);
    s.redoTop = readHead(r);
    s.trashCount = static_cast<int>(r.u32());
    s.oldestTrash = r.i64();
    s.keptBytes = r.i64();
    return s;
}

} // namespace

QByteArray encodeEntryMeta(const EntryMeta& meta)
{
    ByteWriter w;
    w.u32(kMetaVersion);
    w.i64(meta.time);
    writeStamp(w, meta.before);
    writeStamp(w, meta.after);
    w.u32(static_cast<quint32>(meta.ops.size()));
    for (const HistoryOp& op : meta.ops)
        writeOp(w, op);
    writeSnapshot(w, meta.snapshot);
    return w.take();
}

// Gives a description only when all of it could be read; a part is never returned.
std::optional<EntryMeta> decodeEntryMeta(QByteArrayView bytes)
{
    ByteReader r(bytes);
    if (r.u32() != kMetaVersion)
        return std::nullopt;
    EntryMeta meta;
    meta.time = r.i64();
    meta.before = readStamp(r);
    meta.after = readStamp(r);
    // The smallest operation is a Break with 2 bytes, its type and its reason.
    const quint32 ops = r.count(2);
    for (quint32 k = 0; k < ops && r.ok(); ++k) {
        std::optional<HistoryOp> op = readOp(r);
        if (!op)
            return std::nullopt;
        meta.ops << *op;
    }
    meta.snapshot = readSnapshot(r);
    // Bytes left over mean that writer and reader disagree on the layout, so they count as damage
    // too.
    if (!r.ok() || !r.atEnd())
        return std::nullopt;
    return meta;
}
