/*
 * Looks up photos by name, remembers what was found under the file's stamp, and serves the
 * original bytes or a small JPEG. find checks the name, folder and header and fills m_known;
 * thumbnail decodes the picture and can withdraw a photo that find had accepted. findDecodable
 * joins the two. One mutex guards both m_known and m_thumbnails, and it is not recursive, so no
 * method may call another locking one while holding it.
 */
#include "web/photocatalog.h"

#include <QBuffer>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QImageWriter>
#include <QLocale>

#include "almanor/photos/photodecoder.h"
#include "almanor/photos/tilesize.h"
#include "common/recordrules.h"
#include "common/textutil.h"

namespace {

// Larger files are not handed out (a photo of the program is far smaller).
constexpr qint64 kLargestFile = 32 * 1024 * 1024;
// Names remembered before the memory is cleared.
constexpr qsizetype kNamesKept = 50000;

// Canonical paths have links resolved, so a link leading elsewhere fails the prefix test. The
// added slash keeps a folder "Pictures2" from passing as "Pictures". A folder that does not exist
// gives an empty path, which would reduce the prefix to a bare slash, hence the check.
bool insideFolder(const QString& folder, const QString& path)
{
    const QString canonicalFolder = QFileInfo(folder).canonicalFilePath();
    const QFileInfo file(path);
    const QString canonicalFile = file.canonicalFilePath();
    return !canonicalFolder.isEmpty() && file.isFile() && canonicalFile.startsWith(canonicalFolder + u'/');
}

} // namespace

PhotoCatalog::PhotoCatalog(QString picturesFolder, qint64 thumbnailBytes)
    : m_folder(std::move(picturesFolder))
    , m_thumbnails(static_cast<qsizetype>(thumbnailBytes))
{
}

QByteArray PhotoCatalog::contentTypeOf(const QString& name)
{
    const QString suffix = QFileInfo(name).suffix().toLower();
    if (suffix == u"jpg" || suffix == u"jpeg")
        return QByteArrayLiteral("image/jpeg");
    if (suffix == u"png")
        return QByteArrayLiteral("image/png");
    if (suffix == u"gif")
        return QByteArrayLiteral("image/gif");
    if (suffix == u"bmp")
        return QByteArrayLiteral("image/bmp");
    return {};
}

std::optional<PhotoCatalog::Photo> PhotoCatalog::find(const QString& photoFile)
{
    const QString name = trimBlanks(photoFile);
    const std::optional<QString> path = safePhotoPath(m_folder, name);
    if (!path || contentTypeOf(name).isEmpty())
        return std::nullopt;
    const FileStamp stamp = fileStampOf(*path);
    const std::lock_guard lock(m_lock);
    // Forgetting a missing file means it is examined afresh if it comes back.
    if (!stamp.exists) {
        m_known.remove(name);
        return std::nullopt;
    }
    // Failures are remembered too: an entry without a photo answers at once until the stamp
    // changes.
    if (const auto k = m_known.constFind(name); k != m_known.constEnd() && k->stamp == stamp)
        return k->photo;

    Known known{stamp, std::nullopt};
    if (insideFolder(m_folder, *path)) {
        QImageReader reader(*path);
        reader.setDecideFormatFromContent(true);
        const QSize stored = reader.size();
        if (stored.isValid() && !stored.isEmpty() && reader.canRead()) {
            // This flag is part of every quarter turn, mirrored or not. A picture stored as
            // 4000×3000 with such a turn is reported as 3000×4000.
            const bool across = reader.transformation().testFlag(QImageIOHandler::TransformationRotate90);
            const QByteArray etag = '"' + QByteArray::number(stamp.size, 16) + '-'
                + QByteArray::number(stamp.modified, 16) + '-' + QByteArray::number(stamp.inode, 16) + '"';
            // Dividing by 1000000 gives the milliseconds Qt expects. The C locale keeps day and
            // month names English, as HTTP requires.
            const QByteArray modified = QLocale::c()
                                            .toString(QDateTime::fromMSecsSinceEpoch(stamp.modified / 1000000, Qt::UTC),
                                                      QStringLiteral("ddd, dd MMM yyyy hh:mm:ss 'GMT'"))
                                            .toLatin1();
            known.photo = Photo{name, *path, stamp, across ? stored.transposed() : stored, etag, modified};
        }
    }
    // Clearing everything bounds the memory and costs only a new look at each file.
    if (m_known.size() >= kNamesKept)
        m_known.clear();
    m_known.insert(name, known);
    return known.photo;
}

std::optional<PhotoCatalog::Photo> PhotoCatalog::findDecodable(const QString& photoFile)
{
    std::optional<Photo> photo = find(photoFile);
    if (photo && !thumbnail(*photo))
        return std::nullopt;
    return photo;
}

std::optional<QByteArray> PhotoCatalog::fileBytes(const Photo& photo) const
{
    QFile file(photo.path);
    if (!file.open(QIODevice::ReadOnly) || file.size() > kLargestFile)
        return std::nullopt;
    QByteArray bytes = file.readAll();
    if (bytes.size() != photo.stamp.size)
        return std::nullopt; // changed since it was looked at
    return bytes;
}

std::optional<QByteArray> PhotoCatalog::thumbnail(const Photo& photo)
{
    const QByteArray key = photo.etag + photo.name.toUtf8();
    {
        // The lock covers just the lookup, so slow decoding does not hold up other threads. Two of
        // them may decode the same photo; the later insert then replaces the earlier. The bytes
        // are copied out because the cache may drop its object once unlocked.
        const std::lock_guard lock(m_lock);
        if (const QByteArray* kept = m_thumbnails.object(key))
            return *kept;
    }
    const DecodedPhoto decoded = decodePhoto(photo.path, tilePixels, 2.0);
    if (!decoded.ok()) {
        const std::lock_guard lock(m_lock);
        // Damaged past its header: from now on no photo, until the file changes.
        if (auto k = m_known.find(photo.name); k != m_known.end() && k->stamp == photo.stamp)
            k->photo.reset();
        return std::nullopt;
    }
    QByteArray jpeg;
    QBuffer buffer(&jpeg);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "jpeg");
    writer.setQuality(82);
    if (!writer.write(decoded.image))
        return std::nullopt;
    const std::lock_guard lock(m_lock);
    // The cache owns the new array and counts its bytes as cost. It may delete an oversized entry
    // at once, so the local copy is returned.
    m_thumbnails.insert(key, new QByteArray(jpeg), jpeg.size());
    return jpeg;
}
