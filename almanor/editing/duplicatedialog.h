#pragma once
// The duplicate question (Form5, " Duplicitní záznam"): the person the
// editor found, and four answers. Esc, the close button and any other way
// of closing answer Back.
#include <QDialog>

#include "almanor/editing/editorfields.h"

class QLabel;
class QLineEdit;
class QPushButton;
struct PersonRecord;

class DuplicateDialog : public QDialog {
    Q_OBJECT
public:
    explicit DuplicateDialog(const PersonRecord& found, QWidget* parent = nullptr);

    DuplicateAnswer answer() const { return m_answer; }
    // The button of an answer (Back: " &Zpět").
    QPushButton* button(DuplicateAnswer answer) const;
    // The found person as the white box shows it.
    QString foundText() const;

private:
    void answerWith(DuplicateAnswer answer);

    DuplicateAnswer m_answer = DuplicateAnswer::Back;
    QLabel* m_intro = nullptr;
    QLineEdit* m_found = nullptr;
    QLabel* m_question = nullptr;
    QPushButton* m_buttons[4] = {};
};
