#pragma once
// The photos of the Pictures folder as the web server hands them out. A
// photo name of a record reaches a file only inside that folder: no path
// separator, no "..", no link that leads out of it, and only the picture
// types; a file that is missing or whose picture cannot be read counts as
// no photo. What was learnt about a file is kept until the file changes
// (its stamp); a picture that turns out damaged when its thumbnail is
// decoded counts as no photo from then on. Thumbnails for the lists are decoded at the size of the
// mosaic's tiles, twice as sharp for fine screens, and kept as JPEG. The
// catalogue may be asked from several threads at once.
#include <QByteArray>
#include <QCache>
#include <QHash>
#include <QSize>
#include <QString>
#include <mutex>
#include <optional>

#include "common/safefile.h"

class PhotoCatalog {
public:
    explicit PhotoCatalog(QString picturesFolder, qint64 thumbnailBytes = 32 * 1024 * 1024);

    struct Photo {
        QString name; // the file name in Pictures
        QString path;
        FileStamp stamp;
        QSize natural;           // pixels, turned upright
        QByteArray etag;         // quoted, changes with the file
        QByteArray lastModified; // the file's change time as HTTP writes a date
    };
    // The photo of a record's photo name (trimmed); nothing when there is
    // no such readable picture inside the folder.
    std::optional<Photo> find(const QString& photoFile);
    // The file as it is (nothing when it cannot be read or is too large).
    std::optional<QByteArray> fileBytes(const Photo& photo) const;
    // The list thumbnail as JPEG; nothing when the picture cannot be
    // decoded, and the photo then counts as none until its file changes.
    std::optional<QByteArray> thumbnail(const Photo& photo);
    // The photo when its picture decodes (the thumbnail made once per file).
    std::optional<Photo> findDecodable(const QString& photoFile);

    // The content type of a picture file name; empty for any other name.
    static QByteArray contentTypeOf(const QString& name);

private:
    struct Known {
        FileStamp stamp;
        std::optional<Photo> photo;
    };
    QString m_folder;
    std::mutex m_lock; // of what is known and kept
    QHash<QString, Known> m_known;
    QCache<QByteArray, QByteArray> m_thumbnails; // by etag and name
};
