#pragma once
// What the record editor needs of the main window: the record view it reads
// when it opens and writes after a store, the record commands, the list of
// recent persons and the emblem of the active database. The main window's
// commands give the editor an implementation; tests give their own.
#include <QImage>
#include <QPixmap>
#include <QString>

struct PersonRecord;

class EditorHost {
public:
    virtual ~EditorHost() = default;

    // --- what the record view shows now
    // Whether the photo box of the record view shows a photo, and that photo
    // (upright, at its natural size).
    virtual bool photoShown() const = 0;
    virtual QImage shownPhoto() const = 0;
    // The emblem of the active database (the editor's Image1).
    virtual QPixmap databaseEmblem() const = 0;

    // --- after a store
    virtual void clearView() = 0;                             // ClearView
    virtual void showStoredPerson(const PersonRecord& p) = 0; // ukaz: name, activity, dates, formatted text
    virtual void showAge(const QString& text) = 0;            // the age box Text4(4)
    // The photo box shows photo as the current photo image; a null photo hides it.
    virtual void showPhoto(const QImage& photo, const QString& photoFile) = 0;
    virtual void showSexIcon(const QString& sex) = 0;
    virtual void enableRecordCommands() = 0; // EnableRecordCommands
    virtual void disableEditButton() = 0;    // the toolbar button "edit" alone
    virtual void showRecentPersons() = 0;    // the entries of the File menu
};
