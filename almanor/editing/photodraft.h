#pragma once
// The photo of a record while the editor is open, before anything is
// stored: the photo the record had at opening (its name, and its image when
// the view could show it), a chosen file in the preview, the file accepted as
// the new photo (from the preview or from the transfer box), the mark for
// removal, and whether the thumbnail shows. Nothing in Pictures changes
// while the draft changes: at OK the draft plans what the store does with
// the photo (plan), the editor checks the plan, and the store carries it out
// (store).
#include <QByteArray>
#include <QImage>
#include <QString>
#include <QStringList>
#include <optional>

class PhotoStore;
struct PersonRecord;

class PhotoDraft {
public:
    // A photo file read and decoded.
    struct File {
        QString path;
        QByteArray bytes;
        QImage image;
    };
    // Reads and decodes a JPEG file (upright, as its orientation mark says);
    // nothing, with the reason in Czech words in problem, for a file that
    // cannot be read, is larger than 64 MB or is no JPEG photo.
    static std::optional<File> read(const QString& path, QString& problem);

    // What storing does with the photo, decided before anything is stored.
    struct Plan {
        enum class Kind {
            None,     // no photo: the person's photo name becomes empty
            NewPhoto, // the accepted file goes in under the target name
            Rename,   // the kept starting photo gets the target name
            Keep,     // the photo name stays as it is
            Remove,   // the starting photo is removed
            SetName,  // a photo the view could not show: only its name changes
        };
        Kind kind = Kind::None;
        QString target;          // the person's photo name after a store that went well
        bool asks = false;       // a file of the target name would be replaced
        bool nameTaken = false;  // Rename: a file of the target name is there already
        bool replace = false;    // and the user allowed it
        bool writeNeeded = true; // NewPhoto: false when the accepted file is the target itself
        // The target is a name the photo folder must accept.
        bool checkName() const;
    };

    // The record's photo as the editor opens on it (or on the person it
    // stored): its name, trimmed, and its image, null when it was not shown.
    // Everything else is forgotten.
    void start(const QString& name, const QImage& image);

    // --- the preview
    void preview(File file);
    bool hasPreview() const { return !m_preview.image.isNull(); }
    const QImage& previewImage() const { return m_preview.image; }
    QString previewFileName() const; // the chosen file's own name
    void clearPreview();

    // --- the new photo
    // "< &Přidat do databáze": the previewed file becomes the new photo.
    void acceptPreview();
    // The transfer box's photo, a file in Pictures, becomes the new photo.
    void acceptFromTransferBox(File file);
    bool newPhotoAccepted() const { return m_newAccepted; }
    bool acceptedFromTransferBox() const { return m_acceptedFromBox; }
    QString acceptedFileName() const; // the accepted file's own name

    // "&Zrušit foto": the photo is marked for removal.
    void markForRemoval();
    bool removalMarked() const { return m_removalMark; }
    // "&Nová data" hides the thumbnail.
    void hideThumbnail() { m_thumbnailShown = false; }
    bool thumbnailShown() const { return m_thumbnailShown; }
    // What the thumbnail shows: the accepted photo, or the starting photo.
    const QImage& thumbnail() const;

    const QString& startPhoto() const { return m_startPhoto; }
    bool startPhotoShown() const { return m_startShown; }
    // A new photo accepted or a photo shown at opening, and no removal yet.
    bool canRemove() const { return (m_newAccepted || m_startShown) && !m_removalMark; }

    // The plan for the photo name typed in its field.
    Plan plan(const QString& field, const PhotoStore& store) const;
    // UlozObrazek and ZrusitFotku: carries out the plan on the person about
    // to be stored; the photos the person no longer names go to released. A
    // person overwritten after the duplicate question takes the photo the
    // editor has, or none.
    void store(PersonRecord& person, const Plan& plan, bool overwritten, PhotoStore& photos,
               QStringList& released) const;

private:
    QString m_startPhoto; // the record's photo name at opening, trimmed
    bool m_startShown = false;
    QImage m_startImage;
    File m_preview;  // chosen and previewed
    File m_accepted; // the new photo
    bool m_newAccepted = false;
    bool m_acceptedFromBox = false;
    bool m_removalMark = false;
    bool m_thumbnailShown = false;
};
