#pragma once
// The photo list (Form13): every ".jpg" file of the photo folder, one line
// each in alphabetical order, with a large preview of the selected file, its
// name without the extension, the line number, the buttons "První",
// "1 / 2 ", "Posledni" (Esc presses "Posledni") and the box
// "Jdi na řádek:". The preview is read off the GUI thread.
#include <QDialog>

#include "almanor/photos/thumbnailloader.h"

class ProgramFolder;
class PhotoListModel;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListView;
class QPushButton;

class PhotoListWindow : public QDialog {
    Q_OBJECT
public:
    PhotoListWindow(const ProgramFolder& folder, ThumbnailLoader& loader, QWidget* parent = nullptr);
    ~PhotoListWindow() override;

    PhotoListModel& list() const { return *m_model; }
    // The selected line (from 0), -1 when none.
    int currentRow() const;
    // The preview shows the selected file (or its empty frame) by now.
    bool previewReady() const { return m_previewReady; }

    // Activation: the first line is selected and the list gets the focus.
    void onActivated();           // Form_Activate
    void showPhotoOfRow(int row); // List1_Click
    void jumpInList(int index);   // 0 První, 1 "1 / 2 ", 2 Posledni
    void goToLineNumber();        // ComOk_Click

Q_SIGNALS:
    void previewShown();

protected:
    void showEvent(QShowEvent* event) override;

private:
    void selectRow(int row);
    void showPreview(const Thumbnail& thumbnail);

    const ProgramFolder& m_folder;
    ThumbnailLoader& m_loader;
    ThumbnailLoader::Batch m_batch;
    PhotoListModel* m_model = nullptr;
    QGroupBox* m_frame = nullptr; // Frame1
    QListView* m_list = nullptr;  // List1
    QLabel* m_title = nullptr;    // Label1(1)
    QLabel* m_preview = nullptr;  // Picture1
    QPushButton* m_moves[3] = {}; // ComPohyb(0..2)
    QLabel* m_count = nullptr;    // Label2
    QLabel* m_line = nullptr;     // Label4
    QLineEdit* m_goTo = nullptr;  // Text1
    QPushButton* m_ok = nullptr;  // ComOk
    bool m_activated = false;
    bool m_previewReady = true;
    quint64 m_selections = 0;
};
