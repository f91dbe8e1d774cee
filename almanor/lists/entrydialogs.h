#pragma once
// The two entry dialogs of the reference lists: an office holder (Form12)
// and a Nobel prize year (Form14). Each checks its input on OK, reports the
// first fault through the dialogs interface and stays open; when all checks
// pass it sets entryAccepted and hides. Last of the checks, an entry with a
// character its list file (listFile) cannot hold is refused the same way.
#include <QDialog>
#include <array>

#include "almanor/lists/listcontent.h"
#include "almanor/lists/listcontext.h"
#include "almanor/lists/listrecords.h"

class QButtonGroup;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

// Office holder: from-year, to-year, name and, for presidents and prime
// ministers, the Czech or Slovak republic.
class OfficeEntryDialog : public QDialog {
    Q_OBJECT
public:
    OfficeEntryDialog(const ListContext& context, ReferenceListState& list, const QString& listFile,
                      QWidget* parent = nullptr);

    // Fills the boxes from a stored record (Change).
    void fill(const OfficeRecord& r);
    // The accepted entry: trimmed fields, Kind = listKind (+1 for Slovak).
    OfficeRecord record() const;

    QLabel* fieldCaptions[3];   // Label1
    QLineEdit* fromYearBox;     // Text1
    QLineEdit* toYearBox;       // Text2
    QLineEdit* nameBox;         // Text3
    QFrame* republicFrame;      // Picture2: the Czech / Slovak choice
    QRadioButton* czechOption;  // Option1 "Česká republika"
    QRadioButton* slovakOption; // Option2 "Slovenská republika"
    QPushButton* okButton;      // CommOK
    QPushButton* backButton;    // ComZpet

private:
    void onOk();

    ListContext m_context;
    ReferenceListState& m_list;
    QString m_listFile;
};

// Nobel prize year: year, laureates and the discipline.
class LaureateEntryDialog : public QDialog {
    Q_OBJECT
public:
    LaureateEntryDialog(const ListContext& context, ReferenceListState& list, const QString& listFile,
                        QWidget* parent = nullptr);

    void fill(const LaureateRecord& r);
    // The accepted entry: trimmed fields, Discipline = chosenDiscipline.
    LaureateRecord record() const;
    // IndexOption: the discipline whose option is chosen, however it was
    // chosen (mouse, keyboard, an assistive technology); 1 while none is.
    int chosenDiscipline() const;

    QLabel* fieldCaptions[2]; // Label1
    QLineEdit* yearBox;       // Text1
    QLineEdit* laureatesBox;  // Text3
    // Option1: disciplineOptions[0] stands for "no discipline chosen yet"
    // and is never shown.
    std::array<QRadioButton*, 7> disciplineOptions{};
    QButtonGroup* disciplineGroup; // the seven options, by discipline
    QPushButton* okButton;         // CommOK
    QPushButton* backButton;       // ComZpet

private:
    void onOk();

    ListContext m_context;
    ReferenceListState& m_list;
    QString m_listFile;
};
