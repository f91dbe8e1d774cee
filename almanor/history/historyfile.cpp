/*
 * Keeps a log of entries, each framed by a header and a footer that carry lengths and checksums.
 * Appending and rewriting both build entries with entryBytes; both readers go through entryAt,
 * which takes an entry only when its frame and description agree. The readers report readableEnd,
 * the offset to hand to appendEntry as at, so that torn bytes are cut off before new ones follow.
 * The values themselves are checked later, place by place, in readPlace. The methods that touch
 * the file open it themselves, so no handle or position lives between calls.
 */
#include "almanor/history/historyfile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

#include "almanor/history/bytereader.h"
#include "almanor/history/bytewriter.h"
#include "almanor/history/compressedblocks.h"

namespace {

constexpr quint32 kEntryMagic = 0x31454841;  // "AHE1"
constexpr quint32 kFooterMagic = 0x5a454841; // "AHEZ"
// Magic 4, description length 4, values length 8, description checksum 4, checksum of the 20 bytes
// before it 4. entryAt reads these fields at fixed offsets, so entryBytes must keep the order.
constexpr qint64 kEntryHeaderSize = 24;
// Whole length 8, magic 4, checksum of the 12 bytes before it 4.
constexpr qint64 kFooterSize = 16;
// An entry's description is small; its values may be large.
constexpr qint64 kMaxMetaBytes = 64LL * 1024 * 1024;
constexpr qint64 kMaxPayloadBytes = 4LL * 1024 * 1024 * 1024;
const QByteArray kFileMagic = QByteArrayLiteral("ALMHIST\x1a");

// Low byte first, whatever the machine's own order: 41 48 45 31 gives 0x31454841. The cast to
// quint8 keeps a byte of 0x80 or more from being sign-extended where char is signed.
quint32 readU32(const char* p)
{
    quint32 v = 0;
    for (int i = 0; i < 4; ++i)
        v |= static_cast<quint32>(static_cast<quint8>(p[i])) << (8 * i);
    return v;
}

quint64 readU64(const char* p)
{
    quint64 v = 0;
    for (int i = 0; i < 8; ++i)
        v |= static_cast<quint64>(static_cast<quint8>(p[i])) << (8 * i);
    return v;
}

// All or nothing: a short read gives an empty array. A size of 0 gives one too, so callers for
// which 0 is valid compare sizes instead of asking isEmpty.
QByteArray readAt(QFile& file, qint64 offset, qint64 size)
{
    if (size < 0 || !file.seek(offset))
        return {};
    QByteArray out = file.read(size);
    return out.size() == size ? out : QByteArray();
}

QString systemError()
{
    return QString::fromLocal8Bit(std::strerror(errno));
}

// One write may take only part of the bytes, so the loop goes on from where it stopped. On failure
// errno is left for the caller to report.
bool writeAll(int fd, const QByteArray& bytes)
{
    const char* p = bytes.constData();
    qsizetype left = bytes.size();
    while (left > 0) {
        const ssize_t n = ::write(fd, p, static_cast<size_t>(left));
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        p += n;
        left -= n;
    }
    return true;
}

// The places of an entry's operations counted from the start of the file.
void placeInFile(EntryMeta& meta, qint64 payloadStart)
{
    // Only steps carry a place; shifting the others would give them a meaningless offset.
    for (HistoryOp& op : meta.ops)
        if (op.type == HistoryOpType::Step)
            op.values.offset += payloadStart;
}

} // namespace

HistoryFile::HistoryFile(QString path)
    : m_path(std::move(path))
{
}

QByteArray HistoryFile::fileHeader()
{
    // 8 bytes of magic and two numbers of 4 make the 16 of kHeaderSize, where the first entry
    // begins.
    ByteWriter w;
    w.raw(kFileMagic);
    w.u32(1); // the format
    w.u32(0);
    return w.take();
}

// The places in meta must count from the start of payload. A meta that came from readAll or
// readTail has them counted from the start of the file and must be shifted back first.
QByteArray HistoryFile::entryBytes(const EntryMeta& meta, const QByteArray& payload)
{
    const QByteArray m = encodeEntryMeta(meta);
    ByteWriter head;
    head.u32(kEntryMagic);
    head.u32(static_cast<quint32>(m.size()));
    head.u64(static_cast<quint64>(payload.size()));
    head.u32(checksumOf(m));
    head.u32(checksumOf(head.data()));
    // With a description of 100 bytes and values of 1000: 24 + 100 + 1000 + 16 = 1140. The footer
    // repeats this sum so that readTail can step back over the entry.
    const qint64 total = kEntryHeaderSize + m.size() + payload.size() + kFooterSize;
    ByteWriter foot;
    foot.u64(static_cast<quint64>(total));
    foot.u32(kFooterMagic);
    foot.u32(checksumOf(foot.data()));
    QByteArray out;
    out.reserve(total);
    out += head.data();
    out += m;
    out += payload;
    out += foot.data();
    return out;
}

