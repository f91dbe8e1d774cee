#pragma once
// The record editor without its window (Form4's logic): the fields it opens
// with in New and Edit mode, the rules while typing, the photo of the record
// (choosing, accepting, removing), the transfer box, and OK with its checks,
// the duplicate rules of Novy and Edit, the store into the person table, the
// sort and the save under Auto. It announces the person stored (the main
// window shows it) and calls no window.
//
// After a store the editor works on the stored person: a second OK (after
// the age question) stores over that person in Edit mode.
#include <QByteArray>
#include <QImage>
#include <QObject>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

#include "almanor/editing/editorfields.h"
#include "almanor/editing/editorrun.h"
#include "almanor/editing/editorservices.h"
#include "common/dialogs.h"
#include "common/packedtext.h"

struct PersonRecord;

// The file chooser's filter for photos (JPEG files, any letter case).
inline const QString kPhotoFilter = QStringLiteral("Obrazky (*.jpg *.jpeg)");

class RecordEditor : public QObject {
    Q_OBJECT
public:
    // shownPhoto: the photo the record view shows as the editor opens (its
    // natural size), null when it shows none.
    RecordEditor(const EditorServices& services, EditorMode mode, const QImage& shownPhoto = QImage(),
                 QObject* parent = nullptr);
    ~RecordEditor() override;
    EditorMode mode() const { return m_mode; }
    // The person an OK in Edit mode stores over: the current person at
    // opening, after a store the stored person.
    int editedIndex() const { return m_index; }

    // The fields the editor opens with: empty in New mode; in Edit mode the
    // current person's, trimmed, the sex "muz" (any case) as Male and any
    // other as Female, and the photo name the record holds. After a store,
    // those of the stored person.
    const EditorFields& openingFields() const { return m_opening; }

    // --- while typing
    // A female surname ending: "ová ", "ská ", "ná " or "cká " in the name.
    static bool hasFemaleEnding(const QString& name);
    // At least 6 characters and a real date day.month.year.
    static bool isCorrectDate(const QString& value);
    // Leaving a date field: true when the value stays (empty, correct, or
    // kept after the question); false puts the user back into the field.
    bool keepDate(const QString& value) const;
    // The lines of the side list for a typed name (nameSuggestions, caller
    // 2); nothing when the list keeps its lines.
    std::optional<QStringList> duplicateLines(const QString& name) const;

    // --- the photo
    enum class Choice {
        Cancelled, // no file chosen
        Refused,   // the file cannot be read as a JPEG photo (the user was told)
        Declined,  // of an unusual size, and the user did not want it
        Previewed, // the file is shown in the preview, ready to be accepted
    };
    // "&Vybrat foto": the file chooser, the decoding, the size question.
    Choice choosePhoto();
    bool hasPreview() const { return !m_preview.image.isNull(); }
    const QImage& preview() const { return m_preview.image; }
    QString previewFileName() const;  // the chosen file's own name
    QString acceptedFileName() const; // the accepted file's own name
    void clearPreview();
    // "< &Přidat do databáze": the previewed file becomes the new photo.
    void acceptPhoto();
    // "&Zrušit foto": after the question the photo is marked for removal
    // (nothing is deleted before a store). True when marked.
    bool removePhoto();
    // "&Nová data" hides the thumbnail.
    void hideThumbnail();

    bool thumbnailShown() const { return m_thumbnailShown; }
    // What the thumbnail shows: the accepted photo, or the starting photo.
    const QImage& thumbnail() const;
    bool newPhotoAccepted() const { return m_newAccepted; }
    bool removalMarked() const { return m_removalMark; }
    const QString& startPhoto() const { return m_startPhoto; }
    bool startPhotoShown() const { return m_startShown; }
    // "&Zrušit foto" is offered: a new photo accepted or a photo shown at
    // opening, and no removal yet.
    bool canRemovePhoto() const;

    // --- the transfer box
    bool transferBoxFilled() const;
    // VybratSchranku: the box's person into the fields (after a question
    // when a name or field of activity is typed). Its photo, when the file
    // is in Pictures, comes as an accepted photo. False when nothing changed.
    bool takeFromTransferBox(EditorFields& fields); // VybratSchranku

    // --- OK
    // Shows the duplicate dialog for the person at a position.
    std::function<DuplicateAnswer(int position)> askDuplicate;
    // Turns the busy pointer on and off around OK (off while asking).
    std::function<void(bool on)> busyPointer;
    OkEnd ok(const EditorFields& input);

Q_SIGNALS:
    // The person now at pos was stored, as a new person (New mode) or over
    // the one edited; announced once the table is sorted, before the save.
    void personStored(int pos, bool asNew);

private:
    struct PhotoFile {
        QString path;
        QByteArray bytes;
        QImage image;
    };
    struct PhotoPlan;
    class BusyScope;

    PhotoPlan planPhoto(const QString& field) const;
    MsgAnswer ask(const QString& text, MsgButtons buttons, MsgIcon icon,
                  std::optional<MsgAnswer> preselected = std::nullopt) const;
    // The values of a person as the input stores them (trimmed).
    PersonRecord valuesOf(const EditorFields& in) const;
    // Empty lines in the values, which the database file cannot keep: after
    // the question they are dropped (true), or the user goes back (false).
    bool keepWithoutEmptyLines(PersonRecord& values) const;
    std::optional<OkEnd> storeNew(const PersonRecord& values, const PhotoPlan& plan, int& stored); // Novy
    std::optional<OkEnd> Edit(const PersonRecord& values, const PhotoPlan& plan, int& stored);
    // Name, Activity, BirthDate, DeathDate, Text and Sex of values into person.
    static void writeFields(PersonRecord& person, const PersonRecord& values);
    // UlozObrazek and ZrusitFotku: the photo of the person about to be
    // stored; the photos the person no longer names go to released.
    void storePhoto(PersonRecord& person, const PhotoPlan& plan, bool overwritten,
                    QStringList& released); // UlozObrazek
    // Sorts the table (the navigation's positions follow their persons).
    // Returns the new position of the person at pos.
    int sortKeepingPlaces(int pos);
    void settleAfterStore(int pos, const QStringList& released);
    void workOnStored(int pos);
    QImage loadStoredPhoto(const QString& photoFile) const;

    EditorServices m_services;
    EditorMode m_mode;
    int m_index = 0;
    EditorFields m_opening;
    // The stored text the text field was filled with (at opening, from the
    // transfer box, after a store): kept byte for byte while the user leaves
    // the field as the editor showed it.
    PackedText m_sourceText;

    QString m_startPhoto; // the record's photo name at opening, trimmed
    bool m_startShown = false;
    QImage m_startImage;
    PhotoFile m_preview;  // chosen and previewed
    PhotoFile m_accepted; // the new photo
    bool m_newAccepted = false;
    bool m_acceptedFromBox = false; // the accepted photo is the transfer box's
    bool m_removalMark = false;
    bool m_thumbnailShown = false;
    mutable bool m_busy = false;
};
