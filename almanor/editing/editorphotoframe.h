#pragma once
// The photo frame of the record editor (Frame2, " Vložit fotografii "): the
// preview of a chosen file (Picture4) beside "&Vybrat foto",
// "< &Přidat do databáze" and "&Zpět". It chooses and accepts through the
// RecordEditor, which keeps the photo; the editor window hears when a photo
// was accepted or the frame is to be left, and does the rest.
#include <QGroupBox>

class QLabel;
class QPushButton;
class RecordEditor;

class EditorPhotoFrame : public QGroupBox {
    Q_OBJECT
public:
    EditorPhotoFrame(RecordEditor& editor, QWidget* parent);

    // Shows the frame over the window with an empty preview.
    void open();
    // "&Vybrat foto": the file chooser; a file the editor previews is shown
    // and can be accepted.
    void pick();
    // "< &Přidat do databáze": the previewed file becomes the new photo and
    // the frame closes (accepted).
    void accept();
    // "&Zpět" of the frame (ComZpet_obrazky).
    QPushButton* backButton() const { return m_frameBack; }

Q_SIGNALS:
    void accepted();
    // "&Zpět".
    void leaveRequested();

private:
    RecordEditor& m_editor;
    QLabel* m_preview = nullptr;        // Picture4
    QPushButton* m_choose = nullptr;    // ComNove
    QPushButton* m_accept = nullptr;    // ComOK_obrazky
    QPushButton* m_frameBack = nullptr; // ComZpet_obrazky
};