std::optional<HistoryFile::Entry> HistoryFile::entryAt(QFile& file, qint64 offset, qint64 fileSize) const
{
    // The smallest entry is 40 bytes, a header and a footer. Subtracting from fileSize also
    // refuses an offset beyond the end, as the difference is then negative.
    if (offset < kHeaderSize || fileSize - offset < kEntryHeaderSize + kFooterSize)
        return std::nullopt;
    const QByteArray head = readAt(file, offset, kEntryHeaderSize);
    // The header's own checksum comes before any use of its lengths.
    if (head.isEmpty() || readU32(head.constData()) != kEntryMagic
        || readU32(head.constData() + 20) != checksumOf(QByteArrayView(head).first(20)))
        return std::nullopt;
    const qint64 metaSize = readU32(head.constData() + 4);
    const quint64 payloadSize = readU64(head.constData() + 8);
    // The values length is compared unsigned, before the cast, so that a number with its top bit
    // set cannot turn negative and pass. Both limits also keep the sum below far from overflowing.
    if (metaSize > kMaxMetaBytes || payloadSize > static_cast<quint64>(kMaxPayloadBytes))
        return std::nullopt;
    const qint64 total = kEntryHeaderSize + metaSize + static_cast<qint64>(payloadSize) + kFooterSize;
    if (total > fileSize - offset)
        return std::nullopt;
    // The footer is tried before the description: an append that stopped early is refused without
    // reading up to 64 MiB.
    const QByteArray foot = readAt(file, offset + total - kFooterSize, kFooterSize);
    if (foot.isEmpty() || readU64(foot.constData()) != static_cast<quint64>(total)
        || readU32(foot.constData() + 8) != kFooterMagic
        || readU32(foot.constData() + 12) != checksumOf(QByteArrayView(foot).first(12)))
        return std::nullopt;
    const QByteArray m = readAt(file, offset + kEntryHeaderSize, metaSize);
    if (m.size() != metaSize || checksumOf(m) != readU32(head.constData() + 16))
        return std::nullopt;
    std::optional<EntryMeta> meta = decodeEntryMeta(m);
    if (!meta)
        return std::nullopt;
    // Every place an operation names lies inside the entry's values.
    for (const HistoryOp& op : meta->ops)
        if (op.type == HistoryOpType::Step
            && (op.values.offset < 0 || op.values.length < 0
                || op.values.offset > static_cast<qint64>(payloadSize) - op.values.length))
            return std::nullopt;
    // An entry at 16 with a description of 100 bytes has its values at 16 + 24 + 100 = 140, so a
    // step's offset 0 becomes 140. The range check above needs the offsets still unshifted.
    placeInFile(*meta, offset + kEntryHeaderSize + metaSize);
    return Entry{offset, offset + total, std::move(*meta)};
}

HistoryFile::Scan HistoryFile::readAll() const
{
    Scan scan;
    QFile file(m_path);
    if (!file.open(QIODevice::ReadOnly))
        return scan; // Missing
    scan.fileSize = file.size();
    const QByteArray header = readAt(file, 0, kHeaderSize);
    // An empty file counts as Missing, not Foreign; appendEntry gives it a header.
    if (scan.fileSize == 0)
        return scan;
    if (header.isEmpty() || !header.startsWith(kFileMagic)) {
        scan.state = State::Foreign;
        return scan;
    }
    qint64 at = kHeaderSize;
    while (at < scan.fileSize) {
        std::optional<Entry> e = entryAt(file, at, scan.fileSize);
        // Entries after a damaged one are not looked for, since its length cannot be relied on to
        // find them. A good entry moves at forward by at least 40 bytes, so the loop ends.
        if (!e)
            break;
        at = e->end;
        scan.entries << std::move(*e);
    }
    scan.readableEnd = at;
    scan.state = at == scan.fileSize ? State::Whole : State::Torn;
    return scan;
}

