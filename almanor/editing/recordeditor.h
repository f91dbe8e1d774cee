#pragma once
// The record editor without its window (Form4's logic): the fields it opens
// with in New and Edit mode, the rules while typing, the photo of the record
// (choosing, accepting, removing: the questions here, the state in its
// PhotoDraft), the transfer box, and OK with its checks, the duplicate rules
// of a new person and of an edited one, and one store into the person table
// with the sort and the save under Auto. It announces the person stored (the
// main window shows it) and calls no window.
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
#include "almanor/editing/photodraft.h"
#include "almanor/history/stepkind.h"
#include "almanor/links/linkcarry.h"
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
    // 2).
    QStringList duplicateLines(const QString& name) const;

    // --- the photo
    enum class Choice {
        Cancelled, // no file chosen
        Refused,   // the file cannot be read as a JPEG photo (the user was told)
        Declined,  // of an unusual size, and the user did not want it
        Previewed, // the file is shown in the preview, ready to be accepted
    };
    // "&Vybrat foto": the file chooser, the decoding, the size question.
    Choice choosePhoto();
    bool hasPreview() const { return m_photo.hasPreview(); }
    const QImage& preview() const { return m_photo.previewImage(); }
    QString previewFileName() const { return m_photo.previewFileName(); }
    QString acceptedFileName() const { return m_photo.acceptedFileName(); }
    void clearPreview() { m_photo.clearPreview(); }
    // "< &Přidat do databáze": the previewed file becomes the new photo.
    void acceptPhoto() { m_photo.acceptPreview(); }
    // "&Zrušit foto": after the question the photo is marked for removal
    // (nothing is deleted before a store). True when marked.
    bool removePhoto();
    // "&Nová data" hides the thumbnail.
    void hideThumbnail() { m_photo.hideThumbnail(); }

    bool thumbnailShown() const { return m_photo.thumbnailShown(); }
    // What the thumbnail shows: the accepted photo, or the starting photo.
    const QImage& thumbnail() const { return m_photo.thumbnail(); }
    bool newPhotoAccepted() const { return m_photo.newPhotoAccepted(); }
    bool removalMarked() const { return m_photo.removalMarked(); }
    const QString& startPhoto() const { return m_photo.startPhoto(); }
    bool startPhotoShown() const { return m_photo.startPhotoShown(); }
    // "&Zrušit foto" is offered: a new photo accepted or a photo shown at
    // opening, and no removal yet.
    bool canRemovePhoto() const { return m_photo.canRemove(); }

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
    class BusyScope;

    MsgAnswer ask(const QString& text, MsgButtons buttons, MsgIcon icon,
                  std::optional<MsgAnswer> preselected = std::nullopt) const;
    // The values of a person as the input stores them (trimmed).
    PersonRecord valuesOf(const EditorFields& in) const;
    // Empty lines in the values, which the database file cannot keep: after
    // the question they are dropped (true), or the user goes back (false).
    bool keepWithoutEmptyLines(PersonRecord& values) const;
    // Where the stored person goes, after the duplicate question: for a new
    // person (Novy) 0 to add it or the position of the namesake of the same
    // birth date the user chose to overwrite; for an edited one (Edit) the
    // edited person, after the question about each other person of the name.
    // Nothing when it goes; otherwise how OK ends.
    std::optional<OkEnd> placeNewPerson(const PersonRecord& values, int& pos);    // Novy
    std::optional<OkEnd> placeEditedPerson(const PersonRecord& values, int& pos); // Edit
    // An edited person stored under a new name while other texts hold links
    // that led to it by the old one and would lead to it no more: the
    // question whether they follow the new name. Yes fills carried with
    // their texts, No leaves it empty, Cancel stops the store (Refused).
    std::optional<OkEnd> askCarryLinks(const PersonRecord& values, LinkCarry& carried) const;
    // The store of a new person and of an edited one alike: the values and
    // the photo into the person at pos (0 adds one; overwritten: a namesake
    // the new person replaces), the texts whose links follow a rename, the
    // sort, the announcement, the save under Auto. Returns the person's
    // position after the sort.
    int store(int pos, bool overwritten, const PersonRecord& values, const PhotoDraft::Plan& plan,
              const LinkCarry& carried);
    // The store as a step of the history: its kind and its summary.
    StepKind storeKind(bool added, bool overwritten) const;
    static QString storeSummary(StepKind kind, const QString& name);
    // Name, Activity, BirthDate, DeathDate, Text and Sex of values into person.
    static void writeFields(PersonRecord& person, const PersonRecord& values);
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

    PhotoDraft m_photo;
    bool m_fromTransferBox = false; // the fields were taken from the transfer box
    mutable bool m_busy = false;
};
