#pragma once
// The window "Nahradit v databázi" (Form25): the field to work on, the
// search text, replace or delete with the replacement, and "&OK", which
// runs the replacement (FindReplace). The window stays open for the next
// replacement until "&Zpět".
#include <QDialog>
#include <array>

#include "almanor/editing/findreplace.h"

class QButtonGroup;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
struct Settings;

class ReplaceWindow : public QDialog {
    Q_OBJECT
public:
    explicit ReplaceWindow(const EditorServices& services, QWidget* parent = nullptr);

    FindReplace& findReplace() { return m_replace; }
    // The request the controls stand for.
    ReplaceRequest request() const;

    void replaceAll();          // "&OK": the replacement
    void clearTexts();          // "Čistý": both texts emptied
    void leaveWindow();         // "&Zpět"
    void chooseMode(int index); // Option2_Click

private:
    FindReplace m_replace;
    QLabel* m_explanation = nullptr; // Label2
    QGroupBox* m_frame = nullptr;    // Frame1
    std::array<QRadioButton*, 5> m_fields{};
    QButtonGroup* m_fieldGroup = nullptr;
    QLabel* m_findLabel = nullptr; // Label1
    QLineEdit* m_find = nullptr;   // Text1
    std::array<QRadioButton*, 2> m_actions{};
    QButtonGroup* m_actionGroup = nullptr;
    QLineEdit* m_with = nullptr; // Text2
};