HistoryFile::Tail HistoryFile::readTail() const
{
    Tail tail;
    QFile file(m_path);
    if (!file.open(QIODevice::ReadOnly))
        return tail;
    tail.fileSize = file.size();
    if (tail.fileSize == 0)
        return tail;
    const QByteArray header = readAt(file, 0, kHeaderSize);
    if (header.isEmpty() || !header.startsWith(kFileMagic)) {
        tail.state = State::Foreign;
        return tail;
    }
    tail.readableEnd = kHeaderSize;
    if (tail.fileSize == kHeaderSize) {
        tail.state = State::Whole;
        return tail;
    }
    // The last entry from the end of the file.
    if (tail.fileSize >= kHeaderSize + kEntryHeaderSize + kFooterSize) {
        const QByteArray foot = readAt(file, tail.fileSize - kFooterSize, kFooterSize);
        if (!foot.isEmpty() && readU32(foot.constData() + 8) == kFooterMagic
            && readU32(foot.constData() + 12) == checksumOf(QByteArrayView(foot).first(12))) {
            const quint64 total = readU64(foot.constData());
            // In a file of 1156 bytes a total of 1140 is the most that fits after the header, and
            // puts the entry at 16. A larger one would point into the header or before the file.
            if (total <= static_cast<quint64>(tail.fileSize - kHeaderSize)) {
                // entryAt takes its length from the entry's header, not from this footer; the
                // comparison with the file's end makes sure both speak of the same entry.
                if (std::optional<Entry> e = entryAt(file, tail.fileSize - static_cast<qint64>(total), tail.fileSize);
                    e && e->end == tail.fileSize) {
                    tail.state = State::Whole;
                    tail.readableEnd = tail.fileSize;
                    tail.last = std::move(e);
                    return tail;
                }
            }
        }
    }
    // A torn end: the entries from the start.
    Scan scan = readAll();
    tail.state = scan.state;
    tail.readableEnd = scan.readableEnd;
    if (!scan.entries.isEmpty())
        tail.last = scan.entries.takeLast();
    return tail;
}

// The values' checksum is compared here and not in entryAt, so scanning the entries never has to
// read the values.
std::optional<QByteArray> HistoryFile::readPlace(const PayloadPlace& place) const
{
    QFile file(m_path);
    if (!file.open(QIODevice::ReadOnly) || place.offset < 0 || place.length < 0
        || place.offset > file.size() - place.length)
        return std::nullopt;
    QByteArray bytes = readAt(file, place.offset, place.length);
    if (bytes.size() != place.length || checksumOf(bytes) != place.crc)
        return std::nullopt;
    return bytes;
}

bool HistoryFile::appendEntry(const EntryMeta& meta, const QByteArray& payload, qint64 at, QString* error) const
{
    QDir().mkpath(QFileInfo(m_path).absolutePath());
    const QByteArray name = QFile::encodeName(m_path);
    // No O_TRUNC, as the entries already there must survive. O_NOFOLLOW makes the open fail when
    // the last part of the path is a symbolic link.
    const int fd = ::open(name.constData(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0666);
    if (fd < 0) {
        if (error)
            *error = systemError();
        return false;
    }
    // The error number is passed by value because close may change errno. After opening, every
    // failure leaves through here, so the descriptor is closed once.
    const auto fail = [&](int err) {
        if (error)
            *error = QString::fromLocal8Bit(std::strerror(err));
        ::close(fd);
        return false;
    };
    const off_t size = ::lseek(fd, 0, SEEK_END);
    if (size < 0)
        return fail(errno);
    // Less than 16 bytes cannot hold a whole header: a file of 10 bytes is cut to 0 and begun
    // anew. In a longer file an at outside 16 to size means the end, so nothing is cut.
    const bool fresh = size < kHeaderSize;
    if (fresh)
        at = 0;
    else if (at < kHeaderSize || at > size)
        at = size;
    // What stands after the readable entries goes first: torn bytes, an
    // entry whose write of the database never happened.
    if (at < size && ::ftruncate(fd, at) != 0)
        return fail(errno);
    if (::lseek(fd, at, SEEK_SET) < 0)
        return fail(errno);
    QByteArray bytes = fresh ? fileHeader() : QByteArray();
    bytes += entryBytes(meta, payload);
    if (!writeAll(fd, bytes)) {
        // Kept before ftruncate, which may overwrite errno.
        const int err = errno;
        // The readable entries stay; the torn bytes are cut off again.
        (void)::ftruncate(fd, at);
        return fail(err);
    }
    // Until the sync succeeds the entry may exist only in memory, so a failure takes it back as a
    // failed write does.
    if (::fsync(fd) != 0) {
        const int err = errno;
        (void)::ftruncate(fd, at);
        return fail(err);
    }
    ::close(fd);
    if (fresh) {
        // The new file's name durable too.
        const QByteArray dir = QFile::encodeName(QFileInfo(m_path).absolutePath());
        const int dfd = ::open(dir.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        if (dfd >= 0) {
            ::fsync(dfd);
            ::close(dfd);
        }
    }
    return true;
}

// Each payload must match its meta, with places counted from the payload's start as entryBytes
// needs them. With no entries the result is the header alone, which reads as Whole.
bool HistoryFile::rewrite(const QList<QPair<EntryMeta, QByteArray>>& entries, QString* error) const
{
    QDir().mkpath(QFileInfo(m_path).absolutePath());
    const SafeWriteResult r = writeFileSafely(m_path, [&entries](const SafeWriteSink& write) {
        if (!write(fileHeader()))
            return false;
        for (const auto& [meta, payload] : entries)
            if (!write(entryBytes(meta, payload)))
                return false;
        return true;
    });
    if (!r && error)
        *error = r.systemReason;
    return bool(r);
}
