#pragma once
// The record editor window (Form4): the six fields and the sex options, the
// link and bold buttons, the side list of duplicate names or link targets
// (EditorSideList), the thumbnail and the photo frame (EditorPhotoFrame), the
// counters, the menu "&Soubor" and OK. The window binds its controls to a
// RecordEditor, which holds the rules and stores the person.
#include <QDialog>
#include <QImage>
#include <QPixmap>
#include <array>
#include <functional>
#include <memory>

#include "almanor/editing/editorfields.h"
#include "almanor/editing/editorsidelist.h"
#include "almanor/editing/recordeditor.h"

class EditorPhotoFrame;
class WindowRunner;
class NameListModel;
class QAction;
class QFrame;
class QLabel;
class QLineEdit;
class QMenuBar;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QToolButton;

// What the main window shows as the editor opens: the record view's photo at
// its natural size (null when it shows none) and the active database's emblem.
struct EditorOpening {
    QImage shownPhoto;
    QPixmap databaseEmblem;
};

class EditorWindow : public QDialog {
    Q_OBJECT
public:
    // runner: where the duplicate dialog is shown.
    EditorWindow(const EditorServices& services, const WindowRunner& runner, EditorMode mode,
                 const EditorOpening& opening = {}, QWidget* parent = nullptr);
    ~EditorWindow() override;

    RecordEditor& editor() { return m_editor; }

    // What the side list shows.
    using ListMode = EditorSideList::Mode;
    ListMode listMode() const { return m_sideList->mode(); }
    bool sideListShown() const;
    NameListModel& listModel() const { return m_sideList->model(); }

    // --- the operations and handlers of the window
    void fillNameList(); // every name of the table into the side list
    DuplicateAnswer askDuplicate(int position);
    void storeEntry();               // ComOk_Click
    void leaveEditor();              // ComZpet_Click
    void startLink();                // link
    void boldSelection();            // bold
    void takeSideListEntry(int row); // List1_DblClick
    void closeLinkList();            // ComOdkaz_Click
    void closeSideList();            // CommESC_Click
    void deathDateToday();           // today's date into the date of death
    void openPhotoFrame();           // opens the photo frame
    void pickPhoto();                // "&Vybrat foto"
    void acceptPreviewedPhoto();     // "< &Přidat do databáze"
    void closePhotoFrame();          // leaves the photo frame
    void startNewData();             // "&Nová data"
    void removePhoto();              // "&Zrušit foto"
    void insertPhotoName();          // "Vložit jmeno " (ZadatJmenoFotky)
    void takeFromTransferBox();      // "&Vybrat data ze schránky        "
    // Leaving a date field (3 birth, 4 death): false puts the user back.
    bool dateFieldLeft(int index);
    // The steps of each activation of the window.
    void activate();

    // The input as it stands.
    EditorFields currentFields() const;

protected:
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void buildFields(QWidget* panel);
    void buildRightColumn(QWidget* content);
    void buildMenu(QMenuBar* bar);
    void fillFromOpening();
    void setFields(const EditorFields& fields);
    // What field index (1..6, 5 the text) shows now, as the box gives it.
    QString shownText(int index) const;
    // The value of field index: the value the program put in while the box
    // still shows it as it did then (a box may give a value back altered),
    // else what the user made of it.
    QString fieldText(int index) const;
    void setSex(EditorSex sex);
    void fieldChanged(int index);
    void hideSideList();
    void photoAccepted();
    void showChosenPhoto(); // UkazObrazek
    void showThumbnail();
    void centreThumbnail();
    void updatePhotoCommands();
    void afterStore();
    void runModal(QDialog& dialog);
    void inform(const QString& text);

    EditorServices m_services;
    const WindowRunner& m_runner;
    RecordEditor m_editor;
    bool m_loading = true;
    bool m_checkingDate = false;
    // Of each field: the value the program put in, and what the box showed of it.
    struct Filled {
        QString value, shown;
    };
    std::array<Filled, 7> m_filled{};

    QFrame* m_fieldPanel = nullptr;
    std::array<QLineEdit*, 7> m_fields{}; // Text1(1)..Text1(4), Text1(6); [5] stays empty
    QPlainTextEdit* m_text = nullptr;     // Text1(5)
    std::array<QLabel*, 8> m_labels{};    // Label1(1)..Label1(5) of the fields, Label1(7) of the photo name
    QRadioButton* m_male = nullptr;       // Option1
    QRadioButton* m_female = nullptr;     // Option2
    QRadioButton* m_noSex = nullptr;      // Option3, never shown
    QToolButton* m_calendar = nullptr;    // Image2
    QPushButton* m_link = nullptr;        // Command1
    QPushButton* m_bold = nullptr;        // ComTucnePismo
    QLabel* m_emblem = nullptr;           // Image1
    QLabel* m_number = nullptr;           // Label3
    QLabel* m_addedCaption = nullptr;
    QLabel* m_added = nullptr; // Label4
    QLabel* m_editedCaption = nullptr;
    QLabel* m_edited = nullptr; // Label5
    EditorSideList* m_sideList = nullptr;
    QLabel* m_thumbnail = nullptr;            // Picture2
    QPushButton* m_hideLinks = nullptr;       // ComOdkaz
    QPushButton* m_photo = nullptr;           // ComObrazek
    QPushButton* m_back = nullptr;            // ComZpet
    QPushButton* m_ok = nullptr;              // ComOk
    QPushButton* m_escape = nullptr;          // CommESC
    EditorPhotoFrame* m_photoFrame = nullptr; // Frame2
    QAction* m_newData = nullptr;
    QAction* m_removePhoto = nullptr;
    QAction* m_proposeName = nullptr;
    QAction* m_fromBox = nullptr;
};
